/*
 * Checks what the filled data store answers, including its fallbacks and the errors it logs. The
 * common fixture converts the game and animation assets into the single DataManager before each
 * test and then clears the logs. Parameter tables cover the lookups with several outcomes, with an
 * empty optional standing for no record. The later tests cover what callers may hold on to:
 * containers stay at the same address across conversions, records are shared with the asset, and a
 * battle pass range follows the table as it is when enumerated.
 */
#include "DataTestSupport.h"

#include "data/tables/AnimationData.h"
#include "data/tables/BasicUserData.h"
#include "data/tables/BattlePassSeasonRange.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/EffectUIData.h"
#include "data/tables/EnvConstData.h"
#include "data/tables/HeroData.h"
#include "data/tables/HeroLevelData.h"
#include "data/tables/ItemData.h"
#include "data/tables/ItemUpgradeData.h"
#include "data/tables/LootBoxTier.h"
#include "data/tables/LootBoxTierData.h"
#include "data/tables/MasteryLevelData.h"
#include "data/tables/MmrTierData.h"
#include "data/tables/ProductData.h"
#include "data/tables/RankBasedConstData.h"
#include "data/tables/RankBasedItemsData.h"
#include "data/tables/SkillDestructionData.h"
#include "data/tables/SystemConstData.h"
#include "definition/shop.pb.h"
#include "framework/tools/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Vantrel::Engine::Data;
using Vantrel::Platform::LogType;

namespace
{

class DataStoreLookupTest : public DataTests::EngineTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, then both conversions. The logs are cleared last, because
        // tests that compare the complete list of error lines must not see anything logged while
        // loading.
        EngineTest::SetUp();
        _gameData = DataTests::LoadGameData();
        _animationData = DataTests::LoadAnimationData();
        Store().ConvertToData(*_gameData);
        Store().ConvertToData(*_animationData);
        ClearLogs();
    }

    // The store is one instance shared by the whole process, so tests rely on the conversions in
    // SetUp to put known content into the tables.
    DataManager& Store() { return DataManager::Instance(); }

    // Kept so that tests can compare the store's pointers with the asset's own records and derive
    // altered assets from it.
    std::shared_ptr<GameDataAsset> _gameData;
    std::shared_ptr<AnimationDataAsset> _animationData;
};

struct HeroLevelCase
{
    int32_t HeroId;
    int32_t Level;
    std::optional<int32_t> ExpectedLevel; // nullopt: no record
};

class HeroLevelLookup : public DataStoreLookupTest, public ::testing::WithParamInterface<HeroLevelCase>
{
};

// The level in the answer may differ from the level asked for. Asking hero 1 for level 99 gives
// the row of level 10, so the row's own Level is compared with the expected one and its ID with
// the hero asked for.
TEST_P(HeroLevelLookup, AnswersWithItsFallbacks)
{
    const HeroLevelCase& c = GetParam();
    const HeroLevelData* row = Store().GetHeroLevelData(c.HeroId, c.Level);
    if (!c.ExpectedLevel)
    {
        EXPECT_EQ(row, nullptr);
        return;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Level, *c.ExpectedLevel);
    EXPECT_EQ(row->ID, c.HeroId);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeroLevelLookup,
                         ::testing::Values(HeroLevelCase{1, 5, 5},   // a level the hero has
                                           HeroLevelCase{1, 99, 10}, // above the top: the top level
                                           HeroLevelCase{1, 11, 10}, //
                                           HeroLevelCase{1, -5,
                                                         10}, // negative counts as 0, which hero 1 lacks
                                           HeroLevelCase{2, -5, 0},           // hero 2 has a level 0
                                           HeroLevelCase{2, 0, 0},            //
                                           HeroLevelCase{3, 1, std::nullopt}, // no level map
                                           HeroLevelCase{77, 1, std::nullopt} // unknown hero
                                           ));

// Hero 3 in the cases above has no level map and gives null. Hero 4 throws instead, because the
// fallback to the top level finds no level to take.
TEST_F(DataStoreLookupTest, HeroLevelOfAHeroWithoutLevelsFailsForAnAbsentLevel)
{
    EXPECT_THROW(Store().GetHeroLevelData(4, 1), Vantrel::Tools::InvalidOperationException);
}

