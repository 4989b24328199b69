// The time attack's respawn effect on a client of a match of the shipped runners: it waits at the death
// place while the player has no runner, flies to where the new runner stands and stays there before going
// back to its pool; an effect whose player has left is put away at once.

#include "tests/support/match/MatchFixture.h"

#include "match/core/hero/IAgent.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/net/RunnerScope.h"
#include "ui/hud/RespawnEffectComponent.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

class RespawnEffectMatch : public MatchFixture
{
protected:
    // The shipped effect, set up on the client's peer as the despawn of its dead runner sets it up.
    UI::RespawnEffectComponent& TakeEffect(PlayerRef player, const Platform::Vector3& deathPlace)
    {
        const Platform::Net::RunnerScope scope(*_clients.front());
        Platform::GameObject* effect = Platform::PrefabRegistry::Instantiate("VP_vfx_time_attack_respawn");
        EXPECT_NE(effect, nullptr);
        auto* respawn = effect->GetComponent<UI::RespawnEffectComponent>();
        EXPECT_NE(respawn, nullptr);
        effect->SetActive(false);
        respawn->Setup(player, deathPlace);
        effect->SetActive(true);
        return *respawn;
    }

    Platform::Vector3 RunnerPosition(PlayerRef player)
    {
        const Platform::Net::RunnerScope scope(*_clients.front());
        const IAgent* agent = AgentManager::Get(player);
        return agent != nullptr ? agent->AgentTransform().Position() : Platform::Vector3();
    }
};

TEST_F(RespawnEffectMatch, WaitsForTheNewRunnerThenFliesToItAndGoesBackToItsPool)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::TimeAttack);
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    const PlayerRef player = _clients.front()->LocalPlayer();
    const Platform::Vector3 deathPlace = RunnerPosition(player) + Platform::Vector3(30.0f, -12.0f, 0.0f);
    Kill(player);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      const Platform::Net::RunnerScope scope(*_clients.front());
                      return AgentManager::Get(player) == nullptr;
                  }),
              0)
        << "the dead runner leaves the client's registry";
    UI::RespawnEffectComponent& effect = TakeEffect(player, deathPlace);
    Step(2);
    EXPECT_EQ(effect.transform().Position(), deathPlace) << "no runner yet: it waits where the runner died";
    ASSERT_GE(StepUntil([&] { return effect.IsFollowing() || !effect.gameObject().ActiveSelf(); }), 0);
    ASSERT_TRUE(effect.gameObject().ActiveSelf()) << "the player's new runner is registered on its peer";
    const Platform::Vector3 target = effect.Target();
    EXPECT_LT((target - RunnerPosition(player)).Magnitude(), 0.5f) << "the new runner's place";
    Step(5);
    const float between = (effect.transform().Position() - deathPlace).Magnitude();
    EXPECT_GT(between, 0.1f) << "on its way";
    EXPECT_LT(between, (target - deathPlace).Magnitude());
    ASSERT_GE(StepUntil([&] { return (effect.transform().Position() - target).Magnitude() < 1e-3f; }), 0);
    EXPECT_TRUE(effect.gameObject().ActiveSelf()) << "it stays a while at the runner";
    ASSERT_GE(StepUntil([&] { return !effect.gameObject().ActiveSelf(); }), 0);
    EXPECT_FALSE(effect.IsFollowing());
}

TEST_F(RespawnEffectMatch, AnEffectWhosePlayerHasLeftIsPutAwayAtOnce)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::TimeAttack);
    LoadAndStart();
    UI::RespawnEffectComponent& effect = TakeEffect(PlayerRef::FromPlayerId(9), Platform::Vector3(1, 2, 3));
    Step(2);
    EXPECT_FALSE(effect.gameObject().ActiveSelf());
}

} // namespace
} // namespace Vantrel::Engine::Testing
