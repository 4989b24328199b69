#include "data/tables/DataManager.h"
#include "items/boost/BoostTrigger.h"
#include "match/core/levelobjects/model/ObjectStates.h"
#include "match/core/ui/hud/WorldEffectTextUIEvent.h"
#include "platform/anim/Animator.h"
#include "platform/engine/math/Mathf.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "tests/items/wire/WireMatchSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Item::WireAbility;
using Item::WireAbilityNetworkState;
using Platform::Vector3;

// The peers that showed the "WireBoost" text, one entry per show.
class WireBoostTexts final : public Platform::EventListener<UI::WorldEffectTextUIEvent>
{
public:
    std::vector<const NetworkRunner*> shownBy;
    WireBoostTexts() { Platform::EventBus::Register<UI::WorldEffectTextUIEvent>(*this); }
    ~WireBoostTexts() override { Platform::EventBus::Unregister<UI::WorldEffectTextUIEvent>(*this); }
    void OnEvent(const UI::WorldEffectTextUIEvent& event) override
    {
        if (event.EventType == UI::WorldEffectTextUIEvent::E::Show && event.Text == "WireBoost")
        {
            shownBy.push_back(event.Source);
        }
    }
};

struct Topology
{
    const char* name;
    GameMode authority;
    int clients;
    int bots;
};

struct WireMatchCase
{
    Topology topology;
    bool facingRight;
};

std::string CaseName(const ::testing::TestParamInfo<WireMatchCase>& info)
{
    return std::string(info.param.topology.name) + (info.param.facingRight ? "FacingRight" : "FacingLeft");
}

const Topology kHostTwoClientsBot{"HostTwoClientsAndABot", GameMode::Host, 2, 1};
const Topology kServerThreeClients{"ServerThreeClients", GameMode::Server, 3, 0};