struct SkillLevelCase
{
    int32_t SkillId;
    int32_t Level;
    std::optional<float> BoostSpeed; // the level object's "boost_speed", nullopt: no object
    // The complete list is compared, so an empty one requires that nothing was logged as an error.
    std::vector<std::string> Errors; // lines of the engine's error log
};

class SkillLevelLookup : public DataStoreLookupTest, public ::testing::WithParamInterface<SkillLevelCase>
{
};

// A null answer alone does not tell the cases apart: a level below 1 is silent, while an unknown
// skill or a level that is too high logs one line. The skill is checked before the level, which is
// why skill 999 logs even with level 0.
TEST_P(SkillLevelLookup, AnswersAndLogsAsSpecified)
{
    const SkillLevelCase& c = GetParam();
    const nlohmann::json* level = Store().GetSkillLevelData(c.SkillId, c.Level);
    if (c.BoostSpeed)
    {
        ASSERT_NE(level, nullptr);
        EXPECT_FLOAT_EQ(level->at("boost_speed").get<float>(), *c.BoostSpeed);
    }
    else
    {
        EXPECT_EQ(level, nullptr);
    }
    EXPECT_EQ(EngineLines(LogType::Error), c.Errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkillLevelLookup,
                         ::testing::Values(SkillLevelCase{100, 1, 3.5f, {}}, // "level": 1 (a JSON number)
                                           SkillLevelCase{100, 2, 4.0f, {}}, // "level": "2" (a JSON string)
                                           SkillLevelCase{
                                               100, 0, std::nullopt, {}}, // below 1: null without a log
                                           SkillLevelCase{100, -3, std::nullopt, {}}, //
                                           SkillLevelCase{100, 3, std::nullopt, {"Invalid skillLevel: 3"}},
                                           SkillLevelCase{999, 1, std::nullopt, {"Invalid SkillId: 999"}},
                                           SkillLevelCase{999, 0, std::nullopt, {"Invalid SkillId: 999"}}
                                           // unknown skill logs first
                                           ));

// The level objects stay JSON, so parameters that differ from skill to skill, such as a list of
// buffs or a damage value, are read by name from the object.
TEST_F(DataStoreLookupTest, SkillLevelObjectsKeepTheirParameters)
{
    const nlohmann::json* level = Store().GetSkillLevelData(100, 1);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->at("buffs").is_array());
    EXPECT_EQ(level->at("buffs")[0].at("buff_id").get<int>(), 1);
    EXPECT_EQ(Store().GetSkillLevelData(200, 1)->at("target_damage").get<int>(), 10);
}

// HeroId is the hero asked about and ExpectedHero the owner of the skin found. They differ when
// the search widens: skin 2001 asked for with hero 3 belongs to hero 2.
struct SkinCase
{
    int32_t SkinId;
    int32_t HeroId;
    std::optional<int32_t> ExpectedHero;
};

class SkinLookup : public DataStoreLookupTest, public ::testing::WithParamInterface<SkinCase>
{
};

// The wider search depends on whether the hero has skins, not on whether the skin was found. Hero
// 1 has skins, so asking it for 2001 gives null although hero 2 owns that skin.
TEST_P(SkinLookup, LooksOnlyAtTheHeroThatHasSkins)
{
    const SkinCase& c = GetParam();
    const CharacterSkinData* skin = Store().GetSkin(c.SkinId, c.HeroId);
    if (!c.ExpectedHero)
    {
        EXPECT_EQ(skin, nullptr);
        return;
    }
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->ID, c.SkinId);
    EXPECT_EQ(skin->HeroId, *c.ExpectedHero);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkinLookup,
                         ::testing::Values(SkinCase{1002, 1, 1}, // the hero's own skin
                                           SkinCase{2001, 1,
                                                    std::nullopt}, // another hero's skin: not searched
                                           SkinCase{2001, 3, 2},   // hero 3 has no skins: every hero searched
                                           SkinCase{2001, 42, 2},  //
                                           SkinCase{9999, 3, std::nullopt}, //
                                           SkinCase{9999, 1, std::nullopt}));

