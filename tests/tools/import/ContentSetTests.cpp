// The game's own content set (content/tables and content/texts): it imports without a fault, every reference
// between its tables resolves, it converts into the game's stores without a warning, and it holds the rows
// the game code names.

#include "data/localization/LocalizationManager.h"
#include "data/tables/AdvertisementData.h"
#include "data/tables/BuffData.h"
#include "data/tables/BuffType.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/ContentDetailData.h"
#include "data/tables/ContentType.h"
#include "data/tables/DataManager.h"
#include "data/tables/EnvConstData.h"
#include "data/tables/GamePlayConsts.h"
#include "data/tables/HeroData.h"
#include "data/tables/ItemData.h"
#include "data/tables/MmrTierData.h"
#include "data/tables/SkillViewStatData.h"
#include "data/tables/SystemConstData.h"
#include "framework/debug/DebugPrint.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "tools/import/ContentImporter.h"
#include "tools/import/ContentReferenceCheck.h"
#include "tools/import/WorkbookLoader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace Vantrel::Engine::Data;
using Vantrel::Tools::Import::ContentImporter;
using Vantrel::Tools::Import::ContentReferenceCheck;
using Vantrel::Tools::Import::ImportedContent;
using Vantrel::Tools::Import::WorkbookLoader;

std::filesystem::path ContentRoot()
{
    // CTest gives the source folder (a compiler cache may make __FILE__ relative).
    if (const char* root = std::getenv("VANTREL_SOURCE_DIR"))
    {
        return std::filesystem::path(root) / "content";
    }
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
           "content";
}

ImportedContent ImportContentSet()
{
    const auto sheets = WorkbookLoader::Load({ContentRoot() / "tables", ContentRoot() / "texts"});
    return ContentImporter::Import(sheets, ContentImporter::Options{true});
}

std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
    {
        text += line + "\n";
    }
    return text;
}

