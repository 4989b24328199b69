/*
 * Checks that a load which fails leaves nothing half done and says where it failed. The conversion
 * tests fill the store from a sound fixture, record its tables, then convert an altered asset with
 * one defect and compare the tables again. The comparison works on record addresses as well as
 * text, so a record swapped for an equal copy also counts as a change. The asset tests work one
 * stage earlier: they damage the JSON document before it is read and match the table, row and
 * member named in the exception.
 */
#include "DataTestSupport.h"

#include "data/tables/AssetFile.h"
#include "data/tables/BattlePassData.h"
#include "data/tables/DataFormatException.h"
#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/GamePlayConsts.h"
#include "data/tables/HeroData.h"
#include "data/tables/MmrTierData.h"
#include "data/tables/OtherTaskData.h"
#include "data/tables/RankBasedConstData.h"
#include "data/tables/RewardData.h"
#include "data/tables/SkillData.h"
#include "data/tables/SystemConstData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

using namespace Vantrel::Engine::Data;

namespace
{

// What every table of the store holds: its size and the identity (or text) of each entry, in order.
using Snapshot = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Turns an entry into text that can be compared later. A smart pointer gives its address, so
// replacing a record shows up even if the contents are equal; JSON, strings and numbers give their
// value. The pointer test can come first because a JSON value's get() needs a template argument,
// so the plain call does not compile for it and the branch is passed over.
template <typename T> std::string Identity(const T& value)
{
    if constexpr (requires { value.get(); })
    {
        return std::to_string(reinterpret_cast<std::uintptr_t>(value.get()));
    }
    else if constexpr (std::is_same_v<T, nlohmann::json>)
    {
        return value.dump();
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
        return value;
    }
    else if constexpr (requires { value.Count(); })
    {
        // A nested table is written as the identities of its inner values, each closed by a
        // semicolon. The inner keys are left out, so the text reflects the values and their order
        // only.
        std::string text;
        for (const auto& [key, inner] : value)
        {
            text += Identity(inner) + ";";
        }
        return text;
    }
    else
    {
        return std::to_string(value);
    }
}

// Tells a keyed table from a list by whether its elements have a second member, then keeps the
// values in iteration order. Keys are dropped, so a changed order or value is noticed but a
// renamed key alone is not.
template <typename Table> std::vector<std::string> Entries(const Table& table)
{
    std::vector<std::string> entries;
    if constexpr (requires { table.begin()->second; })
    {
        for (const auto& [key, value] : table)
        {
            entries.push_back(Identity(value));
        }
    }
    else
    {
        for (const auto& value : table)
        {
            entries.push_back(Identity(value));
        }
    }
    return entries;
}

// Reads the store through its public accessors and keeps only strings, so the result does not
// change when the store does. A table added to the store needs a line here, or a half-done
// conversion of it would go unnoticed.
Snapshot Take(const DataStore& s)
{
    Snapshot snapshot;
    const auto add = [&snapshot](const char* name, const auto& table)
    { snapshot.emplace_back(name, Entries(table)); };
    // A record that stands alone is stored as its address, and a null pointer is accepted too, so
    // a record that appears or vanishes is a difference.
    const auto single = [&snapshot](const char* name, const void* record)
    {
        snapshot.emplace_back(
            name, std::vector<std::string>{std::to_string(reinterpret_cast<std::uintptr_t>(record))});
    };
    single("SystemConsts", s.SystemConsts());
    // The rank constants are sampled through the lookup by rank. Ranks 0 to 3 take in row 2, which
    // Changed replaces; a rank without a record adds a null address.
    for (int32_t rank = 0; rank < 4; ++rank)
    {
        single("RankBasedConsts", s.GetRankBasedConst(rank));
    }
    single("EnvConsts", s.EnvConsts());
    add("Heroes", s.Heroes());
    add("HeroesLevelData", s.HeroesLevelData());
    add("HeroesParryData", s.HeroesParryData());
    add("Skills", s.Skills());
    add("SkillsLevelData", s.SkillsLevelData());
    add("SkillDestructionData", s.SkillDestructionData());
    add("Items", s.Items());
    add("RankBasedItems", s.RankBasedItems());
    add("Buffs", s.Buffs());
    add("BuffStats", s.BuffStats());
    add("Sounds", s.Sounds());
    add("EffectData", s.EffectData());
    add("EffectUIData", s.EffectUIData());
    add("AnimationData", s.AnimationData());
    add("ThemeData", s.ThemeData());
    add("ProjectileShooterData", s.ProjectileShooterData());
    add("GamePlayConsts", s.GamePlayConsts());
    add("GameModeSelectionData", s.GameModeSelectionData());
    add("CharacterSkinData", s.CharacterSkinData());
    add("SkinIds", s.SkinIds());
    add("SkinData", s.SkinData());
    single("BasicUserData", s.BasicUserData());
    add("ItemRarityData", s.ItemRarityData());
    add("ItemUpgradeData", s.ItemUpgradeData());
    add("SkillViewStat", s.SkillViewStat());
    add("LifetimeMissionData", s.LifetimeMissionData());
    add("DailyMissionData", s.DailyMissionData());
    add("WelcomeAttendanceData", s.WelcomeAttendanceData());
    add("AccountLevelData", s.AccountLevelData());
    add("StadiumData", s.StadiumData());
    add("MasteryLevelData", s.MasteryLevelData());
    add("RewardData", s.RewardData());
    add("LootBoxTierData", s.LootBoxTierData());
    add("ContentData", s.ContentData());
    add("GameConfigData", s.GameConfigData());
    add("Products", s.Products());
    add("InteractionInfoData", s.InteractionInfoData());
    add("TileInfoData", s.TileInfoData());
    add("RoomUpgradeData", s.RoomUpgradeData());
    add("FactionData", s.FactionData());
    add("RoomSetOptionData", s.RoomSetOptionData());
    add("SponsorshipData", s.SponsorshipData());
    add("SponsorshipRewardData", s.SponsorshipRewardData());
    add("AdvertisementData", s.AdvertisementData());
    add("BattlePassData", s.BattlePassData());
    add("ClaimableLootBoxTaskData", s.ClaimableLootBoxTaskData());
    add("MmrTierData", s.MmrTierData());
    add("EventData", s.EventData());
    add("OtherTaskData", s.OtherTaskData());
    return snapshot;
}

// Makes a separate, modifiable record with the same contents. Even when nothing in it is edited,
// its new address is enough for a snapshot to differ.
template <typename T> std::shared_ptr<T> Copy(const std::shared_ptr<const T>& record)
{
    return std::make_shared<T>(*record);
}

// An asset that differs from the fixture in tables of the first, middle and last conversion steps, so that a
// half-done conversion would show.
GameDataAsset Changed(const GameDataAsset& fixture)
{
    // Copying the asset copies shared pointers, so its records are still those of the fixture.
    // That is why the edits below put in new or copied records instead of writing to the existing
    // ones.
    GameDataAsset asset = fixture;
    asset.SystemConsts = std::make_shared<SystemConstData>();
    auto hero = Copy(asset.Heroes[1]);
    hero->ID = 9;
    asset.Heroes.Add(9, hero);
    asset.Heroes.Remove(3);
    auto rank = Copy(asset.RankBasedConsts[2]);
    asset.RankBasedConsts.Set(2, rank);
    asset.Skills.Add(300, std::make_shared<SkillData>());
    // The lookup tests read a target_damage of 10 for this skill from the fixture, so 25 makes the
    // stored JSON text differ.
    asset.SkillsLevelData.Set(200, R"([{"level": 1, "target_damage": 25}])");
    auto reward = Copy(asset.RewardData["reward_skin"]);
    asset.RewardData.Set("reward_skin", reward);
    asset.GamePlayConsts.push_back(std::make_shared<GamePlayConsts>(GamePlayConsts{"extra", 1.0f}));
    auto pass = std::make_shared<BattlePassData>();
    pass->TaskId = "bp_s3_1";
    asset.BattlePassData.Add(pass->TaskId, pass);
    asset.MmrTierData.push_back(std::make_shared<MmrTierData>());
    asset.OtherTaskData.Add("other_2", std::make_shared<OtherTaskData>());
    return asset;
}

// Break is applied on top of the changes made by Changed, so the asset carries one defect among
// many valid differences.
struct FailureCase
{
    const char* Name;
    std::function<void(GameDataAsset&)> Break;
    const char* Expected; // part of the error message
};

// GoogleTest finds this overload through the type's namespace and prints the case name in place of
// the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.Name;
}

