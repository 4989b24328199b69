// Status effects in a match of the shipped runners over a delayed and lossy loopback (a host, two clients and
// a bot): a buff applied on the host is mirrored into every client's networked table with its visual, and its
// removal takes both away again; a live buff keeps off what it blocks on every peer; a hit by another runner
// gives the attacker its hit action once per peer; a peer without state authority applies nothing.

#include "tests/support/match/BuffIds.h"
#include "tests/support/match/MatchFixture.h"

#include "data/tables/BuffData.h"
#include "match/core/ui/hud/HitActionEvent.h"
#include "skills/effects/EffectPoolManager.h"
#include "skills/status/StatusEffectRegistry.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace BuffIds;

// Records the player named by each hit action while it lives. All peers run in this process and
// share one bus, so the list's length tells how many times the event was raised across the whole
// match.
class HitActions final : public Platform::EventListener<UI::HitActionEvent>
{
public:
    HitActions() { Platform::EventBus::Register<UI::HitActionEvent>(*this); }
    ~HitActions() override { Platform::EventBus::Unregister<UI::HitActionEvent>(*this); }
    void OnEvent(const UI::HitActionEvent& e) override { players.push_back(e.Player); }
    std::vector<Platform::Net::PlayerRef> players;
};

// Sets up the match and offers checks that look at every peer at once. A test calls Start, fetches
// the host's runner, applies buffs there and then steps until a check over all peers holds.
class MatchStatusEffects : public MatchFixture
{
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        // The registry is held globally by pointer while the object is a member of this fixture,
        // so TearDown has to clear the pointer before the member dies.
        StatusEffect::IStatusEffectRegistry::SetInstance(&_kinds);
        EffectPoolManager& pools = EffectPoolManager::Instance();
        Core::VT::SetEffectPoolManager(static_cast<Core::IEffectPoolManager*>(&pools));
        Platform::GameObject& stunVisual = Platform::GameObject::Create("StunVisual");
        // The pool manager is reached through one process-wide instance, so the copies of a
        // stunned runner on all peers take their visuals from this one pool.
        pools.MakePool("VP_vfx_buff_stun", &stunVisual, 4);
    }
    // A host, two clients and a bot, over a link of 50 ms each way with the given loss.
    void Start(double loss)
    {
        StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main, {0.05, 0.0, loss});
        SpawnAllRunners();
    }
    void TearDown() override
    {
        StatusEffect::IStatusEffectRegistry::SetInstance(nullptr);
        MatchFixture::TearDown();
    }

    // The host's runner of the first client's player (or of the player given).
    VTHeroController& VictimOnHost() { return RunnerOnHost(_clients.front()->LocalPlayer()); }
    // Steps the match until the host has a runner for the player, so a call also moves time on. It
    // returns as soon as the host has it, which can be before any client has a copy.
    VTHeroController& RunnerOnHost(PlayerRef victim)
    {
        VTHeroController* found = nullptr;
        EXPECT_GE(StepUntil(
                      [&]
                      {
                          for (VTHeroController* r : Platform::Object::FindObjectsOfType<VTHeroController>())
                          {
                              // The search finds the controllers of every peer in the process. The
                              // same player's runner exists once per peer, so the one belonging to
                              // the server has to be picked out.
                              if (r->Runner() == _server && r->PlayerRef() == victim)
                              {
                                  found = r;
                              }
                          }
                          return found != nullptr;
                      }),
                  0);
        return *found;
    }
    // Tells whether every peer has a copy of the runner. Waiting for this before applying a buff
    // makes the test cover a change to existing copies rather than copies that arrive with the
    // buff.
    bool CopiesEverywhere(const VTHeroController& onHost)
    {
        for (NetworkRunner* peer : Peers())
        {
            if (On<VTHeroController>(*peer, onHost.NetworkId()) == nullptr)
            {
                return false;
            }
        }
        return true;
    }
    // On every peer the runner's copy holds the buff in its networked table (or none holds it).
    bool HeldEverywhere(const VTHeroController& onHost, std::int32_t buffId, bool held)
    {
        for (NetworkRunner* peer : Peers())
        {
            const VTHeroController* copy = On<VTHeroController>(*peer, onHost.NetworkId());
            // A missing copy fails the check for either value of held, so "none holds it" cannot
            // pass just because a runner has not arrived yet.
            if (copy == nullptr || copy->_networkStatusEffects.ContainsKey(buffId) != held)
            {
                return false;
            }
        }
        return true;
    }
    BuffApplication Stun(const VTHeroController& target, float seconds) const
    {
        return Timed(target, kStun, seconds);
    }
    // Builds an application that starts at the server's current tick, so it should be made right
    // before use. The owner and skill id keep their defaults, and tests that need an attacker set
    // OwnerId afterwards. The row is borrowed from the buff table and is null for an unknown id.
    BuffApplication Timed(const VTHeroController& target, std::int32_t buffId, float seconds) const
    {
        ObjectActionData data;
        data.TargetId = target.NetworkId();
        data.BuffId = buffId;
        data.SkillLevel = 1;
        data.StartTick = _server->Tick();
        data.EndTick = Platform::Net::TickTimer::CreateFromSeconds(*_server, seconds).TargetTick();
        const auto* row = Data::DataManager::Instance().Buffs().Find(buffId);
        return {row != nullptr ? row->get() : nullptr, data};
    }
    // Counts the active stun visuals directly under the effect transform; an agent without that
    // transform counts as showing none.
    static int StunVisuals(const VTNetworkObjectController& agent)
    {
        int shown = 0;
        const Platform::Transform* at = agent.EffectTransform();
        for (std::size_t i = 0; at != nullptr && i < at->ChildCount(); ++i)
        {
            const Platform::GameObject& child = at->GetChild(i).gameObject();
            shown += child.Name() == "VP_vfx_buff_stun" && child.ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
    // On every peer: the runner's copy holds the stun in its table and shows its visual (or neither).
    bool StunnedEverywhere(const VTHeroController& onHost, bool stunned)
    {
        for (NetworkRunner* peer : Peers())
        {
            const VTHeroController* copy = On<VTHeroController>(*peer, onHost.NetworkId());
            // Table and visual are tested together, so a copy that has the buff but not yet its
            // visual keeps the caller stepping. For a stunned runner the count must be exactly
            // one, and a doubled visual fails.
            if (copy == nullptr || copy->_networkStatusEffects.ContainsKey(kStun) != stunned ||
                (StunVisuals(*copy) == 1) != stunned)
            {
                return false;
            }
        }
        return true;
    }

private:
    StatusEffect::StatusEffectRegistry _kinds;
};

TEST_F(MatchStatusEffects, AStunOnTheHostShowsOnEveryPeerAndItsRemovalHidesItEverywhere)
{
    Start(0.05);
    VTHeroController& victim = VictimOnHost();
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      for (NetworkRunner* peer : Peers())
                      {
                          if (On<VTHeroController>(*peer, victim.NetworkId()) == nullptr)
                          {
                              return false;
                          }
                      }
                      return true;
                  }),
              0);
    // A missing row in the content tables would otherwise surface only later, as a stun that never
    // shows.
    ASSERT_NE(Stun(victim, 5.0f).first, nullptr);
    victim.ApplyEffects({Stun(victim, 5.0f)});
    ASSERT_GE(StepUntil([&] { return StunnedEverywhere(victim, true); }), 0);
    EXPECT_NE(victim.GetStatusEffect(kStun), nullptr);

    victim.RemoveStatusEffect(kStun);
    ASSERT_GE(StepUntil([&] { return StunnedEverywhere(victim, false); }), 0);
}

