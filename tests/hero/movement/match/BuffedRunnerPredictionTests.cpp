// A buff the state authority applies to a running runner, in a match of the shipped runners over a delayed
// and lossy loopback: the client that predicts its own runner steps with the buffed stats once the buff's
// state has reached it, so it is corrected when the buff begins and when it ends, not in every snapshot
// between, and its newest run of every tick puts the runner where the authority has it.

#include "data/tables/BuffData.h"
#include "data/tables/DataManager.h"
#include "hero/input/InputController.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "skills/effects/EffectPoolManager.h"
#include "skills/status/StatusEffectRegistry.h"
#include "tests/hero/movement/match/RunnerTick.h"
#include "tests/hero/movement/match/SteeringPlayer.h"
#include "tests/support/match/BuffIds.h"
#include "tests/support/match/MatchFixture.h"
#include "tests/support/match/TickLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace BuffIds;

using Platform::Vector3;

struct BuffCase
{
    const char* name;
    GameMode authority;
    // The clients, the first of which steers the watched runner.
    int clients;
    std::int32_t buffId;
    // The buffed ground cap is higher (a speed-up) or lower (a slow-down) than the runner's own.
    bool faster;
};

std::ostream& operator<<(std::ostream& out, const BuffCase& c)
{
    return out << c.name;
}

constexpr float kBuffSeconds = 3.0f;
constexpr int kTicksPerSecond = 60;

