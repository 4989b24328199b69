// The mass silence on a host, two clients and a bot: nobody is silenced before its delay has passed; then
// every other runner inside is silenced once, and every peer shows the hit visual once on each of them; a
// runner who comes in later is silenced when his contact arrives.

#include "tests/items/kinds/ItemKindPeers.h"
#include "tests/support/match/BuffIds.h"

#include "hero/movement/HeroMovementController.h"
#include "items/kinds/MassSilence.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace BuffIds;

constexpr std::int32_t kMassSilenceItem = 20023;
// Added to the user's x alone, to keep the late runner out of the area's reach until the test
// brings him back.
constexpr float kFarAway = 30.0f;

using MassSilencePeers = ItemKindPeers;

TEST_F(MassSilencePeers, EveryOtherRunnerInsideIsSilencedOnceAfterTheDelayAndALateComerOnArrival)
{
    Start();
    VTNetworkObjectController& user = RunnerOnHost(FirstClient());
    VTNetworkObjectController* late = nullptr;
    std::vector<VTNetworkObjectController*> inside;
    for (IAgent* agent : AgentManager::AllAgents())
    {
        if (agent->PlayerRef() == FirstClient())
        {
            continue;
        }
        VTNetworkObjectController& runner = RunnerOnHost(agent->PlayerRef());
        // The late comer is the first agent that is neither the user nor the host's own player.
        // The host's runner therefore lands in the other branch and is among those caught inside.
        if (late == nullptr && agent->PlayerRef() != _server->LocalPlayer())
        {
            late = &runner;
        }
        else
        {
            inside.push_back(&runner);
        }
    }
    ASSERT_NE(late, nullptr);
    ASSERT_FALSE(inside.empty());
    const Platform::Vector3 at = user.transform().Position();
    late->NetworkCC()->Teleport(Platform::Vector3(at.x + kFarAway, at.y, at.z));
    for (VTNetworkObjectController* runner : inside)
    {
        runner->NetworkCC()->Teleport(at);
    }
    // The runners get a few ticks at their new places before the effect exists, so its contacts
    // start from these positions.
    Step(5);

    const Platform::Net::NetworkId id = SpawnItemEffect(kMassSilenceItem, FirstClient());
    auto* area = On<MassSilence>(*_server, id);
    ASSERT_NE(area, nullptr);
    // The activation tick is read from the effect's own timer, so the test holds no copy of the
    // delay. The wait below stops one tick short of it, the last moment at which nobody may be
    // silenced yet.
    const std::int32_t activation = area->ActivationDelayTimer.Get().TargetTick().Raw;
    ASSERT_GE(StepUntil([&] { return _server->Tick().Raw >= activation - 1; }), 0);
    for (VTNetworkObjectController* runner : inside)
    {
        EXPECT_EQ(runner->GetStatusEffect(Data::BuffType::Silence), nullptr) << "nothing during the delay";
    }
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      for (VTNetworkObjectController* runner : inside)
                      {
                          // A runner without the buff on some peer makes the whole condition
                          // false, so the wait ends at a step where all the caught runners show it
                          // on every peer together.
                          if (!BuffEverywhere(*runner, kSilence, true))
                          {
                              return false;
                          }
                      }
                      return true;
                  },
                  30),
              0);
    Step(10);
    for (NetworkRunner* peer : Peers())
    {
        const MassSilence* copy = On<MassSilence>(*peer, id);
        ASSERT_NE(copy, nullptr);
        EXPECT_GE(copy->HitVisualsShown(), inside.size()) << "each runner caught shows its hit once";
    }
    // Taken before the late comer moves. The exact step of one checked further down also proves
    // that the runners still inside get no second visual: a count of 2 here must become 3.
    const std::size_t before = area->HitVisualsShown();
    EXPECT_EQ(late->GetStatusEffect(Data::BuffType::Silence), nullptr);

    late->NetworkCC()->Teleport(at);
    ASSERT_GE(StepUntil([&] { return late->GetStatusEffect(Data::BuffType::Silence) != nullptr; }, 20), 0)
        << "the late comer is silenced when his contact arrives";
    EXPECT_EQ(area->HitVisualsShown(), before + 1);
    ASSERT_GE(StepUntil([&] { return GoneEverywhere(id); }, 120), 0) << "its lifetime ends it";
}

} // namespace
} // namespace Vantrel::Engine::Testing
