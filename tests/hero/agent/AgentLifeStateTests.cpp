/*
 * Takes runners through spawning, groggy, death and plain despawning, and checks what each peer
 * and each game mode makes of it. Most tests call HostWithClient, which registers a player and
 * spawns a runner for the host and for a client. Both peers run in one process and share the
 * recording doubles and the event bus, so expected counts often add up host and client. Mode,
 * round and pool settings are made before the peers start, and Recorders are created before the
 * events they should catch.
 */
#include "AgentTestSupport.h"
#include "tests/support/match/BuffIds.h"

#include "data/tables/EnvConstData.h"
#include "data/tables/HeroLevelData.h"
#include "data/tables/SystemConstData.h"
#include "hero/IDeadZoneController.h"
#include "match/core/levelobjects/PlatformObjectEvent.h"
#include "match/core/modes/InGameRaceResultSyncEvent.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/ui/hud/ITimeAttackRespawnEffect.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace BuffIds;

// Keeps a copy of each event of one type from the moment it is constructed; anything published
// earlier is missed.
template <class E> class Recorder final : public Platform::EventListener<E>
{
public:
    std::vector<E> events;
    Recorder() { Platform::EventBus::Register<E>(*this); }
    void OnEvent(const E& e) override { events.push_back(e); }
};

class AgentLifeStateTest : public AgentPeers
{
protected:
    // A host whose own runner plays beside a joined client's runner; the client's copy of both.
    void HostWithClient()
    {
        _host = &StartPeer(GameMode::Host);
        _client = &JoinClient();
        _hostPlayer = std::make_unique<SwitchingPlayer>(_host->LocalPlayer(), "host");
        _clientPlayer = std::make_unique<SwitchingPlayer>(_client->LocalPlayer(), "client");
        // Levels are set and players registered before the spawns below, since a runner takes its
        // level from its player's registry entry when it spawns.
        _hostPlayer->heroLevel = 1;
        _clientPlayer->heroLevel = 1;
        // The registry is given a raw pointer while the fixture keeps ownership, so the player
        // objects must outlive their use through the registry.
        PlayerManager::AddPlayer(_hostPlayer.get());
        PlayerManager::AddPlayer(_clientPlayer.get());
        _hostRunner = &SpawnRunner(*_host, _host->LocalPlayer());
        _clientRunner = &SpawnRunner(*_host, _client->LocalPlayer());
        _clientRunnerOnClient = &CopyOn(*_client, *_clientRunner);
        _hostRunnerOnClient = &CopyOn(*_client, *_hostRunner);
    }

    // Steps until the runner is gone from every peer.
    void WaitDespawned(const TestAgent& agent)
    {
        // The id is copied first because stepping destroys the agent, after which the reference
        // must not be read.
        const NetworkId id = agent.NetworkId();
        ASSERT_GE(StepUntil(
                      [&] {
                          return On<TestAgent>(*_host, id) == nullptr &&
                                 On<TestAgent>(*_client, id) == nullptr;
                      }),
                  0);
        // Leaves time for effects and events that follow the removal.
        Step(2);
    }

    NetworkRunner* _host = nullptr;
    NetworkRunner* _client = nullptr;
    std::unique_ptr<SwitchingPlayer> _hostPlayer;
    std::unique_ptr<SwitchingPlayer> _clientPlayer;
    // The first two are the host's instances, which hold state authority; the two ending in
    // OnClient are the client's copies of the same networked objects.
    TestAgent* _hostRunner = nullptr;
    TestAgent* _clientRunner = nullptr;
    TestAgent* _clientRunnerOnClient = nullptr;
    TestAgent* _hostRunnerOnClient = nullptr;
};