// The first client's runner in a running match on the wire level, steered by the scripted player, with its
// every tick written down on the state authority and on that client.
class WireMatchTest : public MatchFixture, public ::testing::WithParamInterface<WireMatchCase>
{
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        Item::BoostTrigger::Install();
        levelData = WireMatchLevel::Make();
        const WireMatchCase& c = GetParam();
        StartMatch(c.topology.authority, c.topology.clients, c.topology.bots, Data::ModeType::Main);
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
                          for (NetworkRunner* peer : Peers())
                          {
                              if (On<VTHeroController>(*peer, _runnerId) == nullptr)
                              {
                                  return false;
                              }
                          }
                          return true;
                      }),
                  0);
        for (NetworkRunner* peer : Peers())
        {
            Platform::Object::Destroy(
                On<VTHeroController>(*peer, _runnerId)->GetComponent<InputController>());
        }
        _client->AddCallbacks(_scripted);
        _logId = SpawnTickLog(*_client, _player);
        ASSERT_TRUE(_logId.IsValid());
        On<TickLog>(*_server, _logId)->onTick = [this](NetworkRunner& peer)
        { onAuthority[peer.Tick().Raw] = WireMatchTick::Of(peer, Authoritative()); };
        On<TickLog>(*_client, _logId)->onTick = [this](NetworkRunner& peer)
        { onClient[peer.Tick().Raw] = WireMatchTick::Of(peer, Predicted()); };
    }

    void TearDown() override
    {
        UnhookTickLog(_logId);
        if (_client != nullptr)
        {
            _client->RemoveCallbacks(_scripted);
        }
        Item::BoostTrigger::Uninstall();
        MatchFixture::TearDown();
    }

    float Facing() const { return GetParam().facingRight ? 1.0f : -1.0f; }
    VTHeroController& Authoritative() { return *On<VTHeroController>(*_server, _runnerId); }
    VTHeroController& Predicted() { return *On<VTHeroController>(*_client, _runnerId); }
    static WireAbility& Wire(VTHeroController& runner) { return *runner.GetComponent<WireAbility>(); }

    // Puts the runner under the wire row, lets it run a few ticks the way it is to face, stand, and then
    // shoots with the steering `afterPress` (in units of the facing); the tick of the press.
    std::int32_t Shoot(float afterPress)
    {
        const float startX = GetParam().facingRight ? 10.0f : 0.0f;
        Authoritative().NetworkCC()->Teleport(Vector3(startX, 0.05f, 0.0f));
        Step(20);
        const std::int32_t now = _client->Tick().Raw;
        const std::int32_t press = now + 60;
        const float f = Facing();
        _scripted.moveX = [=](std::int32_t tick)
        {
            if (tick < now + 20)
            {
                return f;
            }
            return tick <= press ? 0.0f : afterPress * f;
        };
        _scripted.pressFrom = press;
        return press;
    }

    // Steps until every peer's copy of the runner has had its wire in the state at some frame, and the
    // authority's wire is back in Ready after it.
    void StepThroughSwing(std::set<NetworkRunner*>& sawLatch)
    {
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          for (NetworkRunner* peer : Peers())
                          {
                              if (Wire(*On<VTHeroController>(*peer, _runnerId)).State() ==
                                  WireStates::HookedWire)
                              {
                                  sawLatch.insert(peer);
                              }
                          }
                          return sawLatch.size() == Peers().size() &&
                                 Wire(Authoritative()).State() == WireStates::Ready;
                      },
                      60 * 20),
                  0)
            << sawLatch.size() << " of " << Peers().size() << " peers saw the latch";
    }

    struct SwingTicks
    {
        std::int32_t shot;
        std::int32_t latch;
        std::int32_t end;
    };
    // Every swing of the authority's log from `from` on: the tick of its shot, its first latched tick and
    // the first tick after it that is not latched.
    std::vector<SwingTicks> Swings(std::int32_t from) const
    {
        std::vector<SwingTicks> swings;
        std::int32_t latch = 0;
        for (const auto& [tick, at] : onAuthority)
        {
            if (tick < from)
            {
                continue;
            }
            if (latch == 0 && at.state == WireStates::HookedWire && onAuthority.count(tick - 1))
            {
                latch = tick;
            }
            if (latch != 0 && at.state != WireStates::HookedWire)
            {
                swings.push_back({onAuthority.at(latch - 1).hookStartTick, latch, tick});
                latch = 0;
            }
        }
        return swings;
    }

    NetworkRunner* _client = nullptr;
    PlayerRef _player;
    Platform::Net::NetworkId _runnerId;
    Platform::Net::NetworkId _logId;
    WireMatchPlayer _scripted;
    std::map<std::int32_t, WireMatchTick> onAuthority;
    std::map<std::int32_t, WireMatchTick> onClient;
    WireBoostTexts texts;
};

// The polar angle in degrees of `v`.
float PolarDegrees(const Vector3& v)
{
    return std::atan2(v.y, v.x) * Platform::Mathf::Rad2Deg;
}

