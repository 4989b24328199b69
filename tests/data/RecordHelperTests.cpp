/*
 * Checks the small helpers that derive names, icons, keys and tiers from data records, and that
 * the three assets survive being written and read back. Helpers that follow links to other rows or
 * texts run on a fixture that first fills the shared managers from the fixture files. Helpers that
 * depend only on their argument are tested with hand-built records and no engine. Several cases
 * use values outside the defined enums or ranges to pin the fallback results.
 */
#include "DataTestSupport.h"

#include "data/localization/LocalizationManager.h"
#include "data/tables/AccountLevelData.h"
#include "data/tables/CharacterSkinDataExtension.h"
#include "data/tables/ContentDetailData.h"
#include "data/tables/ContentType.h"
#include "data/tables/CurrencyTypeExtension.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/ItemData.h"
#include "data/tables/LootBoxTierExtension.h"
#include "data/tables/MasteryLevelData.h"
#include "data/tables/MissionData.h"
#include "data/tables/MmrTierDataExtension.h"
#include "data/tables/SkillDestructionData.h"
#include "data/tables/SkillViewStatData.h"
#include "data/tables/WelcomeAttendanceData.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Vantrel::Engine::Data;

namespace
{

class RecordHelperTest : public DataTests::EngineTest
{
protected:
    // The base SetUp comes first so that the logger is running while the assets are converted.
    // Both assets are needed: records hold keys, and their texts come from the localization table.
    void SetUp() override
    {
        EngineTest::SetUp();
        DataTests::LoadLocalization()->ConvertToData();
        DataTests::LoadGameData()->ConvertToData();
    }
    DataManager& Store() { return DataManager::Instance(); }
};

TEST_F(RecordHelperTest, TextsOfRecordsComeFromTheTextTable)
{
    const HeroData& hero = *Store().GetHero(1);
    EXPECT_EQ(hero.FullName(), "Dash");
    EXPECT_EQ(hero.Nickname(), ""); // an empty key is missing too and shows itself
    EXPECT_TRUE(hero.ShouldDisplay());
    EXPECT_FALSE(Store().GetHero(2)->ShouldDisplay());

    // An item takes its name by way of its skill, so a broken link throws here, whereas a missing
    // text would merely show its key.
    EXPECT_EQ(Store().Items()[10]->Name(), "Rocket");
    EXPECT_EQ(Store().Items()[10]->Description(), "Fires a rocket.");
    EXPECT_THROW(Store().Items()[11]->Name(), std::out_of_range); // its skill 999 does not exist

    EXPECT_EQ(CharacterSkinDataExtension::SkinTierName(*Store().GetSkin(1002, 1)), "Legendary");
    // The expected title is the key itself, which is what a text lookup gives when it finds no
    // row.
    EXPECT_EQ(Store().DailyMissionData()["daily_1"]->Title(), "mission_daily_1");
}

struct ContentTypeCase
{
    ContentType Type;
    const char* Key;
};

class ContentTypeNames : public ::testing::TestWithParam<ContentTypeCase>
{
};

// Only the key is built, with no text lookup, so a record with just its type set is enough and no
// data is loaded.
TEST_P(ContentTypeNames, UseOneKeyForResourcesAndOnePerTypeOtherwise)
{
    ContentDetailData content;
    content.ContentType = GetParam().Type;
    EXPECT_EQ(content.ContentTypeNameKey(), GetParam().Key);
}

// Gold and Gem share the resource key. The other named types put their lower-case enum name in the
// middle, so BattlePassVVIP1 gives battlepassvvip1. A value without a name, such as 99, puts in
// its number.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentTypeNames,
    ::testing::Values(ContentTypeCase{ContentType::Gold, "lootbox_reward_type_resource_name"},
                      ContentTypeCase{ContentType::Gem, "lootbox_reward_type_resource_name"},
                      ContentTypeCase{ContentType::RunnerSkin, "lootbox_reward_type_runnerskin_name"},
                      ContentTypeCase{ContentType::LootBox, "lootbox_reward_type_lootbox_name"},
                      ContentTypeCase{ContentType::BattlePassVVIP1,
                                      "lootbox_reward_type_battlepassvvip1_name"},
                      ContentTypeCase{static_cast<ContentType>(99), "lootbox_reward_type_99_name"}));