struct RankConstCase
{
    int32_t Rank;
    // Optional because 0.0 is a real value: rank 1 has a row with that distance, while rank 0 must
    // give no row.
    std::optional<float> LimitDistance;
};

class RankConstLookup : public DataStoreLookupTest, public ::testing::WithParamInterface<RankConstCase>
{
};

TEST_P(RankConstLookup, IsNoneBelowRankOne)
{
    const RankConstCase& c = GetParam();
    const RankBasedConstData* row = Store().GetRankBasedConst(c.Rank);
    if (!c.LimitDistance)
    {
        EXPECT_EQ(row, nullptr);
        return;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Rank, c.Rank);
    EXPECT_FLOAT_EQ(row->LimitDistance, *c.LimitDistance);
}

// The table holds a row for rank 0, which the lookup never returns.
INSTANTIATE_TEST_SUITE_P(Cases, RankConstLookup,
                         ::testing::Values(RankConstCase{0, std::nullopt}, RankConstCase{-1, std::nullopt},
                                           RankConstCase{1, 0.0f}, RankConstCase{2, 3.0f},
                                           RankConstCase{3, std::nullopt}));

struct ExpSpanCase
{
    const char* Name;
    int32_t HeroId; // 0: account levels
    int32_t Level;
    float Span;
};

void PrintTo(const ExpSpanCase& c, std::ostream* out)
{
    *out << c.Name;
}

class ExpSpanLookup : public DataStoreLookupTest, public ::testing::WithParamInterface<ExpSpanCase>
{
};

// The span is the next level's experience minus the level's own, so account level 2 gives 250 -
// 100 = 150. Without a next row the result is 0; without an own row it counts as 0, so level 4
// gives 500 - 0 = 500. The largest 32-bit level has no number after it and must give 0 too.
TEST_P(ExpSpanLookup, IsTheDistanceToTheNextLevel)
{
    const ExpSpanCase& c = GetParam();
    // Hero id 0 is only this table's mark for account levels and is not passed to the store.
    const float span = c.HeroId == 0 ? Store().GetRequiredExpOfAccountLevelSection(c.Level)
                                     : Store().GetRequiredExpOfMasteryLevelSection(c.HeroId, c.Level);
    EXPECT_FLOAT_EQ(span, c.Span) << c.Name;
}

// Account levels hold 0, 100, 250 and (level 5) 500 exp; mastery levels of hero 1 hold 0, 40 and 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpSpanLookup,
    ::testing::Values(ExpSpanCase{"account first", 0, 1, 100.0f}, ExpSpanCase{"account second", 0, 2, 150.0f},
                      ExpSpanCase{"next row missing", 0, 3, 0.0f},
                      ExpSpanCase{"own row missing, next 500", 0, 4, 500.0f},
                      ExpSpanCase{"highest account level", 0, 5, 0.0f}, ExpSpanCase{"no rows", 0, 100, 0.0f},
                      ExpSpanCase{"largest level number", 0, 2147483647, 0.0f},
                      ExpSpanCase{"mastery first", 1, 1, 40.0f}, ExpSpanCase{"mastery second", 1, 2, 60.0f},
                      ExpSpanCase{"highest mastery level", 1, 3, 0.0f},
                      ExpSpanCase{"hero without mastery", 2, 1, 0.0f}));

