/*
 * Runs boosts in a live match with networked peers, once as host and once as server, and checks
 * the authority's runner as well as the copies on the peers. SetUp plays the match up to the
 * running phase, and Hold brings the runner to a known resting state. Boost changes the
 * authority's runner at once, so its values are read before any further step, while peers are
 * given a limited number of steps to catch up. Effects and sounds are counted from just before the
 * boost. The wall-jump chain is static state, so tests that walk it call Initialize first.
 */
#include "framework/core/IEffectPoolManager.h"
#include "framework/core/VT.h"
#include "framework/sound/SoundManager.h"
#include "hero/movement/HeroMovementController.h"
#include "items/boost/BoostTrigger.h"
#include "platform/async/AsyncScheduler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "tests/support/match/MatchFixture.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Item::BoostController;
using Item::BoostEffectParam;
using Item::BoostKindType;
using Item::BoostTrigger;
using Item::WallJumpState;
using Platform::Vector3;
using MovementStates = ObjectStates::MovementStates;

// Hands out a fresh object per request and remembers which effect was asked for.
class RecordingEffectPools final : public Core::IEffectPoolManager
{
public:
    void MakePool(const std::string&, Platform::GameObject*, int) override {}
    Platform::GameObject* Get(const std::string& effectPath) override
    {
        requested.push_back(effectPath);
        Platform::GameObject& object = Platform::GameObject::Create("pooled");
        // The object is handed out inactive, leaving it to the caller to switch it on.
        object.SetActive(false);
        return &object;
    }
    // Counts requests rather than live objects, so an effect asked for by two peers counts twice.
    int Count(const std::string& path) const
    {
        return static_cast<int>(std::count(requested.begin(), requested.end(), path));
    }
    std::vector<std::string> requested;
};

// The parameter is the game mode the match is started in, so each test body runs against both
// network set-ups.
class BoostServiceTest : public MatchFixture, public ::testing::WithParamInterface<GameMode>
{
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        BoostTrigger::Install();
        // The recorder has to be in place before the match starts, so that effects are requested
        // from it from the beginning.
        Core::VT::SetEffectPoolManager(std::static_pointer_cast<Core::IEffectPoolManager>(_pools));
        StartMatch(GetParam(), 2, 0, Data::ModeType::Main);
        LoadAndStart();
        // StepUntil gives a negative number when the condition was not met within the step limit,
        // which is why the waits here compare with 0.
        ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 30), 0);
        _player = HumanRefs().front();
        ASSERT_GE(StepUntil([&] { return AgentManager::Get(_player) != nullptr; }), 0)
            << "the player's runner";
        // The id is kept because it can still be looked up on the peers after the runner itself
        // has been despawned.
        _runnerId = Runner().Object()->Id();
        Hold();
    }

    void TearDown() override
    {
        // Undoes SetUp in reverse: the pools and the boost service are taken away while the match
        // still exists, and the fixture ends it last.
        Core::VT::SetEffectPoolManager(std::shared_ptr<Core::IEffectPoolManager>());
        BoostTrigger::Uninstall();
        MatchFixture::TearDown();
    }

    // Looks the runner up on each call instead of keeping a pointer that a despawn would leave
    // dangling. It throws because a fatal gtest assertion cannot be used in a function that
    // returns a value. One check is enough, as dynamic_cast of a null pointer is null too.
    VTNetworkObjectController& Runner()
    {
        auto* runner = dynamic_cast<VTNetworkObjectController*>(AgentManager::Get(_player));
        if (runner == nullptr)
        {
            throw std::runtime_error("the player has no runner on the state authority");
        }
        return *runner;
    }
    HeroMovementController& Movement() { return *Runner().NetworkCC(); }

    // A still runner on the floor, its boosts ended and its visual list empty. Its client's input runs it on
    // while the last boost ends, and how far depends on what the lossy link delivers, so it is placed again
    // every frame of the wait (else a fast runner can reach the goal and end the match).
    void Hold()
    {
        const auto place = [&]
        {
            Movement().Teleport(Vector3(20.0f, 0.05f, 0.0f));
            Movement().Velocity = Vector3();
        };
        // The condition also does the placing: each evaluation puts the runner back and stops it
        // before looking at the flag.
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          place();
                          return !Movement().IsStartInstantBoost.Get();
                      },
                      3 * 60),
                  0);
        // The flag and the visual list end separately, so the list gets its own wait. It is over
        // only when each peer has a copy of the runner with an empty list; a missing copy gives -1
        // and keeps the wait going.
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          place();
                          return EntriesEverywhere() == 0;
                      },
                      3 * 60),
                  0);
    }

    // The number of visual entries, when every peer's copy of the runner holds the same list; -1 otherwise.
    int EntriesEverywhere()
    {
        // The authority's list is the reference, and both the order and the contents of each copy
        // have to match it.
        const std::vector<BoostEffectParam> expected = Entries(Movement());
        for (NetworkRunner* peer : Peers())
        {
            auto* copy = On<HeroMovementController>(*peer, _runnerId);
            if (copy == nullptr || Entries(*copy) != expected)
            {
                return -1;
            }
        }
        return static_cast<int>(expected.size());
    }

    // Copies the networked list into a plain vector, so lists from different peers can be compared
    // with ==.
    static std::vector<BoostEffectParam> Entries(HeroMovementController& cc)
    {
        std::vector<BoostEffectParam> entries;
        for (std::size_t i = 0; i < cc.BoostEffectParam.Count(); ++i)
        {
            entries.push_back(cc.BoostEffectParam.Get(i));
        }
        return entries;
    }

    // Starts the boost directly on the authority's runner, with no player input involved. The
    // angle is in degrees.
    void Boost(BoostKindType kind, Vector3 velocity, float angle)
    {
        BoostTrigger::StartBoost(BoostController::Param(kind, &Runner(), velocity, angle));
    }

    // Compares with a small tolerance, because velocities built from sine and cosine are not
    // exact: the cosine of 90 degrees comes out as a tiny number rather than 0.
    static void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
    }

    std::shared_ptr<RecordingEffectPools> _pools = std::make_shared<RecordingEffectPools>();
    PlayerRef _player;
    Platform::Net::NetworkId _runnerId;
};