TEST_F(MatchStatusEffects, CopiesThatArriveAfterTheStunShowItToo)
{
    Start(0.05);
    VTHeroController& victim = VictimOnHost();
    // Guards the point of the test: the stun must be in the host's table before the client has a
    // copy. It holds because the lookup stops once the host has its runner, while the link takes
    // 50 ms.
    ASSERT_EQ(On<VTHeroController>(*_clients.front(), victim.NetworkId()), nullptr)
        << "no copy has arrived yet";
    victim.ApplyEffects({Stun(victim, 5.0f)});
    ASSERT_GE(StepUntil([&] { return StunnedEverywhere(victim, true); }), 0);
}

TEST_F(MatchStatusEffects, AClientsCopyAppliesNothing)
{
    Start(0.05);
    VTHeroController& victim = VictimOnHost();
    ASSERT_GE(
        StepUntil([&] { return On<VTHeroController>(*_clients.front(), victim.NetworkId()) != nullptr; }), 0);
    VTHeroController& copy = *On<VTHeroController>(*_clients.front(), victim.NetworkId());
    // Called directly on the client's copy, with data that would be valid on the host, so only the
    // lack of state authority can turn it away.
    copy.ApplyEffects({Stun(victim, 5.0f)});
    // Proving that nothing happens needs time to pass: these steps give anything sent by mistake a
    // chance to cross the link.
    Step(30);
    EXPECT_EQ(copy.GetStatusEffect(kStun), nullptr);
    EXPECT_FALSE(victim._networkStatusEffects.ContainsKey(kStun)) << "nothing reached the host";
}