TEST_P(WireMatchTest, TheHookLatchesOnTheLevelsWireCellsSwingsOverTheFloorAndLetsGoByItselfOnEveryPeer)
{
    const float f = Facing();
    const WireAbility& wire = Wire(Authoritative());
    const HeroMovementController& movement = *Authoritative().NetworkCC();
    const float dt = _server->DeltaTime();
    ASSERT_FLOAT_EQ(wire.ShootAngle(),
                    Data::DataManager::Instance().GetGamePlayConsts("wire_shoot_angle", 0.0f));
    ASSERT_FLOAT_EQ(wire.MaximumAngle(),
                    Data::DataManager::Instance().GetGamePlayConsts("wire_maximum_angle", 0.0f));
    // Held on, the button shoots again whenever the wire lets go: a run of swings.
    const std::int32_t press = Shoot(1.0f);
    _scripted.pressUntil = press + 60;
    std::set<NetworkRunner*> saw;
    StepThroughSwing(saw);
    const std::vector<SwingTicks> swings = Swings(press);
    ASSERT_GE(swings.size(), 2u);
    const float radians = wire.ShootAngle() * Platform::Mathf::Deg2Rad;
    const Vector3 direction(f * std::cos(radians), std::sin(radians), 0.0f);
    const float oneTick = dt * movement.WireShootingSpeed;
    int byTheLimit = 0;
    int compared = 0;
    for (const SwingTicks& swing : swings)
    {
        SCOPED_TRACE("swing shot at " + std::to_string(swing.shot) + ", latched at " +
                     std::to_string(swing.latch));
        ASSERT_TRUE(onAuthority.count(swing.shot));
        // The shot: from the hand along the shoot angle turned to the facing, one tick's flight faster every
        // tick.
        const WireMatchTick& shot = onAuthority[swing.shot];
        for (std::int32_t k = 1; swing.shot + k < swing.latch; ++k)
        {
            const Vector3 step = onAuthority[swing.shot + k].data.HookedPosition -
                                 onAuthority[swing.shot + k - 1].data.HookedPosition;
            EXPECT_NEAR(step.x, direction.x * oneTick * static_cast<float>(k), 0.003f) << "flight tick " << k;
            EXPECT_NEAR(step.y, direction.y * oneTick * static_cast<float>(k), 0.003f) << "flight tick " << k;
        }

        // The latch: on the underside of the level's wire row, on the line of the shot, at least at the
        // least swing speed; its own tick takes the first swing step from the runner's place, the facing's
        // way round.
        const WireMatchTick& held = onAuthority[swing.latch];
        const Vector3 hook = held.data.HookedPosition;
        EXPECT_NEAR(hook.y, static_cast<float>(WireMatchLevel::kWireBottom), 0.002f);
        const Vector3 along = hook - shot.data.HookedPosition;
        EXPECT_NEAR(along.x * direction.y - along.y * direction.x, 0.0f, 0.01f)
            << "the hook on the shot's line";
        EXPECT_GE(held.data.Speed, movement.WireStartMovingSpeed - 0.001f);
        const Vector3 place = onAuthority[swing.latch - 1].position;
        const float latchedAngle = PolarDegrees(Vector3(place.x, place.y, 0.0f) - hook);
        EXPECT_GT(f * (held.data.TotalAngle - latchedAngle), 0.0f);
        EXPECT_LT(std::fabs(held.data.TotalAngle - latchedAngle), 5.0f);

        // The swing: the speed grows by its band's acceleration every tick up to the cap; the floor under
        // it shortens the rope, so the runner never sinks below where it stood at the shot.
        bool shortened = false;
        for (std::int32_t tick = swing.latch + 1; tick < swing.end; ++tick)
        {
            const Item::WireAbilityData& now = onAuthority[tick].data;
            const Item::WireAbilityData& last = onAuthority[tick - 1].data;
            const float angle = std::fabs(last.TotalAngle);
            const auto& band = wire.AccelerationAngle();
            const float accel =
                band[0] <= angle && angle < band[1] ? wire.DecelerationSpeed() : movement.WireMovingAccel;
            EXPECT_NEAR(now.Speed, std::min(last.Speed + accel * dt, movement.CurMaxSpeed()), 0.002f)
                << "tick " << tick;
            EXPECT_LE(now.Speed, movement.CurMaxSpeed() + 0.001f);
            EXPECT_EQ(now.HookedPosition, hook);
            EXPECT_GE(onAuthority[tick].position.y, shot.position.y - 0.05f) << "tick " << tick;
            shortened = shortened || now.HookedDistance < last.HookedDistance - 0.001f;
        }
        EXPECT_TRUE(shortened) << "the floor under the swing shortened the rope";

        // Let go by the swing's limit (a record that missed the authority lets go earlier): one air jump
        // left.
        const Vector3 out = onAuthority[swing.end - 1].hand - hook;
        byTheLimit += Vector3::Angle(Vector3(-f, 0.0f, 0.0f), out) >= wire.MaximumAngle() - 3.0f ? 1 : 0;
        EXPECT_EQ(onAuthority[swing.end].jumpedCount, 1);

        // Only the authority latches: the predicting client's newest run of a swing tick that started from
        // the latched state (a run from an older state, whose newer snapshots were lost, predicts no latch)
        // equals the authority's, bit for bit.
        for (std::int32_t tick = swing.latch; tick < swing.end; ++tick)
        {
            if (!onClient.count(tick) || onClient[tick].data.StartTick != held.data.StartTick)
            {
                continue;
            }
            ++compared;
            const std::vector<std::uint32_t>& mine = onClient[tick].words;
            const std::vector<std::uint32_t>& theirs = onAuthority[tick].words;
            ASSERT_EQ(mine.size(), theirs.size());
            for (std::size_t i = 0; i < mine.size(); ++i)
            {
                EXPECT_EQ(mine[i], theirs[i])
                    << "tick " << tick << ", word " << i << (onClient[tick].resimulated ? ", run again" : "");
            }
        }
    }
    EXPECT_GE(byTheLimit, 1) << "a swing let go by itself at the limit";
    EXPECT_GT(compared, 4);
    for (const auto& [tick, at] : onAuthority)
    {
        EXPECT_FALSE(at.boost) << "no release was inside a boost window: tick " << tick;
    }
    EXPECT_TRUE(texts.shownBy.empty());
    EXPECT_EQ(saw.size(), Peers().size()) << "every peer's copy latched";
    const Platform::Animator* animator = Authoritative().Animator();
    ASSERT_NE(animator, nullptr);
    const float pose = animator->GetFloat("WireActionNormalAngle");
    EXPECT_GT(pose, 0.0f) << "the swing turned the runner's model";
    EXPECT_LT(pose, 1.0f);
}