// One boost kind with its input and everything it should cause. The direction is compared only
// when instant is true. The entries are listed in the order they are added, and an empty visuals
// list means that no effect at all may be requested.
struct KindCase
{
    std::string name;
    BoostKindType kind;
    float angle;
    Vector3 velocity;
    // What the runner's velocity becomes, from its speeds and its velocity before.
    std::function<Vector3(const HeroMovementController&, Vector3)> expectedVelocity;
    bool instant;
    Platform::Vector2 direction;
    std::vector<BoostEffectParam> entries;
    std::uint64_t sounds;
    std::vector<std::string> visuals;
};

TEST_P(BoostServiceTest, EachKindMovesTheRunnerAsksForItsVisualsAndSoundsAndEveryPeerSeesIt)
{
    // The two velocities are chosen so that each outcome looks different: keeping gives (2, 1),
    // setting gives (3, 4) and adding gives (5, 5). A kind that mixes these up cannot pass by
    // chance.
    const Vector3 before(2.0f, 1.0f, 0.0f);
    const Vector3 push(3.0f, 4.0f, 0.0f);
    // Turns an angle in degrees into a velocity of the given speed: 0 is right, 90 up and 180
    // left.
    auto along = [](float angle, float speed)
    {
        const float r = angle * 3.14159265f / 180.0f;
        return Vector3(std::cos(r), std::sin(r), 0.0f) * speed;
    };
    // For the instant kind the first entry's x angle is 180 minus the boost angle, so 0, 90 and
    // 180 give 180, 90 and 0; the second entry is not turned. The timing kind stands out by
    // leaving velocity, flag, entries, sounds and visuals untouched.
    const std::vector<KindCase> cases = {
        {"instant right",
         BoostKindType::Instant,
         0.0f,
         push,
         [&](const HeroMovementController& cc, Vector3) { return along(0.0f, cc.BoostAdditionalSpeed); },
         true,
         {1.0f, 0.0f},
         {{BoostKindType::Instant, Vector3(180.0f, 90.0f, 90.0f)}, {BoostKindType::Instant, Vector3()}},
         1,
         {"VP_vfx_Timing_boost_b", "VP_vfx_Timing_boost_buff"}},
        {"instant up",
         BoostKindType::Instant,
         90.0f,
         push,
         [&](const HeroMovementController& cc, Vector3) { return along(90.0f, cc.BoostAdditionalSpeed); },
         true,
         {0.0f, 0.0f},
         {{BoostKindType::Instant, Vector3(90.0f, 90.0f, 90.0f)}, {BoostKindType::Instant, Vector3()}},
         1,
         {"VP_vfx_Timing_boost_b", "VP_vfx_Timing_boost_buff"}},
        {"instant left",
         BoostKindType::Instant,
         180.0f,
         push,
         [&](const HeroMovementController& cc, Vector3) { return along(180.0f, cc.BoostAdditionalSpeed); },
         true,
         {-1.0f, 0.0f},
         {{BoostKindType::Instant, Vector3(0.0f, 90.0f, 90.0f)}, {BoostKindType::Instant, Vector3()}},
         1,
         {"VP_vfx_Timing_boost_b", "VP_vfx_Timing_boost_buff"}},
        {"timing",
         BoostKindType::Timing,
         45.0f,
         push,
         [](const HeroMovementController&, Vector3 v) { return v; },
         false,
         {0.0f, 0.0f},
         {},
         0,
         {}},
        {"buff",
         BoostKindType::Buff,
         45.0f,
         push,
         [](const HeroMovementController&, Vector3 v) { return v; },
         false,
         {0.0f, 0.0f},
         {{BoostKindType::Buff, Vector3()}},
         0,
         {"VP_vfx_buffboost"}},
        {"wire adds",
         BoostKindType::WireBoost,
         45.0f,
         push,
         [&](const HeroMovementController&, Vector3 v) { return v + push; },
         true,
         {0.0f, 0.0f},
         {{BoostKindType::WireBoost, Vector3()}},
         1,
         {"VP_vfx_wire_boost"}},
        {"wind",
         BoostKindType::Wind,
         180.0f,
         push,
         [&](const HeroMovementController& cc, Vector3)
         { return along(180.0f, cc.WindBoostAdditionalSpeed); },
         true,
         {-1.0f, 0.0f},
         {},
         0,
         {}},
        {"small sets",
         BoostKindType::SmallBoost,
         45.0f,
         push,
         [&](const HeroMovementController&, Vector3) { return push; },
         true,
         {0.0f, 0.0f},
         {},
         1,
         {}},
    };
    const Core::SoundManager& sounds = Core::SoundManager::Instance();
    for (const KindCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Hold must come first: it sets the velocity to zero, and effects requested during its
        // steps would be counted if the list were cleared earlier.
        Hold();
        Movement().Velocity = before;
        _pools->requested.clear();
        const std::uint64_t soundsBefore = sounds.PlayRequests();
        Boost(c.kind, c.velocity, c.angle);
        EXPECT_EQ(sounds.PlayRequests() - soundsBefore, c.sounds);
        // No step has run since the boost, so gravity and input have not yet altered the velocity.
        ExpectNear(Movement().Velocity.Get(), c.expectedVelocity(Movement(), before), "velocity");
        EXPECT_EQ(Movement().IsStartInstantBoost.Get(), c.instant);
        // The direction holds only the horizontal part: 180 degrees gives -1, while the upward
        // boost gives 0 on both axes. Kinds without the flag say nothing about it, so it is
        // skipped for them.
        if (c.instant)
        {
            EXPECT_EQ(Movement().BoostDirection.Get().x, c.direction.x);
            EXPECT_EQ(Movement().BoostDirection.Get().y, c.direction.y);
        }
        ASSERT_EQ(Entries(Movement()).size(), c.entries.size());
        for (std::size_t i = 0; i < c.entries.size(); ++i)
        {
            EXPECT_EQ(Entries(Movement())[i].Kind, c.entries[i].Kind);
            ExpectNear(Entries(Movement())[i].Angle, c.entries[i].Angle, "entry angle");
        }
        // The changes have to travel to the other peers, so they get 20 steps. The copies are used
        // without a null check because Hold succeeded only once each peer had one.
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          for (NetworkRunner* peer : Peers())
                          {
                              if (On<HeroMovementController>(*peer, _runnerId)->IsStartInstantBoost.Get() !=
                                  c.instant)
                              {
                                  return false;
                              }
                          }
                          return EntriesEverywhere() == static_cast<int>(c.entries.size());
                      },
                      20),
                  0)
            << "every peer sees the entries and the instant boost";
        ASSERT_NE(Runner().NmaTm(), nullptr) << "the shipped runner shows its boosts on its model";
        for (const std::string& visual : c.visuals)
        {
            // The recorder is shared by all peers in this process, so one request from each makes
            // the count at least the number of peers.
            EXPECT_GE(_pools->Count(visual), static_cast<int>(Peers().size())) << visual << " on every peer";
        }
        // The loop above checks nothing for an empty list, so silence is checked separately here.
        if (c.visuals.empty())
        {
            EXPECT_TRUE(_pools->requested.empty());
        }
    }
}