TEST_F(RecordHelperTest, ContentTypeNameIsLocalised)
{
    // Content 0 has a type name in the text table. Content 4001 has none, so its key comes back
    // unchanged.
    EXPECT_EQ(Store().ContentData()[0]->ContentTypeName(), "Resource");
    EXPECT_EQ(Store().ContentData()[4001]->ContentTypeName(), "lootbox_reward_type_runnerskin_name");
}

TEST(RecordHelpers, SmallRules)
{
    SkillViewStatData line;
    // Key and value are joined by an underscore. With an empty value the underscore goes too,
    // giving "buffs" and not "buffs_".
    line.Key = "buffs";
    line.Value = "Stun";
    EXPECT_EQ(line.StatDataKey(), "buffs_Stun");
    line.Value.clear();
    EXPECT_EQ(line.StatDataKey(), "buffs");

    // A default-constructed record must answer false for these four types, so a row that sets
    // nothing destroys nothing.
    SkillDestructionData none;
    for (const auto type : {DestructionType::A, DestructionType::B, DestructionType::C, DestructionType::D})
    {
        EXPECT_FALSE(none.GetDestructionResult(type));
    }

    CharacterSkinData skin;
    skin.RarityType = RarityType::Epic;
    EXPECT_EQ(CharacterSkinDataExtension::SkinTierNameKey(skin), "skin_ui_tier_epic");

    EXPECT_EQ(CurrencyTypeExtension::GetIconPath(CurrencyType::Gold), "IMG_ui_icon_gold_detail");
    EXPECT_EQ(CurrencyTypeExtension::GetIconPath(CurrencyType::Gem), "IMG_ui_icon_gem_detail");
    EXPECT_EQ(CurrencyTypeExtension::GetIconPath(CurrencyType::RunnerMaterial), "IMG_ui_icon_currency_Stamp");
    // Cash and the undefined value 9 have no icon and yield an empty path, so callers must be
    // ready for one.
    EXPECT_EQ(CurrencyTypeExtension::GetIconPath(CurrencyType::Cash), "");
    EXPECT_EQ(CurrencyTypeExtension::GetIconPath(static_cast<CurrencyType>(9)), "");

    // Tiers and rarities are not one to one: SilverItem shares Rare and GoldItem shares Epic. An
    // undefined tier such as 17 counts as Common.
    const std::vector<std::pair<LootBoxTier, RarityType>> rarities{
        {LootBoxTier::Common, RarityType::Common},
        {LootBoxTier::Rare, RarityType::Rare},
        {LootBoxTier::Epic, RarityType::Epic},
        {LootBoxTier::Legendary, RarityType::Legendary},
        {LootBoxTier::SilverItem, RarityType::Rare},
        {LootBoxTier::GoldItem, RarityType::Epic},
        {static_cast<LootBoxTier>(17), RarityType::Common}};
    for (const auto& [tier, rarity] : rarities)
    {
        // The tier number is added to the failure message, because one loop covers all the pairs
        // and the failing one would be hard to tell otherwise.
        EXPECT_EQ(LootBoxTierExtension::GetRarity(tier), rarity) << static_cast<int>(tier);
    }

    // Grades 1 to 5 each have a background. Anything outside that range, here 6, 0 and -2, falls
    // back to the common one and not to the nearest grade, so 6 does not give mythic.
    const std::vector<std::pair<int16_t, const char*>> grades{
        {1, "IMG_ui_mmrTier_bg_01_common"}, {2, "IMG_ui_mmrTier_bg_02_rare"},
        {3, "IMG_ui_mmrTier_bg_03_epic"},   {4, "IMG_ui_mmrTier_bg_04_legendary"},
        {5, "IMG_ui_mmrTier_bg_05_mythic"}, {6, "IMG_ui_mmrTier_bg_01_common"},
        {0, "IMG_ui_mmrTier_bg_01_common"}, {-2, "IMG_ui_mmrTier_bg_01_common"}};
    for (const auto& [grade, sprite] : grades)
    {
        MmrTierData tier;
        tier.MainTierGrade = grade;
        EXPECT_EQ(MmrTierDataExtension::GetGradeBgName(tier), sprite) << grade;
    }
}

struct RecordTierCase
{
    double Rating;
    const char* NameKey;
};

// Built on the record fixture because the one-argument GetTierData searches the tiers loaded from
// the game data.
class MmrTierLookup : public RecordHelperTest, public ::testing::WithParamInterface<RecordTierCase>
{
};