TEST_F(DataStoreLookupTest, SimpleLookupsAndTheirDefaults)
{
    EXPECT_FLOAT_EQ(Store().GetGamePlayConsts("wire_length", 0.0f), 12.5f);
    EXPECT_FLOAT_EQ(Store().GetGamePlayConsts("dead_zone_start_time", 0.0f), 3.0f);
    // The second argument is returned only for a missing key. The calls above pass 0, which
    // differs from the stored values, so a lookup that missed would be noticed.
    EXPECT_FLOAT_EQ(Store().GetGamePlayConsts("missing_key", 7.25f), 7.25f);
    EXPECT_EQ(Store().GameConfigData().At("max_party_size"), "4");

    ASSERT_NE(Store().GetHero(2), nullptr);
    EXPECT_EQ(Store().GetHero(2)->RarityType, RarityType::Epic);
    EXPECT_EQ(Store().GetHero(5), nullptr);
    EXPECT_FLOAT_EQ(Store().GetHero(1)->GalleryPosition.z, -2.0f);

    // Items are found by id, as the asset's own records; an unknown id gives null.
    ASSERT_NE(Store().GetItem(10), nullptr);
    // Comparing addresses shows that the store hands out the asset's record and not a copy of it.
    EXPECT_EQ(Store().GetItem(10), _gameData->Items[10].get());
    EXPECT_EQ(Store().GetItem(10)->SkillID, 101);
    ASSERT_NE(Store().GetItem(11), nullptr);
    // Item 11 refers to skill 999, for which the skill level lookup reports an invalid id; finding
    // an item does not depend on its skill being known.
    EXPECT_EQ(Store().GetItem(11)->SkillID, 999);
    EXPECT_EQ(Store().GetItem(12), nullptr);
    EXPECT_EQ(Store().GetItem(0), nullptr);

    ASSERT_NE(Store().GetMasteryLevelData(1, 2), nullptr);
    EXPECT_EQ(Store().GetMasteryLevelData(1, 2)->RequiredExp, 40);
    EXPECT_EQ(Store().GetMasteryLevelData(1, 4), nullptr);
    EXPECT_EQ(Store().GetMasteryLevelData(2, 1), nullptr);

    ASSERT_NE(Store().SystemConsts(), nullptr);
    EXPECT_EQ(Store().SystemConsts()->JumpMaxCount, 2);
    EXPECT_FLOAT_EQ(Store().EnvConsts()->Gravity, -30.5f);
    ASSERT_NE(Store().BasicUserData(), nullptr);
    EXPECT_EQ(Store().BasicUserData()->EquippedDeckItemIds, std::vector<int32_t>{10});

    // A missing key of a table read directly is a missing-key error.
    EXPECT_THROW(Store().Heroes()[99], std::out_of_range);
    // The difference from GetGamePlayConsts is deliberate to the caller: At on the table has no
    // default to return, so an absent key throws.
    EXPECT_THROW(Store().GamePlayConsts().At("joystick_slide_y"), std::out_of_range);
}

TEST_F(DataStoreLookupTest, TablesKeepTheAssetOrderAndSources)
{
    std::vector<int32_t> heroIds;
    for (const auto& hero : Store().AllHeroes())
    {
        heroIds.push_back(hero->ID);
    }
    EXPECT_EQ(heroIds, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Store().AllHeroes().size(), 3u);

    // The three advertisement tiers merge into one table, tier by tier.
    EXPECT_EQ(Store().AdvertisementData().Keys(), (std::vector<std::string>{"ad_1", "ad_2", "ad_3"}));
    // The loot-box tiers come from the asset table LootBoxData.
    ASSERT_TRUE(Store().LootBoxTierData().ContainsKey(5001));
    // The assertion before this line matters, since reading a key that is absent would throw and
    // end the test without a useful message.
    EXPECT_EQ(Store().LootBoxTierData()[5001]->Tier, LootBoxTier::GoldItem);
    // The tier list keeps its order.
    ASSERT_EQ(Store().MmrTierData().size(), 3u);
    EXPECT_EQ(Store().MmrTierData()[2]->NameKey, "tier_gold");

    // The skin index covers every hero's skins.
    EXPECT_EQ(Store().SkinData().Keys(), (std::vector<int32_t>{1001, 1002, 2001}));
    // SkinIds leads from a skin to its hero, here from 2001 to hero 2, whereas SkinData leads from
    // a skin to its record.
    EXPECT_EQ(Store().SkinIds().At(2001), 2);

    // The store shares the asset's records.
    EXPECT_EQ(Store().GetHero(1), _gameData->Heroes[1].get());
    EXPECT_EQ(Store().HeroesLevelData()[1].get(), _gameData->HeroesLevelData[1].get());

    // The nested tables.
    EXPECT_EQ(Store().RankBasedItems()[4]->operator[](1)->ItemPercentages, (std::vector<int32_t>{70, 30}));
    // The outer tables hold pointers to inner tables, so the second index goes through the
    // pointer: rarity first, then the upgrade level.
    EXPECT_EQ(Store().ItemUpgradeData()[RarityType::Common]->operator[](2)->GoldCost, 100);
    EXPECT_TRUE(Store().SkillDestructionData()[DestructionType::A]->GetDestructionResult(DestructionType::C));
}