// EngineTest supplies the fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class ConversionFailure : public DataTests::EngineTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(ConversionFailure, LeavesEveryTableAsItWasAndReportsTheTable)
{
    const FailureCase& c = GetParam();
    const auto fixture = DataTests::LoadGameData();
    DataManager& store = DataManager::Instance();
    // Both assets are converted first so that the snapshot covers filled animation tables as well
    // as game tables. The fixture stays alive through the test, which keeps the addresses of its
    // records from being reused by records made for the broken asset.
    store.ConvertToData(*fixture);
    store.ConvertToData(*DataTests::LoadAnimationData());
    const Snapshot before = Take(store);

    GameDataAsset broken = Changed(*fixture);
    c.Break(broken);
    // Clears what the two sound conversions logged, so the single error expected below can only
    // come from the failing one.
    ClearLogs();
    try
    {
        store.ConvertToData(broken);
        FAIL() << c.Name << ": the conversion did not fail";
    }
    catch (const DataFormatException& error)
    {
        EXPECT_NE(std::string(error.what()).find(c.Expected), std::string::npos) << error.what();
    }
    EXPECT_EQ(Take(store), before) << c.Name;
    // The count is asserted before element 0 is read, and it also requires that one failure is
    // reported once, not again by each layer it passes through.
    ASSERT_EQ(LoggerMessages(Vantrel::Core::eLogType::Error).size(), 1u);
    EXPECT_NE(LoggerMessages(Vantrel::Core::eLogType::Error)[0].find(c.Expected), std::string::npos);

    // The same store then takes a sound asset whole.
    const GameDataAsset changed = Changed(*fixture);
    // Converting the same changes without the defect proves that the failure did not leave the
    // store unusable. The list of MMR tiers grows from three rows to four.
    store.ConvertToData(changed);
    EXPECT_TRUE(store.Heroes().ContainsKey(9));
    EXPECT_EQ(store.MmrTierData().size(), 4u);
}

