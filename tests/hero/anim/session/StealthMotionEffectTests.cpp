// Motion effects of real runners spawned over the loopback: a stealthed runner shows none on a peer that does
// not control it, while its own peer still shows them; the turn hands the agent over on the state authority.

#include "data/tables/BuffData.h"
#include "hero/anim/HeroAnimatorControllerLoader.h"
#include "hero/anim/TurnStateMachineBehaviour.h"
#include "tests/hero/anim/AnimTestSupport.h"
#include "tests/hero/runner/RunnerSessionSupport.h"
#include "tests/support/match/BuffIds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace BuffIds;

using Platform::Net::GameMode;
using Platform::Net::NetworkRunner;
using Platform::Net::PlayerRef;

class StealthMotionEffectTest : public RunnerSession
{
protected:
    void SetUp() override
    {
        RunnerSession::SetUp();
        Core::VT::SetEffectPoolManager(_pools);
        host = &StartRunner(GameMode::Host, true);
        client = &StartRunner(GameMode::Client, false);
        VTHeroSpawner& spawner = SpawnSpawner(*host);
        for (NetworkRunner* peer : {host, client})
        {
            AddPlayer(peer->LocalPlayer(), 1, 101, 1);
            spawner.SpawnHero(1, 101, peer->LocalPlayer(), &SpawnPointFor(peer->LocalPlayer()));
        }
        ASSERT_GE(StepUntil([&] { return EveryPeerHas({host, client}, 2); }), 0);
        Step(10);
    }

    // The model animator of a runner's copy on a peer, switched to a driven clock and a controller whose
    // state "Run" shows one dust effect half a second into each loop.
    Platform::Animator& DrivenAnimator(NetworkRunner& peer, PlayerRef owner)
    {
        VTHeroController* runner = RunnerOf(peer, owner);
        EXPECT_NE(runner, nullptr);
        Platform::Animator* animator = runner->GetComponentInChildren<Platform::Animator>(true);
        EXPECT_NE(animator, nullptr);
        animator->SetUpdateMode(Platform::Animator::UpdateMode::Manual);
        animator->SetController(HeroAnimatorControllerLoader::Parse(
            ControllerWith("Run", R"({"type": "RunStateMachineBehaviour", "settings": {"motionEffect":
                [{"EffectRef": "dust", "ActiveTime": 0.5, "TargetTargetName": "Body"}]}})"),
            "stealth test"));
        animator->Play("Run");
        return *animator;
    }

    // Effects taken from the pool while the animator plays three loops.
    std::size_t EffectsOverThreeLoops(Platform::Animator& animator)
    {
        const std::size_t before = _pools->shown.size();
        for (int i = 0; i < 24; ++i)
        {
            animator.Update(0.125f);
        }
        return _pools->shown.size() - before;
    }

    void Stealth(PlayerRef owner)
    {
        VTHeroController& runner = *RunnerOf(*host, owner);
        const Data::BuffData* stealth = Data::DataManager::Instance().Buffs().Find(kStealth)->get();
        ObjectActionData action;
        action.OwnerId = runner.Object()->Id();
        action.TargetId = runner.Object()->Id();
        action.BuffId = stealth->ID;
        action.StartTick = host->Tick();
        action.EndTick = Platform::Net::Tick{host->Tick().Raw + 6000};
        runner.ApplyEffects({BuffApplication(stealth, action)});
        ASSERT_GE(
            StepUntil([&] { return RunnerOf(*client, owner)->HasNetworkBuff(Data::BuffType::Stealth); }), 0);
    }

    std::shared_ptr<AnimEffectPools> _pools = std::make_shared<AnimEffectPools>();
    NetworkRunner* host = nullptr;
    NetworkRunner* client = nullptr;
};

TEST_F(StealthMotionEffectTest, AStealthedRunnerShowsNoEffectsToAPeerThatDoesNotControlIt)
{
    const PlayerRef clientPlayer = client->LocalPlayer();
    Platform::Animator& onHost = DrivenAnimator(*host, clientPlayer);
    Platform::Animator& onClient = DrivenAnimator(*client, clientPlayer);
    EXPECT_EQ(EffectsOverThreeLoops(onHost), 3u) << "visible before the stealth";
    EXPECT_EQ(EffectsOverThreeLoops(onClient), 3u);

    Stealth(clientPlayer);
    EXPECT_EQ(EffectsOverThreeLoops(onHost), 0u) << "the host does not control the stealthed runner";
    EXPECT_EQ(EffectsOverThreeLoops(onClient), 3u) << "its own peer still shows them";

    // The host's own runner, stealthed, is hidden from the client and shown on the host.
    const PlayerRef hostPlayer = host->LocalPlayer();
    Platform::Animator& hostOwnOnHost = DrivenAnimator(*host, hostPlayer);
    Platform::Animator& hostOwnOnClient = DrivenAnimator(*client, hostPlayer);
    Stealth(hostPlayer);
    EXPECT_EQ(EffectsOverThreeLoops(hostOwnOnHost), 3u);
    EXPECT_EQ(EffectsOverThreeLoops(hostOwnOnClient), 0u);
}

} // namespace
} // namespace Vantrel::Engine::Testing