// Puts the hook of a latched wire where the line from hand to hook has the direction angle `e` (mirrored
// for a runner facing -x), three units long, the swing's record kept consistent with it.
void PutHookAt(VTHeroController& runner, float e)
{
    const WireAbility& wire = *runner.GetComponent<WireAbility>();
    const float f = runner.transform().Forward().x > 0.0f ? 1.0f : -1.0f;
    const float radians = e * Platform::Mathf::Deg2Rad;
    const Vector3 hand = wire.HandPosition();
    WireAbilityNetworkState& state = *runner.GetComponent<WireAbilityNetworkState>();
    Item::WireAbilityData data = state.NetworkedAbilityData.Get();
    data.HookedPosition = hand + Vector3(f * std::cos(radians), std::sin(radians), 0.0f) * 3.0f;
    const Vector3 at = runner.transform().Position();
    data.Position = Vector3(at.x, at.y, 0.0f);
    const Vector3 out = data.Position - data.HookedPosition;
    data.HookedDistance = out.Magnitude();
    data.TotalAngle = PolarDegrees(out);
    state.NetworkedAbilityData = data;
}

// A tick log hook that writes the runner down and keeps the hook of the first shot it sees latched at the
// direction angle 50, inside the boost window of 45 to 60 degrees.
std::function<void(NetworkRunner&)> KeepFirstLatchInWindow(VTHeroController& runner,
                                                           std::map<std::int32_t, WireMatchTick>& log)
{
    return [&runner, &log, first = std::int32_t{-1}](NetworkRunner& peer) mutable
    {
        const WireAbility& wire = *runner.GetComponent<WireAbility>();
        if (wire.State() == WireStates::HookedWire)
        {
            first = first < 0 ? wire.HookStartTick() : first;
            if (wire.HookStartTick() == first)
            {
                PutHookAt(runner, 50.0f);
            }
        }
        log[peer.Tick().Raw] = WireMatchTick::Of(peer, runner);
    };
}

TEST_P(WireMatchTest, ALetGoInsideABoostWindowBoostsOnceAndNoPeerShowsTheWireBoostTwice)
{
    // The authority keeps the first latched hook inside the window of 45 to 60 degrees after every tick, so
    // its release (the client's, or a record that missed the authority) meets it there; later shots swing
    // as they come.
    On<TickLog>(*_server, _logId)->onTick = KeepFirstLatchInWindow(Authoritative(), onAuthority);
    const std::int32_t press = Shoot(1.0f);
    _scripted.pressUntil = press + 20;
    std::set<NetworkRunner*> saw;
    StepThroughSwing(saw);
    Step(30);

    std::vector<std::int32_t> boosted;
    for (const auto& [tick, at] : onAuthority)
    {
        if (at.boost && !(onAuthority.count(tick - 1) && onAuthority[tick - 1].boost))
        {
            boosted.push_back(tick);
        }
    }
    ASSERT_EQ(boosted.size(), 1u) << "one release, one boost";
    const WireMatchTick& released = onAuthority[boosted.front()];
    const WireMatchTick& swinging = onAuthority[boosted.front() - 1];
    EXPECT_EQ(swinging.state, WireStates::HookedWire);
    EXPECT_NE(released.state, WireStates::HookedWire);
    EXPECT_FALSE(onAuthority[boosted.front() + 1].boost)
        << "the flag comes down with the ready wire's next tick";

    // The authority shows the text once, at its release; no peer shows it twice, however often it runs the
    // ticks again (a copy whose snapshot of the raised flag is lost shows none).
    std::map<const NetworkRunner*, int> shown;
    for (const NetworkRunner* peer : texts.shownBy)
    {
        ++shown[peer];
    }
    EXPECT_EQ(shown[_server], 1);
    for (NetworkRunner* peer : Peers())
    {
        EXPECT_LE(shown[peer], 1);
        EXPECT_EQ(Wire(*On<VTHeroController>(*peer, _runnerId)).State(), WireStates::Ready);
    }
    EXPECT_EQ(saw.size(), Peers().size());
}

