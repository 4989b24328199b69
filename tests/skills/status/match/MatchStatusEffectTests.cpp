// Status effects in a match of real runners over a delayed (and lossy) loopback: a buff applied on the host
// is mirrored into every client's networked table with its visual, and its removal takes both away again; a
// peer without state authority applies nothing.

#include "tests/support/match/MatchFixture.h"

#include "data/tables/BuffData.h"
#include "skills/effects/EffectPoolManager.h"
#include "skills/status/StatusEffectRegistry.h"

namespace Vantrel::Engine::Testing
{
namespace
{

constexpr std::int32_t kStun = 1002;

class MatchStatusEffects : public MatchFixture
{
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        StatusEffect::IStatusEffectRegistry::SetInstance(&_kinds);
        EffectPoolManager& pools = EffectPoolManager::Instance();
        Core::VT::SetEffectPoolManager(static_cast<Core::IEffectPoolManager*>(&pools));
        Platform::GameObject& stunVisual = Platform::GameObject::Create("StunVisual");
        pools.MakePool("VP_vfx_buff_stun", &stunVisual, 4);
    }
    // A host, two clients and a bot, over a link of 50 ms each way with the given loss.
    void Start(double loss)
    {
        StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main, {0.05, loss, 0.05});
        SpawnAllRunners();
    }
    void TearDown() override
    {
        StatusEffect::IStatusEffectRegistry::SetInstance(nullptr);
        MatchFixture::TearDown();
    }

    // The host's runner of the first client's player.
    VTNetworkObjectController& VictimOnHost()
    {
        const PlayerRef victim = _clients.front()->LocalPlayer();
        VTNetworkObjectController* found = nullptr;
        EXPECT_GE(StepUntil(
                      [&]
                      {
                          for (VTNetworkObjectController* r :
                               Platform::Object::FindObjectsOfType<VTNetworkObjectController>())
                          {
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
    BuffApplication Stun(const VTNetworkObjectController& target, float seconds) const
    {
        ObjectActionData data;
        data.TargetId = target.NetworkId();
        data.BuffId = kStun;
        data.SkillLevel = 1;
        data.StartTick = _server->Tick();
        data.EndTick = Platform::Net::TickTimer::CreateFromSeconds(*_server, seconds).TargetTick();
        const auto* row = Data::DataManager::Instance().Buffs().Find(kStun);
        return {row != nullptr ? row->get() : nullptr, data};
    }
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
    bool StunnedEverywhere(const VTNetworkObjectController& onHost, bool stunned)
    {
        for (NetworkRunner* peer : Peers())
        {
            const VTNetworkObjectController* copy = On<VTNetworkObjectController>(*peer, onHost.NetworkId());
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
    Start(0.0);
    VTNetworkObjectController& victim = VictimOnHost();
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      for (NetworkRunner* peer : Peers())
                      {
                          if (On<VTNetworkObjectController>(*peer, victim.NetworkId()) == nullptr)
                          {
                              return false;
                          }
                      }
                      return true;
                  }),
              0);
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
    VTNetworkObjectController& victim = VictimOnHost();
    ASSERT_EQ(On<VTNetworkObjectController>(*_clients.front(), victim.NetworkId()), nullptr)
        << "no copy has arrived yet";
    victim.ApplyEffects({Stun(victim, 5.0f)});
    ASSERT_GE(StepUntil([&] { return StunnedEverywhere(victim, true); }), 0);
}

TEST_F(MatchStatusEffects, AClientsCopyAppliesNothing)
{
    Start(0.05);
    VTNetworkObjectController& victim = VictimOnHost();
    ASSERT_GE(
        StepUntil(
            [&] { return On<VTNetworkObjectController>(*_clients.front(), victim.NetworkId()) != nullptr; }),
        0);
    VTNetworkObjectController& copy = *On<VTNetworkObjectController>(*_clients.front(), victim.NetworkId());
    copy.ApplyEffects({Stun(victim, 5.0f)});
    Step(30);
    EXPECT_EQ(copy.GetStatusEffect(kStun), nullptr);
    EXPECT_FALSE(victim._networkStatusEffects.ContainsKey(kStun)) << "nothing reached the host";
}

} // namespace
} // namespace Vantrel::Engine::Testing