// A pair of buffs applied one after the other on the same runner: the live one first, then the
// incoming one, and whether the second is kept off.
struct BlockCase
{
    const char* name;
    std::int32_t live;
    std::int32_t incoming;
    bool blocked;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes, so it must stay in the namespace of BlockCase.
void PrintTo(const BlockCase& c, std::ostream* out)
{
    *out << c.name;
}

class MatchStatusBlocking : public MatchStatusEffects, public ::testing::WithParamInterface<BlockCase>
{
};

// The content set's rows: a live buff keeps off an incoming one of a type it lists and of no higher
// priority; what it keeps off never reaches any peer's networked table.
TEST_P(MatchStatusBlocking, ALiveBuffBlocksByPriorityAndTypeOnEveryPeer)
{
    const BlockCase& c = GetParam();
    Start(0.05);
    VTHeroController& victim = VictimOnHost();
    ASSERT_GE(StepUntil([&] { return CopiesEverywhere(victim); }), 0);
    victim.ApplyEffects({Timed(victim, c.live, 5.0f)});
    ASSERT_TRUE(victim.HasStatusEffect(c.live));
    victim.ApplyEffects({Timed(victim, c.incoming, 2.0f)});
    // The host decides at once, so this is checked before any further step; the peers' tables are
    // checked afterwards.
    EXPECT_EQ(victim.HasStatusEffect(c.incoming), !c.blocked);
    // Once the live buff is seen on every peer, updates are known to get through, which gives the
    // absence of the blocked buff its meaning.
    ASSERT_GE(StepUntil([&] { return HeldEverywhere(victim, c.live, true); }), 0);
    if (c.blocked)
    {
        // Checked after each step rather than once at the end, so that a buff appearing for a
        // single frame is caught too.
        for (int frame = 0; frame < 30; ++frame)
        {
            Step();
            ASSERT_TRUE(HeldEverywhere(victim, c.incoming, false)) << "frame " << frame;
        }
    }
    else
    {
        EXPECT_GE(StepUntil([&] { return HeldEverywhere(victim, c.incoming, true); }), 0);
    }
}

// Stun and Shield appear in both orders: the shield keeps the stun off, but the stun lets the
// shield in. Stun and Stumble show the same asymmetry through the list of types, since a stumble
// keeps off nothing.
INSTANTIATE_TEST_SUITE_P(
    Rows, MatchStatusBlocking,
    ::testing::Values(BlockCase{"ShieldKeepsOffALowerStun", kShield, kStun, true},
                      BlockCase{"StunKeepsOffAStumble", kStun, kStumble, true},
                      BlockCase{"ParryKeepsOffALowerStun", kParry, kStun, true},
                      BlockCase{"ArmourKeepsOffAKnockBack", kSuperArmor, kKnockBack, true},
                      BlockCase{"ArmourDoesNotListSlow", kSuperArmor, kSlow, false},
                      BlockCase{"StumbleListsNothing", kStumble, kStun, false},
                      BlockCase{"AStunDoesNotKeepOffAHigherShield", kStun, kShield, false}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST_F(MatchStatusEffects, AStunByAnotherRunnerGivesTheAttackerItsHitActionOncePerPeerAndShowsEverywhere)
{
    Start(0.05);
    VTHeroController& victim = VictimOnHost();
    VTHeroController& attacker = RunnerOnHost(_server->LocalPlayer());
    ASSERT_GE(StepUntil([&] { return CopiesEverywhere(victim) && CopiesEverywhere(attacker); }), 0);
    // Created after the runners have arrived and before the stun, so it hears just the events of
    // this hit.
    HitActions hits;
    BuffApplication stun = Stun(victim, 5.0f);
    stun.second.OwnerId = attacker.NetworkId();
    victim.ApplyEffects({stun});
    ASSERT_GE(StepUntil([&] { return StunnedEverywhere(victim, true); }), 0);
    // The extra steps give a repeated event time to show up as a surplus entry.
    Step(30);
    // Builds a list with the attacker's player once for each peer: with three peers, three equal
    // entries.
    EXPECT_EQ(hits.players, std::vector<Platform::Net::PlayerRef>(Peers().size(), _server->LocalPlayer()))
        << "once per peer, for the attacker";
    EXPECT_TRUE(StunnedEverywhere(victim, true));
}

TEST_F(MatchStatusEffects, AStunARunnerGivesItselfGivesNoHitActionAnywhere)
{
    Start(0.05);
    VTHeroController& victim = VictimOnHost();
    ASSERT_GE(StepUntil([&] { return CopiesEverywhere(victim); }), 0);
    HitActions hits;
    BuffApplication stun = Stun(victim, 5.0f);
    // Owner and target are the same runner, which is the one difference from the test with an
    // attacker.
    stun.second.OwnerId = victim.NetworkId();
    victim.ApplyEffects({stun});
    ASSERT_GE(StepUntil([&] { return StunnedEverywhere(victim, true); }), 0);
    Step(30);
    EXPECT_TRUE(hits.players.empty());
}

TEST_F(MatchStatusEffects, ABuffWithoutAPooledVisualReachesEveryPeerAndShowsNothing)
{
    Start(0.05);
    VTHeroController& victim = VictimOnHost();
    ASSERT_GE(StepUntil([&] { return CopiesEverywhere(victim); }), 0);
    victim.ApplyEffects({Timed(victim, kSlow, 5.0f)}); // no pool holds the slow's visual
    ASSERT_GE(StepUntil([&] { return HeldEverywhere(victim, kSlow, true); }), 0);
    for (NetworkRunner* peer : Peers())
    {
        // The buff has reached the table on every peer by now, so a visual wrongly taken from the
        // stun's pool would show here.
        EXPECT_EQ(StunVisuals(*On<VTHeroController>(*peer, victim.NetworkId())), 0);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