TEST_P(BoostServiceTest, SixVisualEntriesAtMostAndTheyAreClearedAfterASecond)
{
    const Core::SoundManager& sounds = Core::SoundManager::Instance();
    // Each instant boost adds two entries, so three of them fill the list to its limit of six.
    for (int i = 0; i < 3; ++i)
    {
        Boost(BoostKindType::Instant, Vector3(), 0.0f);
    }
    EXPECT_EQ(Entries(Movement()).size(), 6u);
    // With the velocity at zero and the next boost aimed straight up, the y speed can only come
    // from that fourth boost.
    Movement().Velocity = Vector3();
    const std::uint64_t soundsBefore = sounds.PlayRequests();
    Boost(BoostKindType::Instant, Vector3(), 90.0f);
    EXPECT_EQ(Entries(Movement()).size(), 6u) << "a seventh entry is dropped";
    EXPECT_EQ(sounds.PlayRequests() - soundsBefore, 1u) << "the fourth boost still sounds";
    EXPECT_NEAR(Movement().Velocity.Get().y, Movement().BoostAdditionalSpeed, 1e-4f) << "and still pushes";
    ASSERT_GE(StepUntil([&] { return EntriesEverywhere() == 6; }, 20), 0);
    // The wait before took at most 20 steps, so these 40 bring the total to no more than 60, and
    // the entries must still be there.
    Step(40);
    EXPECT_EQ(Entries(Movement()).size(), 6u) << "within the second";
    // Asking for 0 on all peers shows that the removal is sent on as well, not just carried out on
    // the authority.
    ASSERT_GE(StepUntil([&] { return EntriesEverywhere() == 0; }, 40), 0) << "cleared on every peer";
}