// Replaces the level document of skill 100, which is stored as text and parsed during conversion.
// The text is captured by value because the returned function runs long after this call has ended.
std::function<void(GameDataAsset&)> SkillDocument(std::string text)
{
    return [text](GameDataAsset& asset) { asset.SkillsLevelData.Set(100, text); };
}

// The first cases repeat a key that is unique inside its own source: ad_1 may stand in one tier
// table, but the three tiers merge into one. The rest damage a level document. There 4294967296 is
// 2 to the power 32, which a plain cut to 32 bits would turn into 0, and the levels 1 and "1"
// collide because a level may be written as a number or as a string.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionFailure,
    ::testing::Values(
        FailureCase{
            "task id in two advertisement tiers",
            [](GameDataAsset& a)
            { a.AdvertisementDataTier03.Add("ad_1", a.AdvertisementDataTier01["ad_1"]); },
            "table \"AdvertisementData\": An item with the same key has already been added. Key: ad_1"},
        FailureCase{
            "skin id of two heroes",
            [](GameDataAsset& a)
            {
                // The skin list is shared with the fixture, so it is copied before a row is added.
                // Skin 1001 of hero 1 then also stands under hero 2, and the index by skin id
                // meets it twice.
                auto skins = std::make_shared<RecordList<CharacterSkinData>>(*a.CharacterSkinData[2]);
                skins->push_back(a.CharacterSkinData[1]->front());
                a.CharacterSkinData.Set(2, skins);
            },
            "table \"CharacterSkinData\": An item with the same key has already been added. Key: 1001"},
        FailureCase{"two gameplay constants with one key",
                    [](GameDataAsset& a) { a.GamePlayConsts.push_back(a.GamePlayConsts.front()); },
                    "table \"GamePlayConsts\""},
        FailureCase{"two configuration pairs with one key",
                    [](GameDataAsset& a) { a.GameConfigData.push_back(a.GameConfigData.front()); },
                    "table \"GameConfigData\""},
        FailureCase{"level document not JSON", SkillDocument("[{\"level\": 1"),
                    "skill 100: the level document is not valid JSON"},
        FailureCase{"level document not an array", SkillDocument("{\"level\": 1}"),
                    "not an array of objects"},
        FailureCase{"level element not an object", SkillDocument("[1, 2]"), "not an array of objects"},
        FailureCase{"level element without a level", SkillDocument("[{\"boost_speed\": 1}]"),
                    "has no member \"level\""},
        FailureCase{"level not a number", SkillDocument("[{\"level\": \"two\"}]"),
                    "the level \"two\" is not a 32-bit integer"},
        FailureCase{"fractional level", SkillDocument("[{\"level\": 1.5}]"),
                    "the level 1.5 is not a 32-bit integer"},
        FailureCase{"level out of range", SkillDocument("[{\"level\": 4294967296}]"),
                    "is not a 32-bit integer"},
        FailureCase{"boolean level", SkillDocument("[{\"level\": true}]"),
                    "the level true is not a 32-bit integer"},
        FailureCase{"one level twice", SkillDocument("[{\"level\": 1}, {\"level\": \"1\"}]"),
                    "table \"SkillsLevelData\": skill 100: An item with the same key has already been added. "
                    "Key: 1"}));

