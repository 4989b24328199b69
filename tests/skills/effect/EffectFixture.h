/*
 * Sets up what the effect tests share: a host, a joined client, two agents and a replaceable team
 * manager. The set-up runs in a fixed order, since the client joins a host that has already
 * stepped and the agents are spawned for players who must exist by then. Tests then spawn effects
 * on the host through one helper and look at the results on either peer.
 */
#pragma once

#include "data/tables/GameDataAsset.h"
#include "framework/core/ITeamManager.h"
#include "match/core/ui/hud/WorldEffectTextUIEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/toolkit/EventBus.h"
#include "skills/effect/VTNetworkEffect.h"
#include "tests/hero/agent/AgentTestSupport.h"
#include "tests/skills/effect/TestEffect.h"
#include "tests/skills/effect/TestEffectRows.h"
#include "tests/skills/effect/WorldTexts.h"

#include <memory>

namespace Vantrel::Engine::Testing
{

// One flag answers for every pair of players. It starts false, so all are enemies until a test
// sets it.
class FriendlyTeams final : public Core::ITeamManager
{
public:
    bool friendly = false;
    bool NewTeam(const Platform::Net::PlayerRef&) override { return true; }
    bool LeaveTeam(const Platform::Net::PlayerRef&) override { return true; }
    bool IsFriendly(const Platform::Net::PlayerRef&, const Platform::Net::NetworkId&,
                    const Platform::Net::PlayerRef&) override
    {
        return friendly;
    }
    int GetTeamOrder(const Platform::Net::PlayerRef&) override { return 0; }
};

// A host and a client with real runners, each taking its instances from a pool of its own as in a match; the
// effect tests' rows (TestEffectRows) added to the content set's effects.
class EffectPeers : public AgentPeers
{
protected:
    static constexpr int kRow = TestEffectRows::Row;
    static constexpr int kAttachedRow = TestEffectRows::AttachedRow;

    // Set in the constructor, so it already holds when SetUp starts the peers.
    EffectPeers() { _poolInstances = true; }

    void SetUp() override
    {
        AgentPeers::SetUp();
        TestEffectRows::Add();
        // The team manager is held statically, outside the fixture, so TearDown has to take it out
        // again or it would remain for the next test.
        Core::VT::SetTeamManager(std::static_pointer_cast<Core::ITeamManager>(teams));
        _effectTemplate = &MakeTemplate<TestEffect>("Effect");
        host = &StartPeer(GameMode::Host);
        Step();
        client = &JoinClient();
        // The runner belongs to the client's player although the host spawns it, and copy is the
        // same agent as the client sees it. The victim belongs to the host's player, so effect
        // owner and target are different players.
        runner = &SpawnRunner(*host, client->LocalPlayer());
        copy = &CopyOn(*client, *runner);
        victim = &SpawnRunner(*host, host->LocalPlayer(), 2);
    }
    void TearDown() override
    {
        Core::VT::SetTeamManager(std::shared_ptr<Core::ITeamManager>());
        AgentPeers::TearDown();
    }

    // The runner's effect of the row placed against the runner, spawned by the host.
    TestEffect& SpawnEffect(int row, int skillLevel = 1, bool activated = true)
    {
        const Platform::Transform* root = &runner->transform();
        NetworkObject* object =
            host->Spawn(*_effectTemplate, std::nullopt, std::nullopt, runner->PlayerRef(),
                        [=](NetworkRunner&, NetworkObject& o)
                        {
                            // The data is filled in by the spawn callback rather than after Spawn
                            // returns. The activated flag is written on each spawn because a
                            // pooled instance may still carry the value of its last use.
                            auto& effect = *o.GetComponent<TestEffect>();
                            effect.activated = activated;
                            effect.SetData(root, row, 0, skillLevel, nullptr, std::nullopt);
                        });
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<TestEffect>();
    }
    static int TicksOf(const NetworkRunner& runner, float seconds)
    {
        // Rounds up to whole ticks. The small deduction keeps float error from adding one:
        // 36.00001 gives 36, while 36.5 still gives 37.
        return static_cast<int>(std::ceil(seconds / runner.DeltaTime() - 1e-4));
    }

    std::shared_ptr<FriendlyTeams> teams = std::make_shared<FriendlyTeams>();
    NetworkRunner* host = nullptr;
    NetworkRunner* client = nullptr;
    TestAgent* runner = nullptr;
    TestAgent* copy = nullptr;
    TestAgent* victim = nullptr;

private:
    NetworkObject* _effectTemplate = nullptr;
};

} // namespace Vantrel::Engine::Testing