TEST_F(AgentLifeStateTest, ARunnerSpawnsActiveWithTheLevelOfItsPlayerOrLevelOne)
{
    HostWithClient();
    // These changes come after HostWithClient has spawned its runners, so they touch new spawns
    // only: the earlier runners still show the 120 hit points of level 1 below.
    _clientPlayer->heroLevel = 0;
    _hostPlayer->heroLevel = 3;
    // The trailing 2 is not the level: the two runners spawned with it come out at level 3, from
    // the registry, and level 1, the fallback.
    TestAgent& leveled = SpawnRunner(*_host, _host->LocalPlayer(), 2);
    TestAgent& unknown = SpawnRunner(*_host, PlayerRef::FromRaw(9), 2);
    Step(2);
    EXPECT_EQ(leveled.Level.Get(), 3);
    EXPECT_EQ(unknown.Level.Get(), 1) << "a player without a registry entry plays level 1";
    EXPECT_EQ(unknown.PlayerRef(), PlayerRef::FromRaw(9));
    // Reads the client's copies, so the values must have been replicated and not just set on the
    // host.
    for (TestAgent* agent : {_clientRunnerOnClient, _hostRunnerOnClient})
    {
        EXPECT_EQ(agent->State(), NetState::Active);
        EXPECT_EQ(agent->ConditionState(), ObjectStates::ObjectConditions::Normal);
        EXPECT_EQ(agent->MovementState(), ObjectStates::MovementStates::Idle);
        EXPECT_TRUE(agent->IsActivated());
        EXPECT_FALSE(agent->IsDead());
        EXPECT_FLOAT_EQ(agent->CurrentHp(), 120.0f) << "the content set's hero 1 at level 1";
        EXPECT_FLOAT_EQ(agent->ParryGauge.Get(), 100.0f);
    }
    EXPECT_TRUE(_clientRunnerOnClient->IsLocal());
    ASSERT_NE(_clientRunnerOnClient->OrbAcquireDelayTimer(), nullptr);
    // The timer must be the very component on the runner's model, not another instance.
    EXPECT_EQ(_clientRunnerOnClient->OrbAcquireDelayTimer(),
              _clientRunnerOnClient->Object3D()->GetComponent<OrbAcquireDelayTimer>());
    EXPECT_FALSE(_hostRunnerOnClient->IsLocal());
}

TEST_F(AgentLifeStateTest, TheContentSetsConstantsAndStatsReachTheMovementComponent)
{
    HostWithClient();
    // Taken from the client's copy: the constants have to reach the movement component on a peer
    // without state authority too.
    const HeroMovementController& movement = *_clientRunnerOnClient->NetworkCC();
    const Data::DataManager& data = Data::DataManager::Instance();
    const Data::HeroLevelData& row = *data.GetHeroLevelData(1, 1);
    EXPECT_FLOAT_EQ(movement.Gravity, data.EnvConsts()->Gravity);
    // Gravity and OriginalGravity start out equal, both from the same constant.
    EXPECT_FLOAT_EQ(movement.OriginalGravity, data.EnvConsts()->Gravity);
    EXPECT_FLOAT_EQ(movement.FallMaxSpeed, data.EnvConsts()->FallMaxSpeed);
    EXPECT_FLOAT_EQ(movement.InstantBoostDuration, data.SystemConsts()->InstantBoostDuration);
    EXPECT_EQ(movement.JumpMaxCount, data.SystemConsts()->JumpMaxCount);
    EXPECT_FLOAT_EQ(movement.FeverTimeSlopeAdditionalSpeed,
                    data.SystemConsts()->FeverTimeSlopeAdditionalSpeed);
    EXPECT_FLOAT_EQ(movement.GroundMaxSpeed, row.GroundMaxSpeed);
    EXPECT_FLOAT_EQ(movement.GroundDeceleration, row.GroundDeceleration);
    EXPECT_FLOAT_EQ(movement.SlopeMaxSpeedLerpSpeed, row.SlopeMaxSpeedLerpSpeed);
    EXPECT_EQ(movement.AutoRunDirection, Platform::Vector2(1.0f, 0.0f));
}