class AnimationConversionFailure : public DataTests::EngineTest
{
};

TEST_F(AnimationConversionFailure, KeepsTheEffectTables)
{
    DataManager& store = DataManager::Instance();
    const auto fixture = DataTests::LoadAnimationData();
    store.ConvertToData(*fixture);
    const auto* effect1 = store.EffectData()[1].get();

    // Effect 10 is valid and the repeated animation row is not. If the effects were stored before
    // the animations had been checked, effect 10 would remain in the store after the exception.
    AnimationDataAsset broken = *fixture;
    broken.EffectData.Add(10, std::make_shared<EffectData>());
    broken.AnimationData.push_back(broken.AnimationData.front());
    EXPECT_THROW(store.ConvertToData(broken), DataFormatException);
    EXPECT_FALSE(store.EffectData().ContainsKey(10));
    EXPECT_EQ(store.EffectData()[1].get(), effect1);
    EXPECT_EQ(store.AnimationData().Count(), 2);
}

// Break edits the parsed JSON document before any record is built from it, so these cases concern
// reading the asset and not converting it.
struct MalformedCase
{
    const char* Name;
    std::function<void(nlohmann::json&)> Break;
    const char* Expected;
};

void PrintTo(const MalformedCase& c, std::ostream* out)
{
    *out << c.Name;
}

class MalformedAsset : public ::testing::TestWithParam<MalformedCase>
{
};

TEST_P(MalformedAsset, FailsNamingTheTableAndRow)
{
    const MalformedCase& c = GetParam();
    // The file is parsed afresh for each case, so one case's damage cannot carry over into the
    // next.
    nlohmann::json document = nlohmann::json::parse(
        Vantrel::Engine::Data::AssetFile::ReadText("test", DataTests::FixturePath("gamedata.asset")));
    c.Break(document);
    try
    {
        GameDataAsset::FromJson(document);
        FAIL() << c.Name << ": the asset read";
    }
    catch (const DataFormatException& error)
    {
        EXPECT_NE(std::string(error.what()).find(c.Expected), std::string::npos) << error.what();
    }
}