TEST_P(BoostServiceTest, ARunnerGoneBeforeTheSecondEndsIsLeftAlone)
{
    // The clearing wait is forgotten, so a failure inside it (reading the despawned runner's list) would only
    // be logged: it is caught here instead.
    std::vector<std::string> failures;
    auto& scheduler = Platform::AsyncScheduler::Current();
    auto previous = scheduler.SetUnobservedFailureHandler(
        [&](std::exception_ptr failure)
        {
            try
            {
                // An exception_ptr cannot be read directly; throwing it again is the way to get at
                // the message.
                std::rethrow_exception(failure);
            }
            catch (const std::exception& e)
            {
                failures.emplace_back(e.what());
            }
            catch (...)
            {
                failures.emplace_back("unknown failure");
            }
        });
    Boost(BoostKindType::Buff, Vector3(), 0.0f);
    // The runner goes before any step has run, so the boost's clearing wait is still pending when
    // its target disappears.
    _server->Despawn(*Runner().Object());
    // Ninety steps reach well past the clearing time, so the wait has to wake up without a runner.
    Step(90);
    // The handler writes to a local vector by reference, so the earlier handler must be back
    // before this function returns.
    scheduler.SetUnobservedFailureHandler(previous);

    EXPECT_EQ(failures, std::vector<std::string>{}) << "the clearing wait ends without a failure";
    for (NetworkRunner* peer : Peers())
    {
        EXPECT_EQ(On<HeroMovementController>(*peer, _runnerId), nullptr) << "no peer keeps a copy";
    }
}