TEST_F(DataStoreLookupTest, BattlePassRowsOfASeasonFollowTheLiveTable)
{
    // Walks the range anew on each call, which lets the test enumerate the same range before and
    // after a conversion.
    const auto names = [](const BattlePassSeasonRange& rows)
    {
        std::vector<std::string> ids;
        for (const BattlePassData& row : rows)
        {
            ids.push_back(row.TaskId);
        }
        return ids;
    };
    // The range is kept for the end of the test. It must look into the store's table when
    // enumerated; had it copied its rows here, the later conversion would not show in it.
    const BattlePassSeasonRange season1 = Store().GetBattlePassDataWithSeasonId("S1");
    EXPECT_EQ(names(season1), (std::vector<std::string>{"bp_s1_1", "bp_s1_2"}));
    EXPECT_TRUE(names(Store().GetBattlePassDataWithSeasonId("s1")).empty()); // ordinal comparison
    EXPECT_TRUE(names(Store().GetBattlePassDataCurrentSeasons()).empty());   // no account season known

    std::string season = "S2";
    // The provider captures the variable by reference, so assigning S1 below changes what the next
    // call for the current season returns without setting a provider again.
    Store().SetCurrentSeasonIdProvider([&season] { return season; });
    EXPECT_EQ(names(Store().GetBattlePassDataCurrentSeasons()), (std::vector<std::string>{"bp_s2_1"}));
    season = "S1";
    EXPECT_EQ(names(Store().GetBattlePassDataCurrentSeasons()),
              (std::vector<std::string>{"bp_s1_1", "bp_s1_2"}));

    // The same sequence, enumerated after a conversion that changed the table, sees the new rows.
    auto changed = std::make_shared<GameDataAsset>(*_gameData);
    auto extra = std::make_shared<BattlePassData>();
    extra->TaskId = "bp_s1_3";
    extra->SeasonId = "S1";
    changed->BattlePassData.Add(extra->TaskId, extra);
    Store().ConvertToData(*changed);
    EXPECT_EQ(names(season1), (std::vector<std::string>{"bp_s1_1", "bp_s1_2", "bp_s1_3"}));
}

TEST_F(DataStoreLookupTest, ConvertingAgainRefillsTheSameContainers)
{
    // Remembers the addresses of the containers, not their contents. Code that holds such a
    // reference stays valid only if a conversion refills the container in place.
    const auto* heroes = &Store().Heroes();
    const auto* levels = &Store().HeroesLevelData();
    const auto* skills = &Store().SkillsLevelData();
    const auto* tiers = &Store().MmrTierData();
    const auto* skins = &Store().SkinData();
    const auto* skinKept = Store().GetSkin(1001, 1);
    // The number is copied now because the heroes pointer refers to the live table and would show
    // the count after the conversion.
    const int32_t heroCount = Store().Heroes().Count();

    Store().ConvertToData(*_gameData);

    EXPECT_EQ(&Store().Heroes(), heroes);
    EXPECT_EQ(&Store().HeroesLevelData(), levels);
    EXPECT_EQ(&Store().SkillsLevelData(), skills);
    EXPECT_EQ(&Store().MmrTierData(), tiers);
    EXPECT_EQ(&Store().SkinData(), skins);
    EXPECT_EQ(heroes->Count(), heroCount);
    EXPECT_EQ(Store().GetSkin(1001, 1), skinKept);
    // Three and not six: the old rows are gone before the tiers are merged again, or the repeated
    // keys would collide.
    EXPECT_EQ(Store().AdvertisementData().Count(), 3);
    EXPECT_EQ(Store().GetSkillLevelData(100, 2)->at("boost_speed").get<float>(), 4.0f);

    // A second, smaller asset replaces the content of the kept containers.
    GameDataAsset smaller = *_gameData;
    smaller.Heroes.Remove(3);
    Store().ConvertToData(smaller);
    // Read through the pointer taken before either conversion, so the kept container has to show
    // the smaller content, down from three heroes to two.
    EXPECT_EQ(heroes->Count(), 2);
    EXPECT_FALSE(heroes->ContainsKey(3));
}

