/*
 * Converts the account model to and from its saved JSON, with the date, float and integer-key
 * helpers this needs. UserDataToJson walks the account and hands elements to the to_json
 * overloads, or to DeckItemToJson where the account level matters; UserDataFromJson goes the other
 * way through the from_json overloads and UserDataManager's readers. The two directions share
 * nothing but the key strings, so a key changed on one side must change on the other. Malformed
 * dates and map keys raise std::invalid_argument, not a JSON exception.
 */
#include "backend/account/AccountJson.h"

#include "backend/account/UserDataManager.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Vantrel::Engine
{

namespace
{

// A tick is 100 nanoseconds, hence the seven fraction digits below.
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// Reads a fixed-width number. The length check comes first because from_chars is given a range
// that must lie inside the text. Comparing the stop position makes the whole field count: "1:" in
// a two-character field stops after one character and throws.
int Digits(std::string_view text, std::size_t at, std::size_t count)
{
    if (at + count > text.size())
    {
        throw std::invalid_argument("date and time too short: \"" + std::string(text) + "\"");
    }
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data() + at, text.data() + at + count, value);
    if (error != std::errc{} || stop != text.data() + at + count)
    {
        throw std::invalid_argument("not a date and time: \"" + std::string(text) + "\"");
    }
    return value;
}

// The bounds test precedes the character read, so a text that ends early throws instead of being
// read past its end.
void Expect(std::string_view text, std::size_t at, char c)
{
    if (at >= text.size() || text[at] != c)
    {
        throw std::invalid_argument("not a date and time: \"" + std::string(text) + "\"");
    }
}

} // namespace

std::string FormatDateTime(DateTime value)
{
    using namespace std::chrono;
    // floor rounds towards the past, which keeps ticksOfDay non-negative before 1970 too. One tick
    // before the epoch gives the day 1969-12-31 and 863,999,999,999 ticks, printed as
    // 23:59:59.9999999.
    const sys_days day = floor<days>(value);
    const year_month_day date{day};
    const std::int64_t ticksOfDay = (value - DateTime{day}).count();
    const std::int64_t seconds = ticksOfDay / kTicksPerSecond;
    std::int64_t fraction = ticksOfDay % kTicksPerSecond;
    char text[64];
    int length = std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d",
                               static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                               static_cast<unsigned>(date.day()), static_cast<int>(seconds / 3600),
                               static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    if (fraction != 0)
    {
        // Each trailing zero dropped also narrows the field, and the zero padding then restores
        // the leading zeros. 500,000 ticks (0.05 s) shrink to 5 with width 2 and print as ".05";
        // without the width it would read ".5". The loop ends because the fraction is not zero
        // here.
        int digits = 7;
        while (fraction % 10 == 0)
        {
            fraction /= 10;
            --digits;
        }
        length += std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), ".%0*lld",
                                digits, static_cast<long long>(fraction));
    }
    return std::string(text, static_cast<std::size_t>(length)) + "Z";
}

DateTime ParseDateTime(std::string_view text)
{
    using namespace std::chrono;
    const int y = Digits(text, 0, 4);
    Expect(text, 4, '-');
    const int mo = Digits(text, 5, 2);
    Expect(text, 7, '-');
    const int d = Digits(text, 8, 2);
    Expect(text, 10, 'T');
    const int h = Digits(text, 11, 2);
    Expect(text, 13, ':');
    const int mi = Digits(text, 14, 2);
    Expect(text, 16, ':');
    const int s = Digits(text, 17, 2);
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() rejects days the month does not have, such as 30 February. A leap second written as 60
    // is refused as well.
    if (!date.ok() || h > 23 || mi > 59 || s > 59)
    {
        throw std::invalid_argument("not a date and time: \"" + std::string(text) + "\"");
    }
    std::size_t at = 19;
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.')
    {
        ++at;
        int digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        {
            // Digits past the seventh are consumed but dropped, so a finer fraction is cut off,
            // not rounded.
            if (digits < 7)
            {
                fraction = fraction * 10 + (text[at] - '0');
                ++digits;
            }
            ++at;
        }
        if (digits == 0)
        {
            throw std::invalid_argument("not a date and time: \"" + std::string(text) + "\"");
        }
        // Scales a short fraction up to ticks: ".05" has given 5 after two digits, and five more
        // multiplications make it 500,000.
        for (; digits < 7; ++digits)
        {
            fraction *= 10;
        }
    }
    DateTime value = DateTime{sys_days{date}} +
                     duration_cast<DateTimeTicks>(hours{h} + minutes{mi} + seconds{s}) +
                     DateTimeTicks{fraction};
    if (at == text.size() || (text[at] == 'Z' && at + 1 == text.size()))
    {
        return value;
    }
    // An offset is exactly six characters, sign included, and must end the text. Local time runs
    // ahead of UTC for a plus sign, so the offset is subtracted: 09:00:00+09:00 becomes 00:00:00
    // UTC.
    if ((text[at] == '+' || text[at] == '-') && at + 6 == text.size())
    {
        const int offsetHours = Digits(text, at + 1, 2);
        Expect(text, at + 3, ':');
        const int offsetMinutes = Digits(text, at + 4, 2);
        const auto offset = duration_cast<DateTimeTicks>(hours{offsetHours} + minutes{offsetMinutes});
        return text[at] == '+' ? value - offset : value + offset;
    }
    throw std::invalid_argument("not a date and time: \"" + std::string(text) + "\"");
}

