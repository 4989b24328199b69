/*
 * Feeds one-row sheets built in memory through the column maps and checks the records that come
 * out. A Sheet holds header and cell pairs, Row() presents them as a sheet row, and a map's Read()
 * turns that row into a new record, while ReadInto() fills one the test supplies. The tests settle
 * what a cell means: separators, trimming, empty cells, enum spelling, vectors and numbers under
 * another locale. Failures are checked through the text of DataFormatException, which has to lead
 * back to sheet, row and column.
 */
#include "data/localization/LocalizationDataMap.h"
#include "data/tables/AdvertisementDataMap.h"
#include "data/tables/BattlePassDataMap.h"
#include "data/tables/BuffDataMap.h"
#include "data/tables/CharacterSkinDataMap.h"
#include "data/tables/EffectDataMap.h"
#include "data/tables/HeroDataMap.h"
#include "data/tables/HeroLevelDataMap.h"
#include "data/tables/LootBoxTierDataMap.h"
#include "data/tables/MissionDataMap.h"
#include "data/tables/ProductDataMap.h"
#include "data/tables/RankBasedItemsDataMap.h"
#include "data/tables/RewardDataMap.h"
#include "data/tables/SkillDestructionDataMap.h"
#include "data/tables/SkillViewStatDataMap.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace Vantrel::Engine::Data;
using Vantrel::Platform::Vector3;