TEST_P(WireMatchTest, AReleaseThePredictingClientForesawShowsTheWireBoostOnceThereHoweverOftenItRunsAgain)
{
    // Both the authority and the predicting client keep the first latched hook inside the window after
    // every run of a tick, so the client foresees the boost of its own release.
    On<TickLog>(*_server, _logId)->onTick = KeepFirstLatchInWindow(Authoritative(), onAuthority);
    On<TickLog>(*_client, _logId)->onTick = KeepFirstLatchInWindow(Predicted(), onClient);
    const std::int32_t press = Shoot(1.0f);
    _scripted.pressUntil = press + 20;
    std::set<NetworkRunner*> saw;
    StepThroughSwing(saw);
    Step(30);

    std::map<const NetworkRunner*, int> shown;
    for (const NetworkRunner* peer : texts.shownBy)
    {
        ++shown[peer];
    }
    EXPECT_EQ(shown[_server], 1);
    EXPECT_EQ(shown[_client], 1) << "the client's own forward run shows it; its runs again do not";
    for (NetworkRunner* peer : Peers())
    {
        EXPECT_LE(shown[peer], 1);
    }
}

TEST_P(WireMatchTest, AFrozenRunnersLatchedHookHoldsStillOnEveryPeerUntilTheConditionEnds)
{
    using Conditions = ObjectStates::ObjectConditions;
    // A record that misses the authority lets the held wire go even while frozen (the runner's input still
    // cancels); such a try is made again.
    bool heldThrough = false;
    std::int32_t frozenAt = 0;
    Item::WireAbilityData held;
    for (int attempt = 0; attempt < 3 && !heldThrough; ++attempt)
    {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        // Frozen right after the tick that latched the hook.
        frozenAt = 0;
        onAuthority.clear();
        On<TickLog>(*_server, _logId)->onTick = [&](NetworkRunner& peer)
        {
            onAuthority[peer.Tick().Raw] = WireMatchTick::Of(peer, Authoritative());
            if (frozenAt == 0 && Wire(Authoritative()).State() == WireStates::HookedWire)
            {
                Authoritative().SetConditionState(Conditions::Frozen);
                frozenAt = peer.Tick().Raw;
                held = Wire(Authoritative()).Data();
            }
        };
        Shoot(1.0f);
        ASSERT_GE(StepUntil([&] { return frozenAt != 0; }, 240), 0);
        // Frozen until every peer's copy knows it and the authority has run a good many ticks so.
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          for (NetworkRunner* peer : Peers())
                          {
                              if (On<VTHeroController>(*peer, _runnerId)->ConditionState() !=
                                  Conditions::Frozen)
                              {
                                  return false;
                              }
                          }
                          return _server->Tick().Raw > frozenAt + 30;
                      }),
                  0);
        Step(10);
        heldThrough =
            std::all_of(onAuthority.begin(), onAuthority.end(),
                        [&](const auto& entry)
                        { return entry.first <= frozenAt || entry.second.state == WireStates::HookedWire; });
        if (heldThrough)
        {
            for (const auto& [tick, at] : onAuthority)
            {
                if (tick > frozenAt)
                {
                    EXPECT_EQ(at.data.TotalAngle, held.TotalAngle) << "tick " << tick;
                    EXPECT_EQ(at.data.Speed, held.Speed) << "tick " << tick;
                    EXPECT_EQ(at.data.HookedDistance, held.HookedDistance) << "tick " << tick;
                    EXPECT_EQ(at.data.HookedPosition, held.HookedPosition) << "tick " << tick;
                }
            }
            for (NetworkRunner* peer : Peers())
            {
                const WireAbility& copy = Wire(*On<VTHeroController>(*peer, _runnerId));
                EXPECT_EQ(copy.State(), WireStates::HookedWire);
                EXPECT_EQ(copy.Data().TotalAngle, held.TotalAngle)
                    << (peer == _client ? "the predicting client" : "a peer");
            }
        }
        Authoritative().SetConditionState(Conditions::Normal);
        if (heldThrough)
        {
            ASSERT_GE(
                StepUntil([&] { return Wire(Authoritative()).Data().TotalAngle != held.TotalAngle; }, 10), 0)
                << "the swing goes on";
        }
        _scripted.pressFrom = 0;
        ASSERT_GE(StepUntil([&] { return Wire(Authoritative()).State() == WireStates::Ready; }, 120), 0);
    }
    EXPECT_TRUE(heldThrough);
}