class BuffedRunnerPredictionTest : public MatchFixture, public ::testing::WithParamInterface<BuffCase>
{
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        StatusEffect::IStatusEffectRegistry::SetInstance(&_kinds);
        Core::VT::SetEffectPoolManager(
            static_cast<Core::IEffectPoolManager*>(&EffectPoolManager::Instance()));
        levelData = MatchLevelFile::FlatRun();
        const BuffCase& c = GetParam();
        // 120 ms round trip, 5 % of the datagrams lost each way.
        StartMatch(c.authority, c.clients, 0, Data::ModeType::Main, {0.06, 0.0, 0.05});
        LoadAndStart();
        ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 30), 0);
        _client = _clients.front();
        _player = _client->LocalPlayer();
        ASSERT_GE(StepUntil([&] { return AgentManager::Get(_player) != nullptr; }), 0)
            << "the player's runner";
        _runnerId = dynamic_cast<VTHeroController&>(*AgentManager::Get(_player)).Object()->Id();
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          const std::vector<NetworkRunner*> peers = Peers();
                          return std::all_of(peers.begin(), peers.end(),
                                             [&](NetworkRunner* peer)
                                             { return On<VTHeroController>(*peer, _runnerId) != nullptr; });
                      }),
                  0);
        for (NetworkRunner* peer : Peers())
        {
            Platform::Object::Destroy(
                On<VTHeroController>(*peer, _runnerId)->GetComponent<InputController>());
        }
        StandPredictedCopyOnTheGround();
        _client->AddCallbacks(_steering);
        _logId = SpawnTickLog(*_client, _player);
        ASSERT_TRUE(_logId.IsValid());
        On<TickLog>(*_server, _logId)->onTick = [this](NetworkRunner& peer)
        { onAuthority[peer.Tick().Raw] = RunnerTick::Of(peer, Authoritative()); };
        On<TickLog>(*_client, _logId)->onTick = [this](NetworkRunner& peer)
        { onClient[peer.Tick().Raw] = RunnerTick::Of(peer, Predicted()); };
    }

    void TearDown() override
    {
        UnhookTickLog(_logId);
        if (_client != nullptr)
        {
            _client->RemoveCallbacks(_steering);
        }
        if (_copyLayer >= 0)
        {
            Platform::Physics::IgnoreLayerCollision(_copyLayer, _groundLayer, !_copyMetGround);
        }
        StatusEffect::IStatusEffectRegistry::SetInstance(nullptr);
        Core::VT::SetEffectPoolManager(static_cast<Core::IEffectPoolManager*>(nullptr));
        MatchFixture::TearDown();
    }

    // Where the peers of this process share one physics world, the client's copy of the runner may have been
    // moved onto a layer of its own that meets nothing, so that it does not push the authority's copy: that
    // layer meets the level's ground again, or the copy the client predicts would fall through it.
    void StandPredictedCopyOnTheGround()
    {
        Step();
        const int copyLayer = Predicted().gameObject().Layer();
        if (copyLayer == Authoritative().gameObject().Layer())
        {
            return;
        }
        _groundLayer = Platform::LayerMask::NameToLayer("Ground");
        _copyLayer = copyLayer;
        _copyMetGround = !Platform::Physics::GetIgnoreLayerCollision(copyLayer, _groundLayer);
        Platform::Physics::IgnoreLayerCollision(copyLayer, _groundLayer, false);
    }

    VTHeroController& Authoritative() { return *On<VTHeroController>(*_server, _runnerId); }
    VTHeroController& Predicted() { return *On<VTHeroController>(*_client, _runnerId); }

    // The buff on the authority's runner from now, for `seconds`.
    void ApplyBuff(std::int32_t buffId, float seconds)
    {
        ObjectActionData data;
        data.TargetId = _runnerId;
        data.BuffId = buffId;
        data.SkillLevel = 1;
        data.StartTick = _server->Tick();
        data.EndTick = Platform::Net::TickTimer::CreateFromSeconds(*_server, seconds).TargetTick();
        const auto* row = Data::DataManager::Instance().Buffs().Find(buffId);
        ASSERT_NE(row, nullptr) << "buff " << buffId;
        Authoritative().ApplyEffects({BuffApplication(row->get(), data)});
    }

    // Steps until the client has predicted past `tick` and the authority has run the tick as well.
    void StepPastTick(std::int32_t tick)
    {
        ASSERT_GE(StepUntil([&] { return _client->PredictedTick().Raw > tick; }, 60 * 20), 0);
        ASSERT_GE(StepUntil([&] { return onAuthority.count(tick) != 0; }, 60 * 20), 0);
        // The snapshots of the ticks up to it reach the client (and correct it where they differ).
        ASSERT_GE(StepUntil([&] { return _client->Tick().Raw > tick; }, 60 * 20), 0);
    }

    std::uint64_t Corrections() const { return _client->GetPredictionStatistics().Corrections; }

    // The ticks in [from, to] whose newest run on the client left the runner otherwise than the authority's
    // run did; a tick missing from either log counts as one.
    int Mispredicted(std::int32_t from, std::int32_t to) const
    {
        int differing = 0;
        for (std::int32_t tick = from; tick <= to; ++tick)
        {
            const auto predicted = onClient.find(tick);
            const auto authoritative = onAuthority.find(tick);
            differing += predicted == onClient.end() || authoritative == onAuthority.end() ||
                                 predicted->second.words != authoritative->second.words
                             ? 1
                             : 0;
        }
        return differing;
    }

    NetworkRunner* _client = nullptr;
    PlayerRef _player;
    Platform::Net::NetworkId _runnerId;
    Platform::Net::NetworkId _logId;
    SteeringPlayer _steering;
    std::map<std::int32_t, RunnerTick> onAuthority;
    std::map<std::int32_t, RunnerTick> onClient;

private:
    StatusEffect::StatusEffectRegistry _kinds;
    int _copyLayer = -1;
    int _groundLayer = -1;
    bool _copyMetGround = false;
};