TEST_F(AgentLifeStateTest, HitPointsAtZeroMakeTheRunnerGroggyWithTheGroggyBuffUntilItsEndTick)
{
    HostWithClient();
    // 500 damage against 120 hit points: the result is held at 0 and does not go down to -380.
    _clientRunner->ApplyDamage(_host->LocalPlayer(), 500.0f, true);
    // State and buffs are separate networked properties, so the wait asks for both before the
    // checks below read either.
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      return _clientRunnerOnClient->State() == NetState::Groggy &&
                             _clientRunnerOnClient->HasNetworkBuff(Data::BuffType::Groggy);
                  }),
              0);
    EXPECT_EQ(_clientRunner->State(), NetState::Groggy);
    EXPECT_EQ(_clientRunner->MovementState(), ObjectStates::MovementStates::Groggy);
    EXPECT_FLOAT_EQ(_clientRunner->CurrentHp(), 0.0f);
    ASSERT_TRUE(_clientRunner->HasStatusEffect(kGroggy));
    EXPECT_TRUE(_clientRunnerOnClient->HasNetworkBuff(Data::BuffType::Groggy));
    EXPECT_TRUE(_clientRunnerOnClient->IsActivated()) << "a groggy runner still races";

    const ObjectActionLocalData& groggy = _clientRunner->GetStatusEffect(kGroggy)->Data();
    const int ticks = static_cast<int>(std::ceil(1.5f / _host->DeltaTime()));
    EXPECT_EQ(groggy.EndTick.Raw - groggy.StartTick.Raw, ticks) << "the level row's 1.5 seconds, rounded up";
    // The effect names the host's own instance as target and has no owner; the attacker appears in
    // the mission records instead.
    EXPECT_EQ(groggy.Target, _clientRunner);
    EXPECT_EQ(groggy.Owner, nullptr);
    ASSERT_EQ(_records.records.size(), 1u);
    EXPECT_EQ(_records.records[0], std::make_pair(_host->LocalPlayer(), Data::MissionType::GroggyEnemy));

    // Hit points already at 0 start no second groggy transition.
    _clientRunner->ApplyDamage(_host->LocalPlayer(), 10.0f, true);
    // Three steps give a second transition the chance to happen. The counts of created Groggy
    // buffs and of records must both stay at 1.
    Step(3);
    EXPECT_EQ(std::count(_registry.created.begin(), _registry.created.end(), Data::BuffType::Groggy), 1);
    EXPECT_EQ(_records.records.size(), 1u) << "the attacker was recorded once";

    _clientRunner->ResetController();
    ASSERT_GE(StepUntil([&] { return _clientRunnerOnClient->State() == NetState::Active; }), 0);
    EXPECT_EQ(_clientRunnerOnClient->ConditionState(), ObjectStates::ObjectConditions::Normal);
}

TEST_F(AgentLifeStateTest, ADeadRunnerNeverTurnsGroggyAndIsDespawnedEverywhere)
{
    HostWithClient();
    Recorder<PlatformObjectEvent> platforms;
    // Saved before OnDead, as the runner may no longer be read once it has been despawned.
    const NetworkId id = _clientRunner->NetworkId();
    _clientRunner->OnDead();
    ASSERT_GE(
        StepUntil([&]
                  { return On<TestAgent>(*_client, id) == nullptr && On<TestAgent>(*_host, id) == nullptr; }),
        0);
    EXPECT_EQ(std::count(_registry.created.begin(), _registry.created.end(), Data::BuffType::Groggy), 0);
    ASSERT_EQ(_modes.deaths.size(), 1u);
    EXPECT_EQ(_modes.deaths[0], _client->LocalPlayer());
    ASSERT_FALSE(platforms.events.empty());
    // Other platform events may have come before, so only the last one is checked.
    EXPECT_EQ(platforms.events.back().EventType, PlatformObjectEvent::E::Dead);
    EXPECT_EQ(platforms.events.back().PlayerRef, _client->LocalPlayer());
    EXPECT_EQ(AgentManager::Get(_client->LocalPlayer()), nullptr);
}