// Rows and elements are counted from 0 and the key follows in brackets: the edit to Heroes[1] is
// reported as row 1 (key 2). Nested tables repeat the pattern, so a fault in the fourth level of
// hero 1 reads as row 0 (key 1): row 3 (key 4).
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedAsset,
    ::testing::Values(
        MalformedCase{
            "text in an integer member",
            [](nlohmann::json& d) { d["Heroes"][1]["Value"]["Order"] = "first"; },
            "gamedata.asset: table \"Heroes\": row 1 (key 2): member \"Order\": expected a 32-bit integer, "
            "found string \"first\""},
        MalformedCase{"fraction in an integer member",
                      [](nlohmann::json& d) { d["Heroes"][0]["Value"]["ID"] = 1.5; },
                      "row 0 (key 1): member \"ID\": expected a 32-bit integer, found number 1.5"},
        MalformedCase{"integer out of range",
                      [](nlohmann::json& d) { d["Heroes"][0]["Value"]["ID"] = 4294967296LL; },
                      "member \"ID\": expected a 32-bit integer"},
        MalformedCase{
            "unknown enum name", [](nlohmann::json& d) { d["Heroes"][0]["Value"]["RarityType"] = "Shiny"; },
            "member \"RarityType\": expected an enum member name or number, found string \"Shiny\""},
        MalformedCase{"vector as an array",
                      [](nlohmann::json& d) {
                          d["Heroes"][0]["Value"]["GalleryPosition"] = {1, 2, 3};
                      },
                      "member \"GalleryPosition\": expected a vector object"},
        MalformedCase{
            "list element of the wrong type",
            [](nlohmann::json& d) {
                d["Items"][0]["Value"]["EffectIds"] = {1, "two"};
            },
            "table \"Items\": row 0 (key 10): member \"EffectIds\": element 1: expected a 32-bit integer"},
        MalformedCase{
            "nested map row",
            [](nlohmann::json& d) { d["HeroesLevelData"][0]["Value"][3]["Value"]["MaxHp"] = true; },
            "table \"HeroesLevelData\": row 0 (key 1): row 3 (key 4): member \"MaxHp\": expected a number"},
        MalformedCase{"key of the wrong type", [](nlohmann::json& d) { d["Heroes"][0]["Key"] = "one"; },
                      "table \"Heroes\": row 0 (key one): member \"Key\": expected a 32-bit integer"},
        MalformedCase{"repeated key", [](nlohmann::json& d) { d["Heroes"][2]["Key"] = 1; },
                      "table \"Heroes\": row 2 (key 1): duplicate key"},
        MalformedCase{"row without a key", [](nlohmann::json& d) { d["Heroes"][2].erase("Key"); },
                      "table \"Heroes\": row 2: the member \"Key\" is missing"},
        MalformedCase{"list row not an object", [](nlohmann::json& d) { d["MmrTierData"][1] = 7; },
                      "table \"MmrTierData\": row 1: expected a record object, found number 7"},
        MalformedCase{"map table not an array",
                      [](nlohmann::json& d) { d["Skills"] = nlohmann::json::object(); },
                      "table \"Skills\": expected an array of {\"Key\", \"Value\"} objects"},
        MalformedCase{"missing table", [](nlohmann::json& d) { d.erase("BattlePassData"); },
                      "table \"BattlePassData\": the table is missing"},
        MalformedCase{"single record of the wrong type", [](nlohmann::json& d) { d["SystemConsts"] = 5; },
                      "table \"SystemConsts\": expected a record object"},
        MalformedCase{"skill document not a string",
                      [](nlohmann::json& d) {
                          // The nested braces build the JSON object {"level": 1}, whereas this
                          // table expects its document as a string.
                          d["SkillsLevelData"][0]["Value"] = {{"level", 1}};
                      },
                      "table \"SkillsLevelData\": row 0 (key 100): expected a string"}));

TEST(GameDataAssetFile, AbsentSingleRecordsAreNone)
{
    nlohmann::json document =
        nlohmann::json::parse(AssetFile::ReadText("test", DataTests::FixturePath("gamedata.asset")));
    // A single record may be null or left out, and both give a null pointer. A table is stricter:
    // the cases above expect an error when one is missing.
    document["SystemConsts"] = nullptr;
    document.erase("BasicUserData");
    const auto asset = GameDataAsset::FromJson(document);
    EXPECT_EQ(asset->SystemConsts, nullptr);
    EXPECT_EQ(asset->BasicUserData, nullptr);
    EXPECT_NE(asset->EnvConsts, nullptr);
}

TEST(GameDataAssetFile, TextThatIsNotJsonFailsNamingTheAsset)
{
    try
    {
        GameDataAsset::Parse("{\"Heroes\": [");
        FAIL();
    }
    catch (const DataFormatException& error)
    {
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // message begins with the asset's name.
        EXPECT_EQ(std::string(error.what()).rfind("gamedata.asset: not valid JSON", 0), 0u) << error.what();
    }
    // An empty array is valid JSON, so it gets past the parser and is refused because of its
    // shape.
    EXPECT_THROW(GameDataAsset::Parse("[]"), DataFormatException);
    EXPECT_THROW(GameDataAsset::Load(DataTests::FixturePath("no-such.asset")), DataFormatException);
}

} // namespace
