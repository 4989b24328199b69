/*
 * Supplies the fixed list of display names from which the bot generator fills its nickname pool.
 */
#include "modes/bots/BotNicknames.h"

namespace Vantrel::Engine
{

// Hands out a read-only reference, so a caller that wants to use names up needs its own copy.
// BotDataGenerator makes one in Reset and again whenever its pool is empty, and its draws erase
// from that copy while this list stays whole. The list must keep at least one entry: with none,
// the refill would leave the pool empty and the next nickname draw would throw.
const std::vector<std::string>& BotNicknames::All()
{
    // Built once, on the first call, and kept until the program ends; C++ makes this first
    // initialisation happen once even when several threads arrive together. Order matters to
    // seeded runs because names are drawn by index: on a full pool a draw of 0 picks "Yeeusmai"
    // and a draw of 1 picks "blem20". Adding, removing or moving an entry can therefore change the
    // names a given seed produces. Entries are compared nowhere, so "Zoto" and "zoto" are two
    // separate names, and an entry listed twice could be drawn twice before the pool is refilled.
    static const std::vector<std::string> names = {
        "Yeeusmai",   "Kashlo",      "Saito",       "Drazkrai",  "fiackchou",   "Krarblee",   "Kreius",
        "Plytonu",    "Jeckzi",      "Zoto",        "Tous",      "zoto",        "Hobou",      "Fopia",
        "Fondchou",   "Hakwai87",    "meeck",       "wuus18",    "Kalo",        "Hoixha",     "Plaim",
        "Dixka",      "fliax",       "Gara",        "Chokjoo",   "Skeizgoo",    "dryndwe",    "nandsu",
        "Cheshbree",  "Weifia",      "teiex",       "Riazzou",   "fyrk",        "Raix",       "Gondsi",
        "Krouto",     "zirkblo",     "jis",         "Pialshou",  "Yuix",        "Skoon",      "Lous",
        "Boolo",      "Soixstia",    "huz",         "Skynbi16",  "doock",       "Sespei",     "Len",
        "Hok",        "Yurktru",     "yoond",       "Yuixpai",   "Trym",        "sheem",      "statomia",
        "pysh97",     "Krushnoo",    "Fous",        "Liakchy",   "Sit",         "Bree",       "Shoura",
        "riak",       "Driashsky",   "Ditoke",      "Zoozle99",  "Rouljoo1",    "Syr",        "Pliaex",
        "Neend",      "Yum",         "Park13",      "Brek90",    "Liskre",      "Gygi",       "Skack",
        "boukkei",    "teshshai",    "Blees",       "Waxtra81",  "Yiara",       "Gat",        "Loutochoo",
        "Peinbrai95", "Chait",       "Kreemnai",    "Rokpai",    "Platbroo",    "Fyrbro",     "shiar",
        "Broutflo",   "Pindfla44",   "nuix",        "Tohee",     "Shundfei",    "Gryt",       "Deeus",
        "Wiackshou",  "Grera",       "cheiixya",    "hooraskei", "Vul",         "Kiara",      "Kouzgia",
        "Kyndbry",    "Triamkrou81", "Sind",        "Fliexbla",  "Poos",        "biaexbrai",  "Somly",
        "Setobree",   "Peiple",      "Plouix",      "Fick",      "Rouusshai13", "Koomfei",    "Naind",
        "Dyussty",    "Shox",        "Wei",         "sira76",    "tyusbrou",    "Jiausme",    "Shaix",
        "Fliratu29",  "Pash",        "Jeerdi",      "Shyex",     "Plouk",       "Ziamhoo",    "Dishstu",
        "Hiex",       "Treilfia",    "Chatoshoo41", "Breerk",    "Griaslee",    "Riakblou46", "risgy",
        "Gowou",      "flalo",       "Drool",       "Bleerk",    "Touk",        "Kriaexvu",   "Broex",
        "Bryix85",    "huck",        "Peit",        "chorwia",   "Tourk",       "Darkgoo",    "Veim",
        "Yeiszei",    "Treera",      "floixbo",     "Siazdo",    "stooto",      "Yoonyi",     "Gretvee",
        "Vyex",       "roulo",       "steit",       "put",       "Dous",        "Grylo",      "flyshmoo",
        "Jem",        "Chuzkai",     "Cheerjia",    "Buz",       "Triattra19",  "Kroomshu",   "Pliix",
        "nal",        "Mas",         "Shair",       "Waxtrei92", "Kriashblia",  "vatti",      "Vou",
        "Krousfoo",   "sheekblu",    "byshplei",    "Yeex38",    "Seil",        "choush",     "Reim",
        "Deish68",    "Vuxru",       "Plais",       "Droous",    "Bouloba28",   "Triattrai",  "Voex",
        "fiakchia",   "Nairkbloo",   "walchia",     "Jeirdei",   "Waex",        "Veend",      "jourafia",
        "Jeextai",    "Dyl",         "Flyrklu",     "Shiackkro", "Bleira",      "Kei",        "stourablu",
        "kia",        "Rarkshy",     "Perlia",      "Tooz",      "rokwia",      "Teelonei",   "Dreem",
        "loor",       "Put",         "Hiarkdou",    "Stira",     "Pyckly",      "Tetplei",    "Vout",
        "Shoousroo",  "Drindkou",    "pliar",       "hoora",     "standpee",    "zeizkrei44", "Triausblee",
        "Filofle",    "Hoex57",      "stossky",     "Sytochy",   "Dror",        "steish",     "guz3",
        "Stiex",      "Steeex",      "Shoixbe",     "kekdra",    "Wultroo",     "Box",        "Jira30",
        "Partrou",    "Floura26",    "Roun",        "Goond",     "Laim74",      "Tand",       "Charmou22",
        "Taickvu",    "Grishply24",  "Boux",        "Geezgru",   "droto",       "Hulzee",     "Kyrk",
        "Brirk",      "Fouk",        "Haex",        "Skouix",    "shousba",     "Fuzsi",      "Brush4",
        "Pliarkplu",  "Lulskou",     "giamtoo",     "Hock",      "Jouus",       "Blojou22",   "Chyste",
        "Wiarktry",   "Yito44",      "Dreto",       "Wamba54",   "Zelochoo",    "Shaistroo",  "blishzai",
        "Tolokrai",   "Maius",       "Gren",        "Hix",       "Drarawo",     "Pera",       "bilovi",
        "Pick",       "Jurk",        "Sokko",       "Woosh",     "Braitzou",    "Flat",       "Chour40",
        "vees46",     "Gryl",        "Krairk",      "Leera",     "Kryndsti",    "Yaiix31",    "Pliacklia",
        "Pum",        "Flouixche",   "Bluto",       "Jeixcho39", "Draixhia",    "Triam",      "Skytzou",
        "Tul",        "guk",         "Gryzchei",    "Bleitgu",   "Youtogo",     "shynd",      "Mickske",
        "Woouscha",   "gretodree",   "Chen",        "Weto92",    "blem20",
    };
    // The reference stays valid after the return because the vector has static storage; a plain
    // local here would leave the caller with a dangling reference.
    return names;
}

} // namespace Vantrel::Engine
