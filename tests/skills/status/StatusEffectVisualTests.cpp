/*
 * Tests what a stun shows and triggers on a host and one client. The stun is applied to the host's
 * runner, the loopback is stepped until the client's copy follows, and then visuals, hit actions
 * and gauge refunds are compared. Who owns the stun decides whether a hit action is raised.
 */
#include "tests/skills/status/StatusEffectFixture.h"

#include "match/core/ui/hud/HitActionEvent.h"
#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine::Testing
{
namespace
{

// Listens from construction to destruction, so it must be created before the stun is applied.
class HitActions final : public Platform::EventListener<UI::HitActionEvent>
{
public:
    HitActions() { Platform::EventBus::Register<UI::HitActionEvent>(*this); }
    ~HitActions() override { Platform::EventBus::Unregister<UI::HitActionEvent>(*this); }
    void OnEvent(const UI::HitActionEvent& e) override { players.push_back(e.Player); }
    std::vector<Platform::Net::PlayerRef> players;
};

// The stun visuals shown under a runner's effect transform.
int StunVisuals(const TestAgent& agent)
{
    int shown = 0;
    const Platform::Transform* at = agent.EffectTransform();
    for (std::size_t i = 0; at != nullptr && i < at->ChildCount(); ++i)
    {
        const Platform::GameObject& child = at->GetChild(i).gameObject();
        // A visual that is inactive does not count, even if it still hangs under the transform.
        shown += child.Name() == "VP_vfx_buff_stun" && child.ActiveSelf() ? 1 : 0;
    }
    return shown;
}

TEST_F(StatusEffectPeers, AStunByAnotherRunnerShowsOnEveryPeerRefundsTheVictimAndGivesTheAttackerItsHitAction)
{
    HitActions hits;
    TestAgent& attacker = SpawnRunner(*host, host->LocalPlayer(), 2);
    CopyOn(*client, attacker);
    BuffApplication stun = Timed(kStun, 5.0f, 101);
    stun.second.OwnerId = attacker.NetworkId();
    runner->ApplyEffects({stun});
    ASSERT_GE(StepUntil([&] { return StunVisuals(*copy) == 1; }), 0);
    EXPECT_EQ(StunVisuals(*runner), 1) << "the host shows it too";
    // Both peers live in one process and share the event bus, so the list holds one entry from
    // each, both naming the attacker's player.
    EXPECT_EQ(hits.players, (std::vector<Platform::Net::PlayerRef>{host->LocalPlayer(), host->LocalPlayer()}))
        << "once per peer, for the attacker";
    ASSERT_EQ(_skills.recovered.size(), 2u);
    EXPECT_EQ(_skills.recovered[0].first, client->LocalPlayer()) << "the victim recovers gauge";

    runner->RemoveStatusEffect(kStun);
    ASSERT_GE(StepUntil([&] { return StunVisuals(*copy) == 0; }), 0);
    EXPECT_EQ(StunVisuals(*runner), 0);
}

TEST_F(StatusEffectPeers, AStunARunnerGivesItselfShowsAndRefundsWithoutAHitAction)
{
    HitActions hits;
    BuffApplication stun = Timed(kStun, 5.0f, 101);
    stun.second.OwnerId = runner->NetworkId();
    runner->ApplyEffects({stun});
    ASSERT_GE(StepUntil([&] { return StunVisuals(*copy) == 1; }), 0);
    EXPECT_TRUE(hits.players.empty());
    // The refund count is the same as for a stun by another runner; only the hit action depends on
    // the owner.
    EXPECT_EQ(_skills.recovered.size(), 2u);
}

} // namespace
} // namespace Vantrel::Engine::Testing