// Goes through text because JSON numbers are held as doubles. Widening 0.1f directly would save
// 0.10000000149011612; printing it as "0.1" and parsing that as a double saves 0.1.
nlohmann::ordered_json FloatNumber(float value)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    (void)error;
    return nlohmann::ordered_json(std::strtod(std::string(text, end).c_str(), nullptr));
}

void to_json(nlohmann::ordered_json& json, const UserHero& hero)
{
    json = nlohmann::ordered_json::object();
    json["HeroId"] = hero.HeroId;
    json["Level"] = hero.Level;
    json["MasteryLevel"] = hero.MasteryLevel;
    json["MasteryExp"] = FloatNumber(hero.MasteryExp);
    json["OwnedSkinIds"] = hero.OwnedSkinIds;
    json["SelectedSkinId"] = hero.SelectedSkinId;
    json["ExpFromCurLevel"] = FloatNumber(hero.ExpFromCurLevel());
}

// Replaces the whole hero, so nothing of its former state survives. The defaults stand in for
// missing keys only: a key present with null still throws.
void from_json(const nlohmann::json& json, UserHero& hero)
{
    hero = UserHero(json.value("HeroId", std::int32_t{0}), json.value("Level", std::int32_t{0}),
                    json.value("MasteryLevel", std::int32_t{0}), json.value("MasteryExp", 0.0f),
                    json.value("OwnedSkinIds", std::vector<std::int32_t>{}),
                    json.value("SelectedSkinId", std::int32_t{0}));
}

// Not a to_json overload, since nlohmann's conversion has no way to pass the account level. Code
// that writes a card has to call this by name.
nlohmann::ordered_json DeckItemToJson(const DeckItem& item, std::int32_t accountLevel)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["ItemId"] = item.ItemId;
    json["RarityType"] = static_cast<std::int32_t>(item.RarityType);
    json["ItemType"] = static_cast<std::int32_t>(item.ItemType);
    json["UnlockLevel"] = item.UnlockLevel;
    json["Equipped"] = item.Equipped;
    json["Count"] = item.Count;
    json["Level"] = item.Level;
    json["PresetNumber"] = item.PresetNumber;
    json["Unlocked"] = item.Unlocked(accountLevel);
    json["Owned"] = item.Owned();
    return json;
}

void from_json(const nlohmann::json& json, DeckItem& item)
{
    item = DeckItem(json.value("ItemId", std::int32_t{0}), json.value("Equipped", false),
                    json.value("Count", std::int32_t{0}), json.value("Level", std::int32_t{0}),
                    json.value("PresetNumber", std::int32_t{0}));
    // These follow the assignment above because it replaces the entire item and would wipe them
    // out.
    item.RarityType = static_cast<Data::RarityType>(json.value("RarityType", std::int32_t{0}));
    item.ItemType = static_cast<Data::DeckItemType>(json.value("ItemType", std::int32_t{0}));
    item.UnlockLevel = json.value("UnlockLevel", std::int32_t{0});
}

void to_json(nlohmann::ordered_json& json, const RewardedAd& ad)
{
    json = nlohmann::ordered_json::object();
    json["TaskId"] = ad.TaskId;
    json["Expiration"] = FormatDateTime(ad.Expiration);
}

void from_json(const nlohmann::json& json, RewardedAd& ad)
{
    ad.TaskId = json.value("TaskId", std::string());
    const auto expiration = json.find("Expiration");
    // A missing or null expiration becomes the earliest date, so such an ad compares as long
    // expired. Anything else must be a string: get_ref throws for other kinds.
    ad.Expiration = expiration == json.end() || expiration->is_null()
                        ? MinDateTime()
                        : ParseDateTime(expiration->get_ref<const std::string&>());
}