TEST_P(BoostServiceTest, TheWallJumpChainGoesUpOneStepAtATimeAndEveryBoostResetsIt)
{
    // The threshold comes from the game data and is compared as a downward speed. If it were 10,
    // sliding at -9.9 would leave the chain at None and -10.1 would start it.
    const float y = *Data::DataManager::Instance().GamePlayConsts().Find("timingboost_goingdown_action_y");
    HeroMovementController& cc = Movement();
    // The chain may still hold a state from an earlier test; this puts it back to None.
    BoostTrigger::Initialize();
    struct Step
    {
        MovementStates state;
        float velocityY;
        WallJumpState after;
    };
    // The order matters, since each step starts from the state the one before left. The chain goes
    // from None to WallSliding to WallJumping, never skips a step, and stays at the top until it
    // is reset.
    const std::vector<Step> chain = {
        {MovementStates::WallJumping, -y - 1.0f, WallJumpState::None}, // not from None
        {MovementStates::WallSliding, -y + 0.1f, WallJumpState::None}, // too slow down the wall
        {MovementStates::WallSliding, -y - 0.1f, WallJumpState::WallSliding},
        {MovementStates::WallSliding, -y - 5.0f, WallJumpState::WallSliding}, // waits for the jump
        {MovementStates::WallJumping, 0.0f, WallJumpState::WallJumping},
        {MovementStates::WallSliding, -y - 5.0f, WallJumpState::WallJumping}, // the top of the chain
    };
    for (const Step& s : chain)
    {
        cc.Velocity = Vector3(0.0f, s.velocityY, 0.0f);
        BoostTrigger::CalcWallJumpState(s.state, cc);
        EXPECT_EQ(BoostTrigger::CurWallJumpState(), s.after)
            << static_cast<int>(s.state) << " " << s.velocityY;
    }
    // The timing kind is enough to show the reset, as it changes nothing else on the runner.
    Boost(BoostKindType::Timing, Vector3(), 0.0f);
    EXPECT_EQ(BoostTrigger::CurWallJumpState(), WallJumpState::None) << "every boost resets it";
}

