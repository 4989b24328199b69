// The import of sheets into the data assets: the sheet layouts, the key columns, and the faults that stop it.

#include "data/tables/BasicUserData.h"
#include "data/tables/BuffData.h"
#include "data/tables/BuffStatData.h"
#include "data/tables/BuffType.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/EnvConstData.h"
#include "data/tables/GameConfigData.h"
#include "data/tables/GamePlayConsts.h"
#include "data/tables/HeroData.h"
#include "data/tables/MmrTierData.h"
#include "data/tables/RankBasedItemsData.h"
#include "data/tables/StatType.h"
#include "data/tables/SystemConstData.h"
#include "tools/import/ContentImporter.h"
#include "tools/import/CsvReader.h"
#include "tools/import/ImportCommand.h"
#include "tools/import/ImportException.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace Vantrel::Engine::Data;
using Vantrel::Tools::Import::ContentImporter;
using Vantrel::Tools::Import::CsvReader;
using Vantrel::Tools::Import::ImportCommand;
using Vantrel::Tools::Import::ImportedContent;
using Vantrel::Tools::Import::ImportException;
using Vantrel::Tools::Import::Sheet;

// Parses one CSV text and imports it as the only sheet of the set. The name does the choosing: it
// selects the table the rows go to and the columns that are allowed. An ImportException from
// either step passes through to the caller, which ErrorOf relies on.
ImportedContent ImportOne(const std::string& name, const std::string& csv)
{
    return ContentImporter::Import({CsvReader::Parse(csv, name)});
}

// Gives the message of the ImportException that importing this sheet throws. A sheet that imports
// well gives "no error", so a comparison with an expected message fails with readable text.
// Exceptions of other types are not caught here and fail the running test.
std::string ErrorOf(const std::string& name, const std::string& csv)
{
    try
    {
        ImportOne(name, csv);
    }
    catch (const ImportException& error)
    {
        return error.what();
    }
    return "no error";
}

TEST(ContentImport, MapTablesAreKeyedByTheirKeyColumnsInSheetOrder)
{
    // Key 7 stands above key 3, so a walk that gives 7, 3 can only come from sheet order; a map
    // sorted by key would give 3, 7. The gallery position is quoted because its own commas would
    // otherwise split it into three cells.
    const ImportedContent content =
        ImportOne("Heroes", "id,order,playable,rarity_type,skill_id,gallery_position,fullname_key\n"
                            "7,2,true,Legendary,701,\"(1, 2, 3)\",hero_rodura_name\n"
                            "3,-1,0,2,301,,hero_rivud_name\n");
    // A reference into the asset that content holds, so content must outlive it.
    const auto& heroes = content.GameData->Heroes;
    ASSERT_EQ(heroes.Count(), 2);
    std::vector<int32_t> keys;
    for (const auto& [key, hero] : heroes)
    {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<int32_t>{7, 3}));
    RecordPtr<HeroData> rodura;
    ASSERT_TRUE(heroes.TryGetValue(7, rodura));
    EXPECT_EQ(rodura->RarityType, RarityType::Legendary);
    EXPECT_TRUE(rodura->Playable);
    // The cell "(1, 2, 3)" is read as x, y, z, which makes y 2. The exact float comparison holds
    // because small whole numbers have exact float values.
    EXPECT_EQ(rodura->GalleryPosition.y, 2.0f);
    RecordPtr<HeroData> rivud;
    ASSERT_TRUE(heroes.TryGetValue(3, rivud));
    EXPECT_EQ(rivud->RarityType, RarityType::Rare) << "an enum cell may hold the member's number";
    // Hero 3 has order -1 and playable 0. The check covers the two together and does not show
    // which of them decides.
    EXPECT_FALSE(rivud->ShouldDisplay());
}