TEST_F(DataStoreLookupTest, ShopLayoutIsKeptAcrossConversions)
{
    // No conversion sets the layout, so it is null until SetShopLayout is called. The conversion
    // that follows must leave that same pointer in place.
    EXPECT_EQ(Store().ShopLayout(), nullptr);
    auto message = std::make_shared<::frontend::Layout>();
    message->add_components()->set_category("gold");
    std::shared_ptr<const ::frontend::Layout> layout = message;
    Store().SetShopLayout(layout);
    Store().ConvertToData(*_gameData);
    EXPECT_EQ(Store().ShopLayout(), layout);
}

TEST_F(DataStoreLookupTest, ProductsCanBeReplacedByTheCatalogue)
{
    const auto* products = &Store().Products();
    auto offer = std::make_shared<ProductData>();
    offer->ProductId = "gem_pack_1";
    offer->TotalLimitCount = 5;
    // The catalogue replaces the whole table instead of merging into it: afterwards gem_pack_1 is
    // the only key, while the container keeps its address.
    Store().ReplaceProducts({{offer->ProductId, offer}});
    EXPECT_EQ(&Store().Products(), products);
    EXPECT_EQ(products->Keys(), std::vector<std::string>{"gem_pack_1"});

    // A repeated id leaves the table as it was.
    EXPECT_THROW(Store().ReplaceProducts({{"a", offer}, {"a", offer}}), DuplicateKeyException);
    EXPECT_EQ(products->Keys(), std::vector<std::string>{"gem_pack_1"});
}

TEST_F(DataStoreLookupTest, AnimationTablesConvert)
{
    ASSERT_TRUE(Store().EffectData().ContainsKey(4));
    EXPECT_EQ(Store().EffectData()[1]->EffectPath, "fx/one");
    EXPECT_EQ(Store().EffectUIData()[1]->Path, "ui/flash");
    EXPECT_EQ(Store().AnimationData().Keys(), (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(Store().AnimationData()[8]->EffectIDs, std::vector<int32_t>{3});

    std::vector<int32_t> found;
    // This query goes to the asset, not to the store. The unknown id 99 is passed over without an
    // error.
    for (const auto& effect : _animationData->GetEffectData({4, 2, 99}))
    {
        found.push_back(effect->ID);
    }
    EXPECT_EQ(found, (std::vector<int32_t>{2, 4})); // table order, not the order asked
}

// The walk goes depth first, an effect before its followers and the hit effect before the end
// effect. Effect 1 therefore gives 1, then 2 with its 4, then 3 with its 4. Only a return to an
// effect on the current path is cut, which is why 4 may appear twice while the loop from 6 back to
// 5 stops.
TEST_F(DataStoreLookupTest, EffectChainsAreFollowedWithoutLooping)
{
    const auto chain = [this](int32_t id)
    {
        std::vector<int32_t> ids;
        Store().ForEachEffectInChain(id, [&ids](const EffectData& effect) { ids.push_back(effect.ID); });
        return ids;
    };
    // 1 hits 2 and ends in 3; 2 ends in 4 and 3 hits 4: 4 is reached on both branches.
    EXPECT_EQ(chain(1), (std::vector<int32_t>{1, 2, 4, 3, 4}));
    EXPECT_EQ(chain(4), std::vector<int32_t>{4});
    // Id 0 stands for no effect and an unknown id such as 99 is treated alike: the callback is not
    // called.
    EXPECT_TRUE(chain(0).empty());
    EXPECT_TRUE(chain(99).empty());
    // 5 hits 6, which ends in 5 again: the cycle is cut and logged once.
    EXPECT_EQ(chain(5), (std::vector<int32_t>{5, 6}));
    // The count spans the whole test, so reaching effect 4 twice and asking for ids 0 and 99 must
    // not have logged a warning.
    EXPECT_EQ(LoggerMessages(Vantrel::Core::eLogType::Warning).size(), 1u);
}

} // namespace