TEST_P(BoostServiceTest, TheSlopeConditionIsSignedAndAJumpOffAFastSlopeGivesATimingBoost)
{
    Platform::GameObject& slope = Platform::GameObject::Create("Slope");
    slope.SetLayer(Platform::LayerMask::NameToLayer("Ground"));
    slope.transform().SetPosition(Vector3(60.0f, -1.0f, 0.0f));
    slope.transform().SetEulerAngles(Vector3(0.0f, 0.0f, 35.0f));
    slope.AddComponent<Platform::BoxCollider>().SetSize(Vector3(12.0f, 1.0f, 20.0f));
    // The step gives the simulation a chance to take in the new collider before the runner is
    // placed on it.
    Step();
    HeroMovementController& cc = Movement();
    cc.Teleport(Vector3(60.0f, 0.1f, 0.0f));
    Step();
    // The step in between may have moved the runner, so it is put back on the exact spot being
    // tested.
    cc.Teleport(Vector3(60.0f, 0.1f, 0.0f));
    const float fast = cc.GroundMaxSpeed;
    struct Case
    {
        float vx;
        bool holds;
    };
    // The limit itself counts as fast enough. The last case is faster than the limit in size but
    // points the other way, so it fails: the sign of the speed matters.
    for (const Case& c :
         std::vector<Case>{{fast, true}, {fast + 5.0f, true}, {fast - 0.5f, false}, {-fast - 5.0f, false}})
    {
        cc.Velocity = Vector3(c.vx, 0.0f, 0.0f);
        EXPECT_EQ(BoostTrigger::SlopeCondition(cc), c.holds) << c.vx;
    }
    cc.Velocity = Vector3(fast + 1.0f, 0.0f, 0.0f);
    // Clearing the list first lets the count below be exactly 1 for this single call.
    _pools->requested.clear();
    BoostTrigger::TrySlopeEffect(Runner());
    EXPECT_EQ(_pools->Count("VP_vfx_movedust_06_sliding"), 1) << "the slide dust while the condition holds";

    // Jumping off it: a timing boost (the chain goes back to None) and nothing else, the hook not run.
    int hooked = 0;
    Runner().MovementStateChangedAction = [&] { ++hooked; };
    BoostTrigger::Initialize();
    // Brings the chain to WallSliding first; otherwise finding None at the end would prove
    // nothing, as it would have been None all along.
    cc.Velocity = Vector3(0.0f, -50.0f, 0.0f);
    BoostTrigger::CalcWallJumpState(MovementStates::WallSliding, cc);
    ASSERT_EQ(BoostTrigger::CurWallJumpState(), WallJumpState::WallSliding);
    // The falling speed was needed only for the chain. The slope check needs the fast speed along
    // x again.
    cc.Velocity = Vector3(fast + 1.0f, 0.0f, 0.0f);
    Runner().SetMovementState(MovementStates::Jumping);
    EXPECT_TRUE(BoostTrigger::CheckSlope(Runner()));
    BoostTrigger::OnMovementStateChanged(Runner());
    EXPECT_EQ(BoostTrigger::CurWallJumpState(), WallJumpState::None);
    // When the slope takes over the state change, the handler stops before the runner's own hook.
    EXPECT_EQ(hooked, 0);
    // The hook refers to a local counter, so it is removed before that counter goes out of scope.
    Runner().MovementStateChangedAction = nullptr;

    // On the flat floor the condition never holds, however fast.
    cc.Teleport(Vector3(20.0f, 0.05f, 0.0f));
    Step();
    cc.Teleport(Vector3(20.0f, 0.05f, 0.0f));
    cc.Velocity = Vector3(fast + 5.0f, 0.0f, 0.0f);
    EXPECT_FALSE(BoostTrigger::SlopeCondition(cc));
    EXPECT_FALSE(BoostTrigger::CheckSlope(Runner()));
}

TEST_P(BoostServiceTest, AMovementStateChangeAdvancesTheChainAndRunsTheRunnersHook)
{
    int hooked = 0;
    Runner().MovementStateChangedAction = [&] { ++hooked; };
    BoostTrigger::Initialize();
    // A fall of 50 is meant to be well past the data's threshold, so entering the slide moves the
    // chain on.
    Movement().Velocity = Vector3(0.0f, -50.0f, 0.0f);
    Runner().SetMovementState(MovementStates::WallSliding);
    BoostTrigger::OnMovementStateChanged(Runner());
    EXPECT_EQ(BoostTrigger::CurWallJumpState(), WallJumpState::WallSliding);
    // Only a lower bound: it is enough that the hook ran, however many times the state change was
    // reported.
    EXPECT_GE(hooked, 1);
    Runner().MovementStateChangedAction = nullptr;
}

// Creates both variants of each test and names them by mode, so a failure shows up as, for
// example, Peers/BoostServiceTest.<test>/Host instead of with a bare index.
INSTANTIATE_TEST_SUITE_P(Peers, BoostServiceTest, ::testing::Values(GameMode::Host, GameMode::Server),
                         [](const ::testing::TestParamInfo<GameMode>& info) {
                             return info.param == GameMode::Host ? std::string("Host")
                                                                 : std::string("Server");
                         });

} // namespace
} // namespace Vantrel::Engine::Testing