namespace
{

// A one-row sheet built from (header, cell) pairs; an absent cell is empty.
class Sheet
{
public:
    // Splits the pairs into two parallel lists, so the header at index i belongs to the cell at
    // index i. Their order is the heading order that lists filled from several columns depend on.
    Sheet(std::initializer_list<std::pair<std::string, std::optional<std::string>>> cells)
    {
        for (const auto& [header, cell] : cells)
        {
            _headers.push_back(header);
            _cells.push_back(cell);
        }
    }
    // The sheet name and row number are fixed because the error test expects both in its message.
    // A temporary Sheet in Read(Sheet{...}.Row()) lives until the end of the full expression, so
    // it outlasts the read.
    SheetRow Row() const { return SheetRow("Sheet1", 2, _headers, _cells); }

private:
    std::vector<std::string> _headers;
    std::vector<std::optional<std::string>> _cells;
};

TEST(ColumnMaps, ListCellsAreSplitAtTheMapsSeparatorAndTrimmed)
{
    const Sheet sheet{
        {"level", "3"}, {"wire_boost_angle", " 10 | 20|30 "}, {"wire_acceleration_angle", "1.5"}};
    const HeroLevelData row = HeroLevelDataMap().Read(sheet.Row());
    EXPECT_EQ(row.Level, 3);
    EXPECT_EQ(row.WireBoostAngle, (std::vector<float>{10.0f, 20.0f, 30.0f}));
    EXPECT_EQ(row.WireAccelerationAngle, std::vector<float>{1.5f});

    // The separator belongs to the column, not to the map: in one mission row reward_ids splits at
    // a comma and prereq_ids at a vertical bar.
    const Sheet mission{
        {"task_id", "daily_1"}, {"reward_ids", "reward_a, reward_b"}, {"prereq_ids", "m1 | m2"}};
    const MissionData missionRow = MissionDataMap().Read(mission.Row());
    EXPECT_EQ(missionRow.RewardIds, (std::vector<std::string>{"reward_a", "reward_b"}));
    EXPECT_EQ(missionRow.PreReqIds, (std::vector<std::string>{"m1", "m2"}));

    // The ad tasks read their reward list without trimming.
    const Sheet ad{{"task_id", "ad_1"}, {"reward_ids", "reward_a, reward_b"}};
    EXPECT_EQ(AdvertisementDataMap().Read(ad.Row()).RewardIds,
              (std::vector<std::string>{"reward_a", " reward_b"}));

    // List elements may mix enum names and numbers: after trimming, 2 gives DestructionType::C.
    const Sheet destruction{{"own_type", "A"}, {"destroyed_types", "B, 2 ,D"}};
    EXPECT_EQ(SkillDestructionDataMap().Read(destruction.Row()).DestroyTypes,
              (std::vector<DestructionType>{DestructionType::B, DestructionType::C, DestructionType::D}));

    const Sheet buff{
        {"id", "4"}, {"type", "Stun"}, {"block_types", "Stumble|KnockBack"}, {"buff_stat_ids", ""}};
    const BuffData buffRow = BuffDataMap().Read(buff.Row());
    EXPECT_EQ(buffRow.Type, BuffType::Stun);
    EXPECT_EQ(buffRow.BlockTypes, (std::vector<BuffType>{BuffType::Stumble, BuffType::KnockBack}));
    // An empty cell is a list of no elements, not a list holding one empty or zero element.
    EXPECT_TRUE(buffRow.BuffStatIDs.empty());
}

TEST(ColumnMaps, EmptyCellsGiveTheMapsDefaults)
{
    const Sheet skin{
        {"hero_id", "1"}, {"id", "1001"}, {"bot_available", ""}, {"product_purchase_fail_key", ""}};
    const CharacterSkinData skinRow = CharacterSkinDataMap().Read(skin.Row());
    EXPECT_TRUE(skinRow.BotAvailable);
    EXPECT_EQ(skinRow.PurchaseFailKey, "");
    EXPECT_FALSE(CharacterSkinDataMap().Read(Sheet{{"bot_available", "FALSE"}}.Row()).BotAvailable);

    const BuffData buff = BuffDataMap().Read(Sheet{{"id", "1"}, {"buff_sound_id", std::nullopt}}.Row());
    EXPECT_EQ(buff.BuffSoundId, -1);

    const EffectData effect = EffectDataMap().Read(Sheet{{"id", "1"}}.Row());
    for (const int32_t id : {effect.StartUIEffectId, effect.HitUIEffectId, effect.EndUIEffectId,
                             effect.StartSoundId, effect.HitSoundId, effect.EndSoundId, effect.IdleSoundId})
    {
        EXPECT_EQ(id, -1);
    }
    EXPECT_EQ(effect.EndEffectId, 0);
    EXPECT_EQ(effect.HitEffectId, 0);
    EXPECT_FALSE(effect.RotateByParentVelocity);

    const RewardData reward =
        RewardDataMap().Read(Sheet{{"reward_id", "r1"}, {"content_id", ""}, {"amount", ""}}.Row());
    EXPECT_EQ(reward.ContentId, 0);
    EXPECT_EQ(reward.Amount, 1);

    const ProductData product =
        ProductDataMap().Read(Sheet{{"product_id", "p1"}, {"recommended_order", ""}}.Row());
    // Zero is a valid recommended order, so an empty cell must give -1; a default of 0 would make
    // a product without an order count as recommended.
    EXPECT_EQ(product.RecommendedOrder, -1);
    EXPECT_FALSE(product.IsRecommended());
    EXPECT_EQ(product.ProductStore, ProductStore::None);
    EXPECT_TRUE(ProductDataMap().Read(Sheet{{"recommended_order", "0"}}.Row()).IsRecommended());

    const MissionData mission =
        MissionDataMap().Read(Sheet{{"property_type", ""}, {"property_value", ""}}.Row());
    EXPECT_EQ(mission.PropertyType, MissionPropertyType::None);
    EXPECT_EQ(mission.PropertyValue, 0);

    const BattlePassData pass = BattlePassDataMap().Read(Sheet{
        {"level", ""},
        {"req_bp_step_points", ""},
        {"req_bp_total_points", ""},
        {"battle_pass_type", ""}}.Row());
    EXPECT_EQ(pass.Level, 0);
    EXPECT_EQ(pass.RequireStepPoints, 0);
    EXPECT_EQ(pass.RequireTotalPoints, 0);
    EXPECT_EQ(pass.BattlePassType, BattlePassType::Normal);
}

struct TierCase
{
    const char* Cell;
    LootBoxTier Tier;
};

class LootBoxTierCells : public ::testing::TestWithParam<TierCase>
{
};

// An unknown tier does not throw, unlike an unknown hero rarity; it becomes Common. Matching is
// exact in case, so gold_item and GoldItem both give GoldItem but Gold_Item falls through to
// Common, and the number 3 gives Legendary. TierString keeps the cell's text whatever the outcome.
TEST_P(LootBoxTierCells, ReadTheEnumThenTheNameTableElseCommon)
{
    const Sheet sheet{{"content_id", "5001"}, {"tier", GetParam().Cell}};
    const LootBoxTierData row = LootBoxTierDataMap().Read(sheet.Row());
    EXPECT_EQ(row.Tier, GetParam().Tier);
    EXPECT_EQ(row.TierString, GetParam().Cell);
}

INSTANTIATE_TEST_SUITE_P(Cases, LootBoxTierCells,
                         ::testing::Values(TierCase{"gold_item", LootBoxTier::GoldItem},
                                           TierCase{"GoldItem", LootBoxTier::GoldItem},
                                           TierCase{"silver_item", LootBoxTier::SilverItem},
                                           TierCase{"legendary", LootBoxTier::Legendary},
                                           TierCase{"3", LootBoxTier::Legendary},
                                           TierCase{"Gold_Item", LootBoxTier::Common},
                                           TierCase{"LEGENDARY", LootBoxTier::Common}));

TEST(ColumnMaps, SeveralColumnsFillOneList)
{
    // The item column is a decoy: its 99 must not reach ItemIDs, because the header lacks the text
    // item_id. The two lists may differ in length, here three ids against two percentages, since
    // the empty bonus_item_id still adds a 0.
    const Sheet sheet{{"number_of_player", "4"},   {"rank", "1"},
                      {"item_id", "10"},           {"item", "99"},
                      {"item_percentage", "70"},   {"item_id_2", "11"},
                      {"item_percentage_2", "30"}, {"bonus_item_id", std::nullopt}};
    const RankBasedItemsData row = RankBasedItemsDataMap().Read(sheet.Row());
    // Every header containing item_id, in heading order; an empty cell gives 0.
    EXPECT_EQ(row.ItemIDs, (std::vector<int32_t>{10, 11, 0}));
    EXPECT_EQ(row.ItemPercentages, (std::vector<int32_t>{70, 30}));
    EXPECT_TRUE(RankBasedItemsDataMap().ReadsColumn("bonus_item_id"));
    EXPECT_FALSE(RankBasedItemsDataMap().ReadsColumn("item"));
}

TEST(ColumnMaps, VectorCells)
{
    // Starts the field at (7, 7, 7) so that a cell the map skips can be told apart from one it
    // reads as zeros. That needs ReadInto, as Read would start from a new record.
    const auto read = [](std::optional<std::string> cell)
    {
        HeroData hero;
        hero.GalleryPosition = Vector3(7.0f, 7.0f, 7.0f);
        HeroDataMap().ReadInto(Sheet{{"gallery_position", std::move(cell)}}.Row(), hero);
        return hero.GalleryPosition;
    };
    const auto same = [](const Vector3& a, const Vector3& b)
    { return a.x == b.x && a.y == b.y && a.z == b.z; };
    EXPECT_TRUE(same(read("(1, 2, 3)"), Vector3(1.0f, 2.0f, 3.0f)));
    EXPECT_TRUE(same(read(" 1.5,-2 ,3e1 "), Vector3(1.5f, -2.0f, 30.0f)));
    EXPECT_TRUE(same(read(std::nullopt), Vector3(7.0f, 7.0f, 7.0f))); // an empty cell leaves the field
    EXPECT_TRUE(same(read("1, x, 3"), Vector3(1.0f, 0.0f, 3.0f)));    // what reads is kept
    // Too few components discard the whole vector: neither the 1 and 2 nor the earlier sevens
    // survive.
    EXPECT_TRUE(same(read("1, 2"), Vector3(0.0f, 0.0f, 0.0f)));
}

TEST(ColumnMaps, EnumsReadByExactNameOrNumber)
{
    EXPECT_EQ(HeroDataMap().Read(Sheet{{"rarity_type", "Legendary"}}.Row()).RarityType,
              RarityType::Legendary);
    EXPECT_EQ(HeroDataMap().Read(Sheet{{"rarity_type", "2"}}.Row()).RarityType, RarityType::Rare);
    EXPECT_THROW(HeroDataMap().Read(Sheet{{"rarity_type", "legendary"}}.Row()), DataFormatException);
}

TEST(ColumnMaps, AnUnreadableCellNamesSheetRowAndColumn)
{
    try
    {
        HeroDataMap().Read(Sheet{{"id", "1"}, {"order", "first"}}.Row());
        // FAIL records the failure and returns from the test; it throws nothing, so the handler
        // below sees only what the map throws.
        FAIL();
    }
    catch (const DataFormatException& error)
    {
        EXPECT_STREQ(error.what(),
                     "Sheet \"Sheet1\", row 2, column \"order\": \"first\" is not a valid 32-bit integer");
    }
    try
    {
        // The message quotes the whole cell, 10|x, and not just the element x that could not be
        // read.
        HeroLevelDataMap().Read(Sheet{{"wire_boost_angle", "10|x"}}.Row());
        FAIL();
    }
    catch (const DataFormatException& error)
    {
        EXPECT_NE(std::string(error.what())
                      .find("column \"wire_boost_angle\": \"10|x\" is not a valid list of float"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_THROW(HeroDataMap().Read(Sheet{{"playable", "yes"}}.Row()), DataFormatException);
}

TEST(ColumnMaps, NumbersReadTheSameInEveryLocale)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The name is copied because a later setlocale call may overwrite the string that previous
    // points to.
    const std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
    {
        GTEST_SKIP() << "no German locale installed";
    }
    // German writes the decimal separator as a comma, so a reader that follows the locale would
    // stop at the point and make 12 of 12.5.
    const HeroLevelData row =
        HeroLevelDataMap().Read(Sheet{{"max_hp", "12.5"}, {"wire_boost_angle", "1.5|2,5"}}.Row());
    // The locale is process-wide, so it is put back before the check to keep later tests
    // unaffected.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_FLOAT_EQ(row.MaxHp, 12.5f);
}

TEST(ColumnMaps, EveryBindingNamesASnakeCaseColumn)
{
    const auto check = [](const auto& map)
    {
        for (const std::string& column : map.ColumnNames())
        {
            // A failed ASSERT returns from the lambda only, so the maps after this one are still
            // checked.
            ASSERT_FALSE(column.empty());
            for (const char c : column)
            {
                EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') << column;
            }
        }
    };
    check(HeroDataMap());
    check(HeroLevelDataMap());
    check(EffectDataMap());
    check(ProductDataMap());
    check(LocalizationDataMap());
    // Pins the number of bound columns, so adding or dropping a binding in this map has to be
    // matched here.
    EXPECT_EQ(HeroLevelDataMap().ColumnNames().size(), 40u);
    EXPECT_EQ(LocalizationDataMap().ColumnNames(), (std::vector<std::string>{"key", "en_us", "ko_kr"}));
}

} // namespace