TEST(ContentSet, ImportsAndEveryReferenceResolves)
{
    const ImportedContent content = ImportContentSet();
    ContentImporter::CheckConversion(content);
    const auto problems = ContentReferenceCheck::Check(content);
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST(ContentSet, EveryTableHasRows)
{
    const ImportedContent content = ImportContentSet();
    const auto game = content.GameData->ToJson();
    for (const auto& [name, table] : game.items())
    {
        EXPECT_FALSE(table.is_null() || table.empty()) << "table " << name << " is empty";
    }
    const auto animation = content.AnimationData->ToJson();
    for (const auto& [name, table] : animation.items())
    {
        EXPECT_FALSE(table.empty()) << "table " << name << " is empty";
    }
    EXPECT_GT(content.Localization->LocalizationData.Count(), 0);
}

TEST(ContentSet, TheReferenceCheckSeesBrokenReferences)
{
    ImportedContent content = ImportContentSet();
    GameDataAsset& game = *content.GameData;
    // A runner whose skill is missing, a mission reward that names no reward, a reward without its content, a
    // skill whose buff is missing and a text key without a text.
    RecordPtr<HeroData> hero;
    ASSERT_TRUE(game.Heroes.TryGetValue(4, hero));
    auto changed = std::make_shared<HeroData>(*hero);
    changed->SkillId = 9999;
    changed->FullNameKey = "hero_nobody_name";
    game.Heroes.Set(4, changed);
    ASSERT_TRUE(game.RewardData.Remove("rw_box_rare"));
    ASSERT_TRUE(game.ContentData.Remove(9002));
    ASSERT_TRUE(game.Buffs.Remove(1013));
    ASSERT_TRUE(game.Sounds.Remove(20007));

    const auto problems = ContentReferenceCheck::Check(content);
    const std::string text = Join(problems);
    for (const char* expected :
         {"hero 4 names skill 9999, which does not exist", "names reward rw_box_rare, which does not exist",
          "reward rw_gem_5 names content 9002, which does not exist",
          "level document of skill 20015 names buff 1013",
          "the game code names sound 20007, which does not exist",
          "names the text key \"hero_nobody_name\", which has no text"})
    {
        EXPECT_NE(text.find(expected), std::string::npos) << "missing: " << expected << "\n" << text;
    }
}

TEST(ContentSet, TheReferenceCheckRefusesAStatValueTemplateThatNamesItself)
{
    ImportedContent content = ImportContentSet();
    GameDataAsset& game = *content.GameData;
    ASSERT_GE(game.SkillViewStat.size(), 2U);
    auto looping = std::make_shared<SkillViewStatData>(*game.SkillViewStat[0]);
    looping->ValueExpression = "[value]s [expression]";
    game.SkillViewStat[0] = looping;
    // The comparison template may name the value template.
    auto comparing = std::make_shared<SkillViewStatData>(*game.SkillViewStat[1]);
    comparing->LevelCompareExpression = "[expression]";
    game.SkillViewStat[1] = comparing;

    const std::string text = Join(ContentReferenceCheck::Check(content));
    EXPECT_NE(
        text.find("stat line " + looping->StatDataKey() + " names [expression] in its value expression"),
        std::string::npos)
        << text;
    EXPECT_EQ(text.find("stat line " + comparing->StatDataKey() + " names [expression]"), std::string::npos)
        << text;
}

class ContentSetInGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vantrel::Platform::Debug::SetSink([this](Vantrel::Platform::LogType type, std::string_view message)
                                          { _engineLog.emplace_back(type, std::string(message)); });
        auto& logger = Vantrel::Core::DebugPrint::Instance();
        logger.Init(true);
        logger.IsSaveFile = false;
        _historyStart = Vantrel::Core::DebugPrint::History().size();
    }
    void TearDown() override
    {
        Vantrel::Core::DebugPrint::Destroy();
        _engine.Step(0.016f);
        Vantrel::Platform::Debug::SetSink(nullptr);
    }

    std::vector<std::string> Complaints() const
    {
        std::vector<std::string> lines;
        for (const auto& [type, message] : _engineLog)
        {
            if (type != Vantrel::Platform::LogType::Log)
            {
                lines.push_back(message);
            }
        }
        const auto& history = Vantrel::Core::DebugPrint::History();
        for (size_t i = _historyStart; i < history.size(); ++i)
        {
            if (history[i].LogType != Vantrel::Core::eLogType::Log)
            {
                lines.push_back(history[i].LogMsg);
            }
        }
        return lines;
    }

    Vantrel::Platform::Engine _engine;
    std::vector<std::pair<Vantrel::Platform::LogType, std::string>> _engineLog;
    size_t _historyStart = 0;
};

TEST_F(ContentSetInGame, TheWrittenAssetsConvertWithoutAWarning)
{
    const ImportedContent imported = ImportContentSet();
    // Read back from their bytes, as the content download does.
    const auto texts = LocalizationDataAsset::Parse(imported.Localization->Serialize());
    const auto game = GameDataAsset::Parse(imported.GameData->Serialize());
    const auto animation = AnimationDataAsset::Parse(imported.AnimationData->Serialize());
    texts->ConvertToData();
    game->ConvertToData();
    animation->ConvertToData();
    EXPECT_TRUE(Complaints().empty()) << Join(Complaints());

    DataManager& store = DataManager::Instance();
    EXPECT_EQ(store.Heroes().Count(), 8);
    // Every runner skill and item skill answers each of its levels without a log line.
    for (const auto& [id, hero] : store.Heroes())
    {
        for (int32_t level = 1; level <= 10; ++level)
        {
            EXPECT_NE(store.GetSkillLevelData(hero->SkillId, level), nullptr)
                << "hero " << id << " level " << level;
            ASSERT_NE(store.GetHeroLevelData(id, level), nullptr);
        }
    }
    for (const auto& [id, item] : store.Items())
    {
        EXPECT_NE(store.GetSkillLevelData(item->SkillID, 1), nullptr) << "item " << id;
    }
    // The texts of the fixed keys are there in both languages.
    const LocalizationManager& localization = LocalizationManager::Instance();
    EXPECT_EQ(localization.Get(LocalizationKey::UI_RESTART), "Restart");
    EXPECT_EQ(localization.Get("error_network_connection"), "Please check your network connection.");
    EXPECT_TRUE(Complaints().empty()) << Join(Complaints());
}