// The lower bound belongs to a tier and the upper does not: 999.99 is bronze and 1000 is silver. A
// rating below the first tier, such as -5, gets the first row. A rating that fits no range
// otherwise gets the last row, which covers 3000 and above.
TEST_P(MmrTierLookup, FindsTheTierOfARating)
{
    EXPECT_EQ(MmrTierData::GetTierData(GetParam().Rating).NameKey, GetParam().NameKey);
}

// Tiers: bronze [0, 1000), silver [1000, 2000), gold [2500, 3000).
INSTANTIATE_TEST_SUITE_P(
    Cases, MmrTierLookup,
    ::testing::Values(RecordTierCase{-5.0, "tier_bronze"}, RecordTierCase{0.0, "tier_bronze"},
                      RecordTierCase{999.99, "tier_bronze"}, RecordTierCase{1000.0, "tier_silver"},
                      RecordTierCase{2200.0, "tier_gold"}, // in a gap: the last row
                      RecordTierCase{2500.0, "tier_gold"}, RecordTierCase{3000.0, "tier_gold"},
                      RecordTierCase{1e9, "tier_gold"}));

// This overload takes the list as an argument, so no data has to be loaded. Without rows there is
// no first or last tier to fall back on, so it throws.
TEST(MmrTiers, AnEmptyListHasNoTier)
{
    EXPECT_THROW(MmrTierData::GetTierData({}, 10.0), std::out_of_range);
}

// A row's own icon path wins. Without one, a single reward lends its content's icon, and in the
// remaining cases the path is empty. A reward that cannot be found also gives an empty path and
// does not throw.
TEST_F(RecordHelperTest, RewardIconsOfProgressionRows)
{
    const auto& levels = Store().AccountLevelData();
    EXPECT_FALSE(levels[1]->HasReward());
    EXPECT_EQ(levels[1]->IconPath(), "");
    EXPECT_EQ(levels[2]->IconPath(), "IMG_ui_icon_gold"); // its one reward's content icon
    EXPECT_EQ(levels[3]->IconPath(), "");                 // two rewards and no icon of its own
    EXPECT_EQ(levels[5]->IconPath(), "");                 // its reward is missing from the reward table
    EXPECT_EQ(Store().WelcomeAttendanceData()[0]->IconPath(), "IMG_ui_icon_gold");

    // A copy is changed, so the row held by the shared store keeps its empty icon path.
    AccountLevelData own = *levels[2];
    own.RewardsIconPath = "IMG_level_2";
    EXPECT_EQ(own.IconPath(), "IMG_level_2");

    // The record is built by hand, but its reward ids are still looked up in the loaded tables, so
    // this part needs the fixture as well.
    MasteryLevelData mastery;
    mastery.RewardIds = {"reward_skin"};
    EXPECT_TRUE(mastery.HasReward());
    EXPECT_EQ(mastery.IconPath(), "IMG_skin_4001");
    mastery.RewardIds = {"reward_orphan"};
    EXPECT_EQ(mastery.IconPath(), "");
}

TEST(DataAssets, WriteAndReadBackTheSameDocument)
{
    const auto gameData = DataTests::LoadGameData();
    // Adding or removing a table changes this count and the document size checked below; both have
    // to be updated together.
    EXPECT_EQ(GameDataAsset::DataCount(), 52);
    const std::string text = gameData->Serialize(1);
    // The comparison is with the asset's own output and not with the fixture file, whose spacing
    // may differ. Both sides pass the same argument to Serialize, since the texts must match
    // exactly.
    EXPECT_EQ(GameDataAsset::Parse(text)->Serialize(1), text);
    // The document holds the tables in their stored order.
    const auto document = gameData->ToJson();
    // A document that sorted its keys would fail here, because "OtherTaskData" comes before
    // "SystemConsts" in the alphabet.
    EXPECT_EQ(document.begin().key(), "SystemConsts");
    EXPECT_EQ((--document.end()).key(), "OtherTaskData");
    EXPECT_EQ(document.size(), 52u);

    const auto animation = DataTests::LoadAnimationData();
    EXPECT_EQ(AnimationDataAsset::Parse(animation->Serialize())->Serialize(), animation->Serialize());
    const auto texts = DataTests::LoadLocalization();
    EXPECT_EQ(LocalizationDataAsset::Parse(texts->Serialize())->Serialize(), texts->Serialize());
}

} // namespace