TEST_F(AgentLifeStateTest, TheLastActivatedRunnerOfThePeerThatControlsItSurvivesInTheMainModeOnly)
{
    struct Case
    {
        Data::ModeType mode;
        bool dedicated;
        bool survives;
    };
    // One condition differs at a time from the surviving case: the mode in the second and third,
    // the dedicated peer in the fourth.
    for (const Case& c :
         {Case{Data::ModeType::Main, false, true}, Case{Data::ModeType::TimeAttack, false, false},
          Case{Data::ModeType::CrownChaser, false, false}, Case{Data::ModeType::Main, true, false}})
    {
        // Packs both settings into one number for the failure message: the last digit is 1 for a
        // dedicated peer, the digits before it are the mode.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + (c.dedicated ? 1 : 0));
        TearDown();
        SetUp();
        _modes.mode = c.mode;
        _modes.deaths.clear();
        NetworkRunner& peer = StartPeer(c.dedicated ? GameMode::Server : GameMode::Single);
        Step();
        // On the dedicated server the runner belongs to player 5 instead of the peer itself, so no
        // runner there is the peer's own.
        const PlayerRef own = c.dedicated ? PlayerRef::FromRaw(5) : peer.LocalPlayer();
        TestAgent& runner = SpawnRunner(peer, own);
        TestAgent& bot = SpawnRunner(peer, PlayerRef::FromRaw(7));
        bot.OnDead();
        // The bot has to be gone first; until then the other runner is not the last one and the
        // rule under test would not apply.
        ASSERT_GE(StepUntil([&] { return AgentManager::AllAgents().size() == 1u; }), 0);
        runner.OnDead();
        Step(3);
        EXPECT_EQ(AgentManager::Get(own) != nullptr, c.survives);
        // The bot accounts for one death in each case. A surviving runner adds none, because its
        // OnDead is not reported as a death.
        EXPECT_EQ(_modes.deaths.size(), c.survives ? 1u : 2u);
    }
}

TEST_F(AgentLifeStateTest, WithOnePlayerLeftInTimeAttackOrGoalEveryoneIsDeclaredDead)
{
    for (Data::ModeType mode : {Data::ModeType::TimeAttack, Data::ModeType::Goal, Data::ModeType::Main})
    {
        SCOPED_TRACE(static_cast<int>(mode));
        TearDown();
        SetUp();
        _modes.mode = mode;
        NetworkRunner& single = StartPeer(GameMode::Single);
        Step();
        SwitchingPlayer player(single.LocalPlayer());
        // Player 7 is not added, so the registry knows a single player although two runners are
        // spawned.
        PlayerManager::AddPlayer(&player);
        TestAgent& runner = SpawnRunner(single, single.LocalPlayer());
        TestAgent& other = SpawnRunner(single, PlayerRef::FromRaw(7));
        // Created after the spawns, so it holds nothing but events from the deaths that follow.
        Recorder<PlatformObjectEvent> platforms;
        other.OnDead();
        runner.OnDead();
        Step(2);
        const bool allDead = std::any_of(platforms.events.begin(), platforms.events.end(),
                                         [](const PlatformObjectEvent& e)
                                         { return e.EventType == PlatformObjectEvent::E::AllDead; });
        // TimeAttack and Goal announce AllDead; Main serves as the counter-example with the same
        // two deaths.
        EXPECT_EQ(allDead, mode != Data::ModeType::Main);
    }
}

class CountingDeadZone final : public IDeadZoneController
{
public:
    int effects = 0;
    void OnDeadEffect(Platform::Transform&) override { ++effects; }
};