TEST(ContentSet, HoldsTheRowsAndValuesTheGameNames)
{
    const ImportedContent content = ImportContentSet();
    const GameDataAsset& game = *content.GameData;

    // Box obstacles: buff 1001 (a stumble) for 0.5 s from skill 1001.
    RecordPtr<BuffData> stumble;
    ASSERT_TRUE(game.Buffs.TryGetValue(1001, stumble));
    EXPECT_EQ(stumble->Type, BuffType::Stumble);
    std::string levels;
    ASSERT_TRUE(game.SkillsLevelData.TryGetValue(1001, levels));
    const auto box = nlohmann::json::parse(levels);
    EXPECT_EQ(box[0]["buffs"][0]["buff_id"], 1001);

    // The tutorial's dummy runner carries item 20001; the editor places projectile shooter 1 by default.
    EXPECT_TRUE(game.Items.ContainsKey(20001));
    EXPECT_TRUE(game.ProjectileShooterData.ContainsKey(1));

    // The movement constants are play values: the jump pushes are sized per tick, well under the movement
    // controller's default push of 10 a tick.
    ASSERT_TRUE(game.SystemConsts && game.EnvConsts);
    EXPECT_EQ(game.SystemConsts->RotationSpeed, 100.0f);
    EXPECT_EQ(game.SystemConsts->JumpMaxCount, 2);
    EXPECT_FLOAT_EQ(game.SystemConsts->JumpVerticalAccel, 0.1f);
    EXPECT_FLOAT_EQ(game.SystemConsts->WallJumpHorizontalAccel, 0.1f);
    EXPECT_EQ(game.SystemConsts->SingleJumpMaxDuration, 0.5f);
    EXPECT_EQ(game.SystemConsts->DoubleJumpMaxDuration, 0.25f);
    EXPECT_EQ(game.EnvConsts->Gravity, 20.0f);
    EXPECT_EQ(game.EnvConsts->FallMaxSpeed, 10.0f);

    // The follow camera's settings are its defaults.
    std::map<std::string, float> constants;
    for (const auto& row : game.GamePlayConsts)
    {
        constants[row->Key] = row->Value;
    }
    EXPECT_EQ(constants["minimum_zoom_distance"], 20.0f);
    EXPECT_EQ(constants["maximum_zoom_distance"], 27.5f);
    EXPECT_EQ(constants["shrinking_zoom_out_speed"], 10.0f);
    EXPECT_EQ(constants["minimum_player_screen_y"], 0.55f);

    // Ranks: tiers rise and each ends where the next begins.
    ASSERT_GE(game.MmrTierData.size(), 2u);
    for (size_t i = 0; i + 1 < game.MmrTierData.size(); ++i)
    {
        EXPECT_EQ(game.MmrTierData[i]->OrdinalMax, game.MmrTierData[i + 1]->OrdinalMin);
    }

    // Rewarded-ad reward ids are read without trimming, so none may carry white space.
    for (const auto* tier :
         {&game.AdvertisementDataTier01, &game.AdvertisementDataTier02, &game.AdvertisementDataTier03})
    {
        for (const auto& [id, ad] : *tier)
        {
            for (const auto& reward : ad->RewardIds)
            {
                EXPECT_EQ(reward.find(' '), std::string::npos) << id;
            }
        }
    }

    // A runner card's content id is the runner's id, a skin's the skin's, a power-up's the item's.
    for (const auto& [id, row] : game.ContentData)
    {
        if (row->ContentType == ContentType::RunnerCard)
        {
            EXPECT_TRUE(game.Heroes.ContainsKey(id)) << id;
        }
        if (row->ContentType == ContentType::PowerUp)
        {
            EXPECT_TRUE(game.Items.ContainsKey(id)) << id;
        }
        if (row->ContentType == ContentType::RunnerSkin)
        {
            bool found = false;
            for (const auto& [hero, skins] : game.CharacterSkinData)
            {
                for (const auto& skin : *skins)
                {
                    found = found || skin->ID == id;
                }
            }
            EXPECT_TRUE(found) << id;
        }
    }
}

} // namespace