TEST_P(BuffedRunnerPredictionTest, ThePredictingClientIsCorrectedWhenTheBuffBeginsAndEndsNotWhileItLasts)
{
    const BuffCase& c = GetParam();
    _steering.moveX = [](std::int32_t) { return 1.0f; };
    // Two seconds to reach the runner's own top speed, then a second of steady running.
    Step(2 * kTicksPerSecond);
    const std::int32_t steadyFrom = _client->PredictedTick().Raw + 1;
    StepPastTick(steadyFrom);
    const std::uint64_t correctionsBeforeSteady = Corrections();
    Step(kTicksPerSecond);
    const std::int32_t steadyTo = _client->PredictedTick().Raw;
    StepPastTick(steadyTo);
    const std::uint64_t steadyCorrections = Corrections() - correctionsBeforeSteady;
    const float ownCap = Authoritative().NetworkCC()->GroundMaxSpeed;

    const std::uint64_t correctionsBefore = Corrections();
    const std::int32_t buffFrom = _server->Tick().Raw;
    ApplyBuff(c.buffId, kBuffSeconds);
    ASSERT_TRUE(Authoritative().HasStatusEffect(c.buffId));
    const float buffedCap = Authoritative().NetworkCC()->GroundMaxSpeed;
    const std::int32_t buffTo = buffFrom + static_cast<std::int32_t>(kBuffSeconds * kTicksPerSecond);
    // Past the buff's end, while the speed settles back.
    const std::int32_t last = buffTo + kTicksPerSecond;
    StepPastTick(last);
    const std::uint64_t corrections = Corrections() - correctionsBefore;
    RecordProperty("Corrections", std::to_string(corrections));

    EXPECT_EQ(steadyCorrections, 0u) << "a steady run is predicted exactly";
    EXPECT_EQ(Mispredicted(steadyFrom, steadyTo), 0);
    if (c.faster)
    {
        EXPECT_GT(buffedCap, ownCap + 1.0f) << "the buff raises the authority's ground cap";
    }
    else
    {
        EXPECT_LT(buffedCap, ownCap - 1.0f) << "the buff lowers the authority's ground cap";
    }
    EXPECT_FALSE(Authoritative().HasStatusEffect(c.buffId)) << "the buff has ended";
    // The client learns of the buff's start and of its end from the authority's state, after it has
    // predicted a few ticks without them: the snapshot that brings each corrects it, none in between. Its
    // newest runs differ from the authority's only in the ticks it ran last before that snapshot came (a
    // lost snapshot adds one).
    EXPECT_GE(corrections, 1u) << "the buff reaches the client only with the authority's state";
    EXPECT_LE(corrections, 3u) << "in " << last - buffFrom + 1 << " ticks with and after the buff";
    const int mispredicted = Mispredicted(buffFrom, last);
    RecordProperty("MispredictedTicks", std::to_string(mispredicted));
    EXPECT_LE(mispredicted, 6);

    // While the buff lasts the client steps with the buffed cap and puts the runner where the authority
    // does, and the buff changes how fast the runner runs.
    float fastest = 0.0f;
    float slowest = 1e9f;
    int otherCap = 0;
    int elsewhere = 0;
    std::int32_t firstApart = 0;
    for (std::int32_t tick = buffFrom + kTicksPerSecond / 2; tick < buffTo; ++tick)
    {
        const RunnerTick& authoritative = onAuthority.at(tick);
        const RunnerTick& predicted = onClient.at(tick);
        const bool capApart = predicted.groundCap != authoritative.groundCap;
        const bool placeApart = predicted.position.x != authoritative.position.x ||
                                predicted.position.y != authoritative.position.y;
        otherCap += capApart ? 1 : 0;
        elsewhere += placeApart ? 1 : 0;
        firstApart = firstApart == 0 && (capApart || placeApart) ? tick : firstApart;
        if (tick >= buffFrom + kTicksPerSecond)
        {
            fastest = std::max(fastest, std::fabs(authoritative.velocity.x));
            slowest = std::min(slowest, std::fabs(authoritative.velocity.x));
        }
    }
    EXPECT_EQ(otherCap, 0) << "ticks stepped with another ground cap than the authority's, from "
                           << firstApart;
    EXPECT_EQ(elsewhere, 0) << "ticks that left the runner elsewhere than the authority, from " << firstApart;
    if (c.faster)
    {
        EXPECT_GT(fastest, ownCap + 1.0f) << "the buffed runner runs faster than its own top speed";
    }
    else
    {
        EXPECT_LT(slowest, ownCap - 1.0f) << "the buffed runner runs slower than its own top speed";
    }
    EXPECT_EQ(onClient.at(last).groundCap, ownCap) << "the client steps with the runner's own cap again";
    EXPECT_EQ(onClient.at(last).position.x, onAuthority.at(last).position.x);
}

INSTANTIATE_TEST_SUITE_P(Buffs, BuffedRunnerPredictionTest,
                         ::testing::Values(BuffCase{"WindBoostOnAServer", GameMode::Server, 2, kWindBoost,
                                                    true},
                                           BuffCase{"SlowOnAServer", GameMode::Server, 2, kSlow, false},
                                           BuffCase{"WindBoostOnAHost", GameMode::Host, 1, kWindBoost, true}),
                         [](const ::testing::TestParamInfo<BuffCase>& info)
                         { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Engine::Testing