TEST(ContentImport, NestedTablesListMapsAndListCells)
{
    // The outer key is the rarity and the inner key the level, although level is the first column.
    // Rare holds levels 2 and 3 and Epic holds level 2, so both counts below are 2. Level 2 occurs
    // twice without a duplicate key fault because the two rows lie under different rarities.
    const ImportedContent levels = ImportOne("ItemUpgradeData", "level,rarity_type,gold_cost,card_cost\n"
                                                                "2,Rare,100,2\n3,Rare,400,4\n2,Epic,200,3\n");
    const auto& upgrades = levels.GameData->ItemUpgradeData;
    ASSERT_EQ(upgrades.Count(), 2);
    std::shared_ptr<const RecordMap<int32_t, ItemUpgradeData>> rare;
    ASSERT_TRUE(upgrades.TryGetValue(RarityType::Rare, rare));
    EXPECT_EQ(rare->Count(), 2);

    // The rows of hero 1 are split by a row of hero 2. They must still end up in one list, in
    // sheet order: 101, then 102.
    const ImportedContent skins =
        ImportOne("CharacterSkinData",
                  "hero_id,id,product_id,product_purchase_fail_key,rarity_type,name_key,bot_available\n"
                  "1,101,runner_1,,Common,skin_101_name,\n"
                  "2,201,runner_2,,Common,skin_201_name,false\n"
                  "1,102,skin_102,,Rare,skin_102_name,true\n");
    std::shared_ptr<const RecordList<CharacterSkinData>> vuva;
    ASSERT_TRUE(skins.GameData->CharacterSkinData.TryGetValue(1, vuva));
    ASSERT_EQ(vuva->size(), 2u);
    EXPECT_EQ((*vuva)[0]->ID, 101);
    EXPECT_TRUE((*vuva)[0]->BotAvailable) << "an empty bot_available cell gives true";
    EXPECT_EQ((*vuva)[1]->ID, 102);

    // This table takes repeated headings: each item_id and item_percentage pair adds one element
    // to two parallel lists, so index 0 is item 20001 with 70 and index 1 is item 20008 with 30.
    // In the Items sheet a heading given twice is a fault instead.
    const ImportedContent drops =
        ImportOne("RankBasedItems", "number_of_player,rank,item_id,item_percentage,item_id,item_percentage\n"
                                    "4,1,20001,70,20008,30\n");
    // The first level is keyed by the number of players (4) and the second by the rank (1). The
    // sheet has one row, so begin() on each level reaches it.
    const auto& ranks = *drops.GameData->RankBasedItems.begin()->second;
    const auto& row = *ranks.begin()->second;
    EXPECT_EQ(row.ItemIDs, (std::vector<int32_t>{20001, 20008}));
    EXPECT_EQ(row.ItemPercentages, (std::vector<int32_t>{70, 30}));

    // List cells here are split at "|". The blanks in "1 | 2" must not stop the numbers from being
    // read, and the same separator serves lists of enum names.
    const ImportedContent buffs = ImportOne("Buffs", "id,type,buff_stat_ids,block_types,buff_sound_id\n"
                                                     "1008,Slow,1 | 2,Stun|Stumble,\n");
    const auto& slow = *buffs.GameData->Buffs.begin()->second;
    EXPECT_EQ(slow.BuffStatIDs, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(slow.BlockTypes, (std::vector<BuffType>{BuffType::Stun, BuffType::Stumble}));
    // An empty sound cell gives -1, not 0, so an absent id stays distinct from an id of 0.
    EXPECT_EQ(slow.BuffSoundId, -1);
}

TEST(ContentImport, SheetsWithoutColumnMapsUseTheirOwnLayouts)
{
    std::vector<Sheet> sheets;
    // The sheet is built from the record's own field list, because a constants sheet without a row
    // for some field is refused. A field added to the record therefore gets its row here without
    // an edit, as long as 1.5 is a valid value for it. JumpMaxCount gets 2, so its check below
    // also shows that the rows are matched by key.
    std::string system = "key,value\n";
    SystemConstData fields;
    SystemConstData::VisitFields(
        fields, [&](std::string_view name, auto&)
        { system += std::string(name) + (name == "JumpMaxCount" ? ",2\n" : ",1.5\n"); });
    sheets.push_back(CsvReader::Parse(system, "SystemConsts"));
    sheets.push_back(CsvReader::Parse("key,value\nGravity,20\nFallMaxSpeed,10\n", "EnvConsts"));
    sheets.push_back(CsvReader::Parse("key,value\nwire_length,12\n", "GamePlayConsts"));
    // The quotes keep the comma inside the cell, and this table stores the value as plain text, so
    // it comes out as one string and not as a list.
    sheets.push_back(CsvReader::Parse("key,value\nopen_regions,\"asia,europe\"\n", "GameConfigData"));
    sheets.push_back(CsvReader::Parse("id,type,value\n1,GroundMaxSpeed,-4\n", "BuffStats"));
    // Quotes are doubled as CSV demands. The params cell of level 1 reads {"move_speed": 22,
    // "buffs": [{"buff_id": 1002}]} after parsing, and that of level 2 is empty.
    sheets.push_back(
        CsvReader::Parse("skill_id,level,params\n"
                         "301,1,\"{\"\"move_speed\"\": 22, \"\"buffs\"\": [{\"\"buff_id\"\": 1002}]}\"\n"
                         "301,2,\n",
                         "SkillsLevelData"));
    // The sheet gives only the lower bound of each tier. The upper bounds checked below are
    // derived from the row that follows.
    sheets.push_back(
        CsvReader::Parse("ordinal_min,name_key,main_tier_grade\n0,tier_a,1\n200,tier_b,2\n", "MmrTierData"));
    sheets.push_back(
        CsvReader::Parse("starting_deckitems,equipped_deckitems\n20001|20008,20001\n", "BasicUserData"));

    // All the layouts go through one import, without the option that demands every sheet, since
    // this set holds only some of the tables.
    const ImportedContent content = ContentImporter::Import(sheets);
    const GameDataAsset& game = *content.GameData;
    ASSERT_TRUE(game.SystemConsts);
    EXPECT_EQ(game.SystemConsts->JumpMaxCount, 2);
    EXPECT_EQ(game.SystemConsts->RotationSpeed, 1.5f);
    EXPECT_EQ(game.EnvConsts->Gravity, 20.0f);
    ASSERT_EQ(game.GamePlayConsts.size(), 1u);
    EXPECT_EQ(game.GamePlayConsts[0]->Value, 12.0f);
    EXPECT_EQ(game.GameConfigData[0]->Value, "asia,europe");
    EXPECT_EQ(game.BuffStats.begin()->second->Type, StatType::GroundMaxSpeed);

    // The levels of a skill are stored as one JSON text: an array with one object per row of that
    // skill.
    std::string levels;
    ASSERT_TRUE(game.SkillsLevelData.TryGetValue(301, levels));
    // The ordered type is needed for the check of the first key. Plain nlohmann::json sorts object
    // keys, so "buffs" would come before "level" whatever the importer wrote.
    const auto document = nlohmann::ordered_json::parse(levels);
    ASSERT_EQ(document.size(), 2u);
    EXPECT_EQ(document[0].begin().key(), "level") << "the level comes first";
    EXPECT_EQ(document[0]["level"], 1);
    EXPECT_EQ(document[0]["move_speed"], 22);
    EXPECT_EQ(document[0]["buffs"][0]["buff_id"], 1002);
    // An empty params cell is no fault. The level's object then holds the level alone.
    EXPECT_EQ(document[1], nlohmann::ordered_json({{"level", 2}}));

    ASSERT_EQ(game.MmrTierData.size(), 2u);
    EXPECT_EQ(game.MmrTierData[0]->OrdinalMax, 200.0) << "a tier ends where the next begins";
    // No tier follows the last one, so its upper bound is the largest double and every finite
    // rating from 200 up falls into it.
    EXPECT_EQ(game.MmrTierData[1]->OrdinalMax, std::numeric_limits<double>::max());
    EXPECT_EQ(game.BasicUserData->StartingDeckItemIds, (std::vector<int32_t>{20001, 20008}));

    // The assets written and read back hold the same tables.
    const auto again = GameDataAsset::Parse(game.Serialize());
    // Comparing the JSON of both assets covers the tables as a whole, including those this test
    // does not look at one by one.
    EXPECT_EQ(again->ToJson(), game.ToJson());
    // CheckConversion reports a fault by throwing, so the call needs no assertion: an exception
    // that leaves the test body fails the test.
    ContentImporter::CheckConversion(content);
}

TEST(ContentImport, MalformedSheetsNameSheetRowAndColumn)
{
    // One faulty sheet and the start of the message it must give. Sheet is the name handed to the
    // parser and so selects the layout under test. What only labels the case in the failure
    // output.
    struct Case
    {
        const char* What;
        std::string Sheet;
        std::string Csv;
        std::string Message;
    };
    // Rows are numbered with the heading as row 1, so a fault in the second data line is in row 3.
    // Faults of the headings themselves, such as an unknown, repeated or missing column, are
    // reported in row 1. A duplicate key names both the row that repeats it and the row that gave
    // it first. A cell right of the last heading has no column name, so it is named by position:
    // the third cell is "#3". Faults of the sheet as a whole carry no row.
    const std::vector<Case> cases = {
        {"unknown column", "Items", "id,item_count,colour\n20001,2,red\n",
         "Sheet \"Items\", row 1, column \"colour\": unknown column"},
        {"non-numeric cell", "Items", "id,item_count\n20001,2\n20002,two\n",
         "Sheet \"Items\", row 3, column \"item_count\": \"two\" is not a valid 32-bit integer"},
        {"non-numeric float", "RankBasedConsts", "rank,limit_distance\n1,5.0\n2,\"5,5\"\n",
         "Sheet \"RankBasedConsts\", row 3, column \"limit_distance\": \"5,5\" is not a valid float"},
        {"bad list element", "Skills", "id,effect_ids\n101,\"101, x\"\n",
         "Sheet \"Skills\", row 2, column \"effect_ids\": \"101, x\" is not a valid list of 32-bit integer "
         "separated by \",\""},
        {"unknown enum name", "Buffs", "id,type\n1001,Stumbel\n",
         "Sheet \"Buffs\", row 2, column \"type\": \"Stumbel\" is not a valid enum member name or number"},
        {"duplicate key", "Sounds", "id,key\n1,sound/a\n2,sound/b\n1,sound/c\n",
         "Sheet \"Sounds\", row 4, column \"id\": duplicate key \"1\" (first given in row 2)"},
        {"duplicate nested key", "HeroesLevelData", "id,level,max_hp\n1,1,100\n1,2,110\n1,2,120\n",
         "Sheet \"HeroesLevelData\", row 4, column \"level\": duplicate key \"2\" (first given in row 3)"},
        {"duplicate text key", "LocalizationData",
         "key,en_us,ko_kr\nui_restart,Restart,a\nui_restart,Again,b\n",
         "Sheet \"LocalizationData\", row 3, column \"key\": duplicate key \"ui_restart\" (first given in "
         "row 2)"},
        {"missing key column", "RewardData", "content_id,amount\n9001,100\n",
         "Sheet \"RewardData\", row 1, column \"reward_id\": required column is missing"},
        {"missing text column", "LocalizationData", "key,en_us\nui_restart,Restart\n",
         "Sheet \"LocalizationData\", row 1, column \"ko_kr\": required column is missing"},
        {"empty key cell", "Products", "product_id,price\ngold_1000,10\n,20\n",
         "Sheet \"Products\", row 3, column \"product_id\": the key cell is empty"},
        {"column given twice", "Items", "id,item_count,item_count\n20001,2,3\n",
         "Sheet \"Items\", row 1, column \"item_count\": the column appears twice"},
        {"cell without a column", "Items", "id,item_count\n20001,2,3\n",
         "Sheet \"Items\", row 2, column \"#3\": the cell stands right of the last column"},
        {"unknown constant", "EnvConsts", "key,value\nGravity,20\nGravitation,10\n",
         "Sheet \"EnvConsts\", row 3, column \"key\": \"Gravitation\" is no field of the record"},
        {"missing constant", "EnvConsts", "key,value\nGravity,20\n",
         "Sheet \"EnvConsts\": no row for the field(s) FallMaxSpeed"},
        {"bad constant", "EnvConsts", "key,value\nGravity,strong\nFallMaxSpeed,10\n",
         "Sheet \"EnvConsts\", row 2, column \"value\": \"strong\" is not a valid number"},
        {"parameters not JSON", "SkillsLevelData", "skill_id,level,params\n101,1,{speed: 2}\n",
         "Sheet \"SkillsLevelData\", row 2, column \"params\": not valid JSON"},
        {"level twice", "SkillsLevelData", "skill_id,level,params\n101,1,\n101,1,\n",
         "Sheet \"SkillsLevelData\", row 3, column \"level\": duplicate key \"1\" (first given in row 2)"},
        {"tiers out of order", "MmrTierData", "ordinal_min,name_key\n200,a\n100,b\n",
         "Sheet \"MmrTierData\", row 3, column \"ordinal_min\": the tiers must rise"},
        {"two single records", "BasicUserData", "starting_deckitems\n20001\n20002\n",
         "Sheet \"BasicUserData\": the sheet must hold exactly one row, it holds 2"},
        {"unknown sheet", "Heros", "id\n1\n", "Sheet \"Heros\": no data table has this name"},
    };
    for (const Case& c : cases)
    {
        const std::string message = ErrorOf(c.Sheet, c.Csv);
        // rfind with position 0 can match only at the very start, so this is a prefix test. Text
        // after the expected part, such as the detail behind "not valid JSON", may change without
        // failing the case.
        EXPECT_EQ(message.rfind(c.Message, 0), 0u) << c.What << ": " << message;
    }
}

TEST(ContentImport, RequiredSheetsAndSheetsGivenTwice)
{
    const Sheet sounds = CsvReader::Parse("id,key\n1,sound/a\n", "Sounds");
    try
    {
        // The option makes absent tables a fault. Only Sounds is given, so the message must list
        // the others; the check looks for three of them next to each other and in this order.
        ContentImporter::Import({sounds}, ContentImporter::Options{true});
        // Reached only if the import did not throw. Without this line a missing exception would
        // let the test pass.
        ADD_FAILURE() << "no error";
    }
    catch (const ImportException& error)
    {
        EXPECT_NE(std::string(error.what()).find("SystemConsts, EnvConsts, RankBasedConsts"),
                  std::string::npos);
    }
    // Two sheets of one name are refused even when their contents are equal; they are neither
    // merged nor is the later one preferred. The braces copy the sheet into the argument, so
    // sounds can be used again here.
    EXPECT_THROW(ContentImporter::Import({sounds, sounds}), ImportException);
}

TEST(ContentImport, ConversionFaultsOfTheStoreStopTheImport)
{
    // The import itself accepts this sheet: skins are grouped by hero, so skin 101 under heroes 1
    // and 2 repeats no key. The clash shows only when CheckConversion runs, which is why the
    // import stands outside the try block.
    const ImportedContent content = ImportOne("CharacterSkinData", "hero_id,id\n1,101\n2,101\n");
    try
    {
        ContentImporter::CheckConversion(content);
        ADD_FAILURE() << "a skin id given for two heroes converted";
    }
    catch (const ImportException& error)
    {
        // Only the clashing id is looked for, so the wording of the message stays free.
        EXPECT_NE(std::string(error.what()).find("101"), std::string::npos) << error.what();
    }
}

// Runs the whole import command against a temporary folder of its own: a test writes sheets with
// Sheet, starts the command with Run and looks at the exit code, the two streams and the files
// under "out".
class ImportCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The random number keeps test processes that run at the same time out of each other's
        // folders. Only "sheets" is created; "out" is left to the command, so its absence shows
        // that nothing was written.
        _folder = std::filesystem::temp_directory_path() /
                  ("vantrel-import-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(_folder / "sheets");
    }
    void TearDown() override
    {
        // With an error code given, remove_all reports a failed delete there and does not throw,
        // so clean-up trouble does not fail a test.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    // Writes one CSV file whose stem is the sheet's name. A second call with the same name
    // replaces the file, which is how a test breaks or mends a sheet between runs. The temporary
    // stream closes at the end of the statement, so the file is complete before Run starts. Inside
    // this fixture the name means this method and hides the Sheet type.
    void Sheet(const std::string& name, const std::string& csv)
    {
        std::ofstream(_folder / "sheets" / (name + ".csv"), std::ios::binary) << csv;
    }
    int Run(std::vector<std::string> arguments)
    {
        // Both streams are emptied first, so a check after Run sees the output of that run only.
        _out.str("");
        _err.str("");
        return ImportCommand::Run(arguments, _out, _err);
    }
    bool AnyAsset() const
    {
        // The existence test has to come first, because is_empty throws for a path that does not
        // exist. One entry of any kind in the folder makes the result true.
        return std::filesystem::exists(_folder / "out") && !std::filesystem::is_empty(_folder / "out");
    }

    std::filesystem::path _folder;
    std::ostringstream _out;
    std::ostringstream _err;
};

TEST_F(ImportCommandTest, WritesTheThreeAssetsOnlyWhenEverySheetReads)
{
    Sheet("Sounds", "id,type,key\n1,Sound,sound/jump\n");
    Sheet("LocalizationData", "key,en_us,ko_kr\nui_restart,Restart,다시 시작\n");
    const std::string out = (_folder / "out").string();
    const std::string sheets = (_folder / "sheets").string();

    // A malformed sheet: nothing is written and the message names the place.
    Sheet("Items", "id,item_count\n20001,lots\n");
    // The exit codes used in these tests are 0 for success, 1 for an import that failed and 2 for
    // a wrong command line. Sounds and LocalizationData are well formed here, so the Items sheet
    // alone must hold back their assets too.
    EXPECT_EQ(Run({"--out", out, sheets}), 1);
    EXPECT_NE(_err.str().find("Sheet \"Items\", row 2, column \"item_count\""), std::string::npos)
        << _err.str();
    EXPECT_NE(_err.str().find("no asset written"), std::string::npos);
    EXPECT_FALSE(AnyAsset());

    Sheet("Items", "id,item_count\n20001,2\n");
    ASSERT_EQ(Run({"--out", out, sheets}), 0) << _err.str();
    const auto game = GameDataAsset::Load(_folder / "out" / "gamedata.asset");
    EXPECT_EQ(game->Items.Count(), 1);
    EXPECT_EQ(game->Sounds.Count(), 1);
    const auto texts = LocalizationDataAsset::Load(_folder / "out" / "localization.asset");
    EXPECT_EQ(texts->LocalizationData.begin()->second->KO_KR, "다시 시작");
    // The third asset is written along with the other two, although only three sheets were given.
    EXPECT_TRUE(std::filesystem::exists(_folder / "out" / "animationdata.asset"));

    // A later broken import keeps the assets of the last good one.
    const auto before = std::filesystem::last_write_time(_folder / "out" / "gamedata.asset");
    Sheet("Items", "id,item_count,colour\n20001,2,red\n");
    EXPECT_EQ(Run({"--out", out, sheets}), 1);
    // An equal write time shows that the old file was left alone, not rewritten with the same
    // contents.
    EXPECT_EQ(std::filesystem::last_write_time(_folder / "out" / "gamedata.asset"), before);
    EXPECT_EQ(GameDataAsset::Load(_folder / "out" / "gamedata.asset")->Items.Count(), 1);

    // Broken references stop the import when they are checked.
    Sheet("Items", "id,item_count,skill_id\n20001,2,999\n");
    // The assets of the last good run are still there and would make AnyAsset true, so they have
    // to go before this run.
    std::filesystem::remove_all(_folder / "out");
    // No Skills sheet is given, so skill 999 cannot exist. Each cell is readable by itself, and it
    // is the reference check that turns the row into a fault.
    EXPECT_EQ(Run({"--out", out, "--check-references", sheets}), 1);
    EXPECT_NE(_err.str().find("item 20001 names skill 999, which does not exist"), std::string::npos)
        << _err.str();
    EXPECT_FALSE(AnyAsset());
}

TEST_F(ImportCommandTest, UsageAndMissingSources)
{
    EXPECT_EQ(Run({}), 2);
    // An unknown option is a usage error even though an output folder and a source are given as
    // well.
    EXPECT_EQ(Run({"--out", (_folder / "out").string(), "--strange", "x"}), 2);
    // The command line is well formed here, so a source that does not exist counts as a failed
    // import (1) and not as a usage error (2).
    EXPECT_EQ(Run({"--out", (_folder / "out").string(), (_folder / "nowhere").string()}), 1);
    EXPECT_NE(_err.str().find("File not found"), std::string::npos);
    EXPECT_FALSE(AnyAsset());
}

} // namespace