// Remembers whom it was set up for. A default PlayerRef afterwards means that Setup was never
// called.
class RespawnEffect final : public Platform::Cloneable<RespawnEffect, Platform::Behaviour>,
                            public UI::ITimeAttackRespawnEffect
{
public:
    PlayerRef player;
    void Setup(PlayerRef p, const Platform::Vector3&) override { player = p; }
};

// Hands out the same object for any path and notes each path asked for; making a pool does
// nothing, so the effect has to be assigned before use.
class OnePool final : public Core::IEffectPoolManager
{
public:
    Platform::GameObject* effect = nullptr;
    std::vector<std::string> asked;
    void MakePool(const std::string&, Platform::GameObject*, int) override {}
    Platform::GameObject* Get(const std::string& path) override
    {
        asked.push_back(path);
        return effect;
    }
};

TEST_F(AgentLifeStateTest, DeathEffectsFollowTheModeTheRoundAndThePeer)
{
    struct Case
    {
        const char* name;
        Data::ModeType mode;
        std::uint8_t lives;
        bool lastRound;
        std::uint8_t lastRank;
        bool offered;
        bool retired;
        bool respawnEffect;
    };
    // In Main with a life left, rank 2 gets an offer and rank 1 does not. Without lives the round
    // decides: in the last round nothing is sent, while with rounds left the player is reported as
    // retired. TimeAttack with a life left shows the respawn effect instead of an offer.
    const Case cases[] = {
        {"main, lives left, behind", Data::ModeType::Main, 1, false, 2, true, false, false},
        {"main, lives left, leading", Data::ModeType::Main, 1, false, 1, false, false, false},
        {"main, no lives, last round", Data::ModeType::Main, 0, true, 2, false, false, false},
        {"main, no lives, rounds left", Data::ModeType::Main, 0, false, 2, false, true, false},
        {"time attack, lives left", Data::ModeType::TimeAttack, 1, false, 2, false, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        _modes.mode = c.mode;
        _phases->lastRound = c.lastRound;
        OnePool pool;
        pool.effect = &Platform::GameObject::Create("respawn");
        // Starts inactive, so finding it active later proves that the death switched it on.
        pool.effect->SetActive(false);
        RespawnEffect& respawn = pool.effect->AddComponent<RespawnEffect>();
        // The empty deleter is needed because the pool lives on the stack; a normal shared_ptr
        // would try to delete it.
        const auto poolEntry = std::shared_ptr<Core::IEffectPoolManager>(&pool, [](auto*) {});
        Core::VT::SetEffectPoolManager(poolEntry);
        Recorder<InGameRaceResultSyncEvent> results;
        HostWithClient();
        _clientPlayer->life = c.lives;
        _clientPlayer->lastRank = c.lastRank;
        CountingDeadZone zone;
        // The zone is set on the host's instance only, which is why a single effect is expected
        // although both peers see the runner disappear.
        _clientRunner->DeadZoneController = &zone;
        _clientRunner->OnDead();
        // Also makes sure the runner is gone before the zone it points to leaves scope at the end
        // of the pass.
        WaitDespawned(*_clientRunner);
        EXPECT_EQ(zone.effects, 1);
        // {false} stands for exactly one offer made with the argument false; the empty list stands
        // for none.
        EXPECT_EQ(_clientPlayer->offers, c.offered ? std::vector<bool>{false} : std::vector<bool>{});
        ASSERT_EQ(results.events.size(), c.retired ? 1u : 0u);
        if (c.retired)
        {
            EXPECT_EQ(results.events[0].EventType, InGameRaceResultSyncEvent::E::ReceiveGameResultNoDedi);
            EXPECT_EQ(results.events[0].PlayerRefs, std::vector<PlayerRef>{_client->LocalPlayer()});
            EXPECT_TRUE(results.events[0].IsRetire);
        }
        EXPECT_EQ(pool.effect->ActiveSelf(), c.respawnEffect);
        EXPECT_EQ(respawn.player, c.respawnEffect ? _client->LocalPlayer() : PlayerRef());
    }
}

TEST_F(AgentLifeStateTest, OnAClientTheOwnRunnersDeathShakesButRecoversNoGaugeAnotherRunnersDoesBoth)
{
    HostWithClient();
    const PlayerRef botRef = PlayerRef::FromRaw(7);
    TestAgent& bot = SpawnRunner(*_host, botRef);
    // The client must hold a copy before the bot dies, or it would have nothing to react to and
    // the count of two shakes could not be reached.
    CopyOn(*_client, bot);
    // Both peers live in this process and share its doubles and its agent registry.
    bot.OnDead();
    WaitDespawned(bot);
    EXPECT_EQ(_haptics.Count(HapticTriggerEvent::TargetDead), 2) << "host and client each shake once";
    EXPECT_EQ(_haptics.Count(HapticTriggerEvent::OwnerDead), 0);
    // Needed before the loop, which would pass without checking anything if the list were empty.
    EXPECT_FALSE(_skills.recovered.empty());
    for (const auto& [player, amount] : _skills.recovered)
    {
        EXPECT_NE(player, botRef) << "the dead runner recovers nothing";
        EXPECT_FLOAT_EQ(amount,
                        Data::DataManager::Instance().GetHeroLevelData(1, 1)->SkillRecoveryOnEnemyDead);
    }

    // Resets both records so that the second death is counted on its own.
    _haptics.played.clear();
    _skills.recovered.clear();
    _clientRunner->OnDead();
    WaitDespawned(*_clientRunner);
    // The same death is seen from two sides: for the client it is the owner's, for the host that
    // of another runner, which gives one shake of each kind.
    EXPECT_EQ(_haptics.Count(HapticTriggerEvent::OwnerDead), 1) << "the client's own runner";
    EXPECT_EQ(_haptics.Count(HapticTriggerEvent::TargetDead), 1)
        << "the host's shake; the client stops first";
    for (const auto& [player, amount] : _skills.recovered)
    {
        EXPECT_EQ(player, _host->LocalPlayer()) << "only the state authority recovers, only for the others";
    }
    EXPECT_FALSE(_skills.recovered.empty());
}

TEST_F(AgentLifeStateTest, ADespawnThatIsNoDeathHasNoDeathEffects)
{
    HostWithClient();
    CountingDeadZone zone;
    _clientRunner->DeadZoneController = &zone;
    Recorder<InGameRaceResultSyncEvent> results;
    // Having no lives is what leads to a retire result when a runner dies in Main with rounds
    // left, so an empty result list here shows that the despawn was not treated as a death.
    _clientPlayer->life = 0;
    // Switching has to be set before the despawn: the runner then leaves in a state that is not a
    // death.
    _clientRunner->SetState(NetState::Switching);
    _clientRunner->DespawnObject();
    WaitDespawned(*_clientRunner);
    EXPECT_EQ(zone.effects, 0);
    EXPECT_TRUE(results.events.empty());
    EXPECT_TRUE(_haptics.played.empty());
    EXPECT_TRUE(_skills.recovered.empty());
    EXPECT_TRUE(_modes.deaths.empty());
}

TEST_F(AgentLifeStateTest, TheInputAuthorityAsksForItsRunnersDeathThroughTheStateAuthority)
{
    HostWithClient();
    // Called on the client's copy, which has input authority only. The runner vanishing on both
    // peers shows that the request was carried out on the host, and the single recorded death that
    // it was reported once, not once per peer.
    _clientRunnerOnClient->RPC_OnDead();
    WaitDespawned(*_clientRunner);
    ASSERT_EQ(_modes.deaths.size(), 1u);
    EXPECT_EQ(_modes.deaths[0], _client->LocalPlayer());
}

} // namespace
} // namespace Vantrel::Engine::Testing
