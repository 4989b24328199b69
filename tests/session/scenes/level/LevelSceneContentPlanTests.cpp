#include "LevelSceneTestData.h"

#include "platform/engine/Engine.h"
#include "session/scenes/LevelSceneContentPlan.h"
#include "session/scenes/MatchSoundPlan.h"

#include <gtest/gtest.h>

#include <set>

namespace Vantrel::Engine::Testing
{
namespace
{
using Paths = std::vector<std::string>;

class LoadPlans : public ::testing::Test
{
protected:
    LoadPlans() { FillLevelSceneTables(); }

    Platform::Engine engine;
    LevelSceneContentPlan plan{Data::DataManager::Instance()};
};

struct ItemCase
{
    const char* name;
    std::vector<PlayerInfoNetworkStruct> players;
    Paths effects;
    Paths screenEffects;
    std::int32_t count;
};

class ItemEffectPlans : public LoadPlans, public ::testing::WithParamInterface<ItemCase>
{
};

TEST_P(ItemEffectPlans, ListEachItemsChainedEffectsOnceAndCountOneStepPerAsset)
{
    const ItemCase& c = GetParam();
    const std::vector<std::int32_t> items = LevelSceneContentPlan::DeckItemIds(c.players);
    const LevelSceneContentPlan::ItemEffectPaths paths = plan.ItemEffects(items);
    EXPECT_EQ(paths.EffectPaths, c.effects);
    EXPECT_EQ(paths.UIEffectPaths, c.screenEffects);
    EXPECT_EQ(plan.ItemLoadCount(items), c.count);
    EXPECT_EQ(static_cast<std::size_t>(c.count), paths.EffectPaths.size() + paths.UIEffectPaths.size());
}

INSTANTIATE_TEST_SUITE_P(
    Decks, ItemEffectPlans,
    ::testing::Values(
        // The effect, its hit effect (with its one known screen effect), its end effect, then its own
        // screen effect.
        ItemCase{"OneItem", {Participant(1, {20001})}, {"fx/A", "fx/B", "fx/C"}, {"ui/U2", "ui/U1"}, 5},
        ItemCase{"TheSameItemInTwoDecks",
                 {Participant(1, {20001, 0}), Participant(2, {0, 20001})},
                 {"fx/A", "fx/B", "fx/C"},
                 {"ui/U2", "ui/U1"},
                 5},
        // Two items sharing an address list it twice: one pool results.
        ItemCase{"TwoItemsSharingAnAddress",
                 {Participant(1, {20001, 20002})},
                 {"fx/A", "fx/B", "fx/C", "fx/A"},
                 {"ui/U2", "ui/U1"},
                 6},
        ItemCase{"AHitChainComingBackOnItself", {Participant(1, {20003})}, {"fx/D", "fx/E"}, {}, 2},
        ItemCase{"EmptySlotsAndAnEffectWithoutARecord", {Participant(1, {0, 20004})}, {}, {}, 0},
        ItemCase{"NoParticipants", {}, {}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadPlans, EveryBuffsTwoAddressesAreListedAndEachNonEmptyOneCountsTwoSteps)
{
    EXPECT_EQ(plan.BuffEffectPaths(), (Paths{"buff/X", "", "", "", "buff/Y", "buff/Z"}));
    EXPECT_EQ(plan.BuffLoadCount(), 6);
}

// Sound 13 is loaded already; 0 is never a sound.
const std::set<int> kNeedsLoading{11, 12, 14, 21, 22, 31, 41, 44, 51, 61};

struct SoundCase
{
    const char* name;
    std::vector<PlayerInfoNetworkStruct> players;
    std::vector<std::int32_t> shooters;
    std::vector<int> fetched;
    std::int32_t counted;
};

class MatchSoundPlans : public LoadPlans, public ::testing::WithParamInterface<SoundCase>
{
};

TEST_P(MatchSoundPlans, FetchEveryEffectSoundOfTheMatchAndCountThemAsTheLoadingBarDoes)
{
    const SoundCase& c = GetParam();
    const MatchSoundPlan sounds(Data::DataManager::Instance(),
                                [](int id) { return kNeedsLoading.contains(id); });
    std::vector<int> fetched;
    std::set<int> loading;
    for (const int id : sounds.FetchOrder(c.players, c.shooters))
    {
        // As the sound manager answers: a sound asked for once is loading.
        if (kNeedsLoading.contains(id) && loading.insert(id).second)
        {
            fetched.push_back(id);
        }
    }
    EXPECT_EQ(fetched, c.fetched);
    EXPECT_EQ(sounds.Count(c.players, c.shooters), c.counted);
}

INSTANTIATE_TEST_SUITE_P(
    Matches, MatchSoundPlans,
    ::testing::Values(
        // Items: start, hit, end (the idle 14 is counted, not fetched). Skill chain 100 -> 101: start, hit,
        // end, idle of each (only 100's are counted).
        SoundCase{"ItemAndSkillChain", {Participant(1, {20001})}, {}, {11, 12, 41, 44, 21, 22}, 3 + 2},
        // Four players with the same item: fetched and counted once.
        SoundCase{"FourPlayersOneItem",
                  {Participant(3, {20002}), Participant(3, {20002}), Participant(3, {20002}),
                   Participant(3, {20002})},
                  {},
                  {41},
                  2},
        // The same runner twice: its skill is counted twice, fetched once.
        SoundCase{"TwoPlayersOneRunner", {Participant(2, {}), Participant(2, {})}, {}, {31, 61}, 1 + 1},
        // Skill chain 200 -> 201 -> 200 ends when it comes back.
        SoundCase{"ASkillChainComingBack", {Participant(2, {0})}, {}, {31, 61}, 1},
        SoundCase{"LevelShooters", {}, {7, 7, 8}, {31}, 2},
        SoundCase{"WholeMatch",
                  {Participant(1, {20001}), Participant(2, {20001, 20002})},
                  {7},
                  {11, 12, 41, 44, 21, 22, 31, 61},
                  1 + 3 + 2 + 2 + 1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Engine::Testing
