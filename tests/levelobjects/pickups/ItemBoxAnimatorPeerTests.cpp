#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "tests/levelobjects/support/LevelObjectsFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using LevelObjects::ItemBox;

struct Setup
{
    const char* name;
    GameMode authority;
    int clients;
};

const Setup kSetups[] = {{"host and two clients", GameMode::Host, 2},
                         {"server and three clients", GameMode::Server, 3}};

// The item box's opening effect plays the state "On" of the controller its prefab names, on every peer as
// the hit's call reaches it, each time the box is taken (a host and two clients, a server and three, 50 ms
// delay and 5 % loss).
class ItemBoxAnimatorPeerTest : public LevelObjectsFixture, public ::testing::WithParamInterface<Setup>
{
protected:
    void SetUp() override
    {
        LevelObjectsFixture::SetUp();
        StartWithObjects(GetParam().authority, GetParam().clients, 0);
        PlaceItemBox(kBox);
        RunRace();
        for (PlayerRef player : HumanRefs())
        {
            MoveAway(player);
        }
        ASSERT_GE(StepUntil([&] { return ShownEverywhere(kBox, true); }), 0);
    }

    Platform::Animator& EffectAnimator(NetworkRunner& runner)
    {
        Platform::Transform* effect = _placed.at(&runner).at(kBox)->transform().Find("Effect");
        EXPECT_NE(effect, nullptr);
        auto* animator = effect->gameObject().GetComponent<Platform::Animator>();
        EXPECT_NE(animator, nullptr);
        EXPECT_NE(animator->Controller(), nullptr);
        return *animator;
    }

    // The peer's box is hidden, its effect shown and playing "On".
    bool OpenOn(NetworkRunner& runner)
    {
        const Platform::Animator& animator = EffectAnimator(runner);
        return !At<ItemBox>(runner, kBox).IsShown() && animator.IsActiveAndEnabled() &&
               animator.GetCurrentAnimatorStateInfo(0).IsName(ItemBox::OpenStateName);
    }

    // Takes the box with the player's runner and waits for every peer, noting the order in which they opened.
    void Take(PlayerRef player, std::vector<NetworkRunner*>& openedInOrder)
    {
        openedInOrder.clear();
        MoveOnto(player, kBox);
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          for (NetworkRunner* runner : Peers())
                          {
                              if (OpenOn(*runner) && std::find(openedInOrder.begin(), openedInOrder.end(),
                                                               runner) == openedInOrder.end())
                              {
                                  openedInOrder.push_back(runner);
                              }
                          }
                          return openedInOrder.size() == Peers().size();
                      },
                      60 * 5),
                  0);
        MoveAway(player);
    }

    static constexpr Cell kBox{2, 0};
};

TEST_P(ItemBoxAnimatorPeerTest, EachTakingPlaysTheOpeningStateOnEveryPeerTheAuthorityFirst)
{
    for (NetworkRunner* runner : Peers())
    {
        EXPECT_FALSE(EffectAnimator(*runner).IsActiveAndEnabled()) << "the effect is hidden until taken";
    }
    const std::vector<PlayerRef> players = HumanRefs();
    std::vector<NetworkRunner*> opened;
    Take(players.back(), opened);
    EXPECT_EQ(opened.front(), _server) << "a client plays it only when the call arrives";

    // Back after its interval with the effect hidden, then taken by another runner: played again.
    ASSERT_GE(StepUntil([&] { return ShownEverywhere(kBox, true); }, 600), 0);
    for (NetworkRunner* runner : Peers())
    {
        EXPECT_FALSE(EffectAnimator(*runner).IsActiveAndEnabled());
    }
    Take(players.front(), opened);
    EXPECT_EQ(opened.front(), _server);
}

INSTANTIATE_TEST_SUITE_P(Setups, ItemBoxAnimatorPeerTest, ::testing::ValuesIn(kSetups),
                         [](const auto& info)
                         {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
} // namespace Vantrel::Engine::Testing