void to_json(nlohmann::ordered_json& json, const MissionInfo& mission)
{
    json = nlohmann::ordered_json::object();
    json["MissionId"] = mission.MissionId;
    json["ProgressState"] = static_cast<std::int32_t>(mission.ProgressState);
}

void from_json(const nlohmann::json& json, MissionInfo& mission)
{
    mission.MissionId = json.value("MissionId", std::int32_t{0});
    mission.ProgressState = static_cast<MissionProgressState>(json.value("ProgressState", std::int32_t{0}));
}

nlohmann::ordered_json UserDataToJson(const UserData& account)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["_heroes"] = nlohmann::ordered_json::array();
    for (const UserHero& hero : account.Heroes)
    {
        json["_heroes"].push_back(hero);
    }
    json["_selectedHeroId"] = account.SelectedHeroId();
    json["_selectedSkinId"] = account.SelectedSkinId();
    json["_deckItems"] = nlohmann::ordered_json::array();
    for (const DeckItem& item : account.OwnedDeckItems)
    {
        json["_deckItems"].push_back(DeckItemToJson(item, account.AccountLevel()));
    }
    // Created before the loop so that an account without cards still saves an empty object. JSON
    // keys are strings, so hero id 12 is written as "12" and IntKey turns it back when loading.
    json["_runnerCards"] = nlohmann::ordered_json::object();
    for (const auto& [heroId, cards] : account.RunnerCards)
    {
        json["_runnerCards"][std::to_string(heroId)] = cards;
    }
    json["_rewardedAds"] = nlohmann::ordered_json::array();
    for (const RewardedAd& ad : account.RewardedAds)
    {
        json["_rewardedAds"].push_back(ad);
    }
    json["_missions"] = nlohmann::ordered_json::object();
    for (const auto& [key, missions] : account.MissionContainer.Missions())
    {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const MissionInfo& mission : missions)
        {
            list.push_back(mission);
        }
        json["_missions"][std::to_string(key)] = std::move(list);
    }
    return json;
}

namespace
{

// Accepts a key only if all of it is one 32-bit decimal number: "12a", "+5" and "2147483648" all
// throw. Leading zeros pass, so "07" and "7" name the same entry.
std::int32_t IntKey(const std::string& text)
{
    std::int32_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || stop != text.data() + text.size())
    {
        throw std::invalid_argument("not an integer key: \"" + text + "\"");
    }
    return value;
}

} // namespace

std::shared_ptr<UserData> UserDataFromJson(const nlohmann::json& info)
{
    auto account = std::make_shared<UserData>();
    account->Heroes = UserDataManager::TryGetValue_Class<std::vector<UserHero>>(info, "_heroes")
                          .value_or(std::vector<UserHero>{});
    // The selection setters can ask for a save, which must not happen while the account is half
    // restored. Requests are held around both calls and then discarded, as the values have just
    // come from the saved form.
    account->HoldSaves();
    account->SetSelectedHeroId(UserDataManager::TryGetValue_Struct<std::int32_t>(info, "_selectedHeroId"));
    account->SetSelectedSkinId(UserDataManager::TryGetValue_Struct<std::int32_t>(info, "_selectedSkinId"));
    account->DropHeldSaves();
    account->OwnedDeckItems = UserDataManager::TryGetValue_Class<std::vector<DeckItem>>(info, "_deckItems")
                                  .value_or(std::vector<DeckItem>{});
    if (const auto cards =
            UserDataManager::TryGetValue_Class<std::map<std::string, std::int32_t>>(info, "_runnerCards"))
    {
        for (const auto& [heroId, count] : *cards)
        {
            // Should two keys parse to the same id, the later one in string order wins: "7"
            // overrides "07".
            account->RunnerCards[IntKey(heroId)] = count;
        }
    }
    account->RewardedAds = UserDataManager::TryGetValue_Class<std::vector<RewardedAd>>(info, "_rewardedAds")
                               .value_or(std::vector<RewardedAd>{});
    using MissionLists = std::map<std::string, std::vector<MissionInfo>>;
    if (const auto missions = UserDataManager::TryGetValue_Class<MissionLists>(info, "_missions"))
    {
        for (const auto& [key, list] : *missions)
        {
            account->MissionContainer.Missions()[IntKey(key)] = list;
        }
    }
    // The equipped list is not saved on its own. It is rebuilt from the flags, in the order of the
    // owned cards, so this has to run after those are loaded.
    for (const DeckItem& item : account->OwnedDeckItems)
    {
        if (item.Equipped)
        {
            account->EquippedDeckItems.push_back(item);
        }
    }
    return account;
}

} // namespace Vantrel::Engine