// A record the player never made (its timeline skipped the tick) leaves the held wire held on the state
// authority for a few ticks in a row; a longer gap lets it go.
TEST_P(WireMatchTest, AHeldWireStaysLatchedOverSkippedRecordsUpToTheBoundAndLetsGoAfterIt)
{
    // A swing without a gap: the hook latches so many ticks after the press.
    const std::int32_t firstPress = Shoot(1.0f);
    ASSERT_GE(StepUntil([&] { return Wire(Authoritative()).State() == WireStates::HookedWire; }, 60 * 5), 0);
    std::int32_t latchAfterPress = 0;
    for (const auto& [tick, at] : onAuthority)
    {
        if (tick >= firstPress && at.state == WireStates::HookedWire)
        {
            latchAfterPress = tick - firstPress;
            break;
        }
    }
    ASSERT_GT(latchAfterPress, 0);
    _scripted.pressFrom = 0;
    ASSERT_GE(StepUntil([&] { return Wire(Authoritative()).State() == WireStates::Ready; }, 120), 0);

    struct Gap
    {
        int ticks;
        bool held;
    };
    for (const Gap gap : {Gap{1, true}, Gap{VTHeroController::HeldOverTicksMax, true},
                          Gap{VTHeroController::HeldOverTicksMax + 1, false}})
    {
        SCOPED_TRACE(std::to_string(gap.ticks) + " ticks without a record");
        // The gap starts in the tick after the latch, early in the swing.
        const std::int32_t first = Shoot(1.0f) + latchAfterPress + 1;
        const std::int32_t last = first + gap.ticks - 1;
        _scripted.skipped.clear();
        for (std::int32_t tick = first; tick <= last; ++tick)
        {
            _scripted.skipped.insert(tick);
        }
        ASSERT_GE(StepUntil([&] { return onAuthority.count(last + 1) != 0; }, 60 * 5), 0);
        ASSERT_EQ(onAuthority.at(first - 1).state, WireStates::HookedWire) << "latched before the gap";
        bool latchedThrough = true;
        for (std::int32_t tick = first; tick <= last; ++tick)
        {
            latchedThrough = latchedThrough && onAuthority.at(tick).state == WireStates::HookedWire;
        }
        EXPECT_EQ(latchedThrough, gap.held);
        if (gap.held)
        {
            EXPECT_EQ(onAuthority.at(last + 1).state, WireStates::HookedWire) << "the swing goes on after it";
        }
        _scripted.pressFrom = 0;
        ASSERT_GE(StepUntil([&] { return Wire(Authoritative()).State() == WireStates::Ready; }, 120), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Topologies, WireMatchTest,
                         ::testing::Values(WireMatchCase{kHostTwoClientsBot, true},
                                           WireMatchCase{kHostTwoClientsBot, false},
                                           WireMatchCase{kServerThreeClients, true},
                                           WireMatchCase{kServerThreeClients, false}),
                         CaseName);

} // namespace
} // namespace Vantrel::Engine::Testing
