#include "framework/display/CameraManager.h"
#include "hero/camera/CameraFollowerEvent.h"
#include "hero/camera/CameraPOTGEvent.h"
#include "platform/engine/Time.h"
#include "tests/hero/world/RaceWorldSupport.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

using Command = CameraFollowerEvent::E;

// One peer with two runners, so that the spread the camera frames is the runners' own (peers in one process
// would share one physics world, where a runner's copies push each other apart).
class CameraFollowerTest : public RaceWorldSession
{
protected:
    void SetUp() override
    {
        RaceWorldSession::SetUp();
        IGameModeManager::SetInstance(&modes);
        StartRace(Platform::Net::GameMode::Single);
        follower = Of<CameraFollowerController>(*authority);
    }

    void TearDown() override
    {
        Platform::Time::SetTimeScale(1.0f);
        IGameModeManager::SetInstance(nullptr);
        RaceWorldSession::TearDown();
    }

    // The race's start: the countdown with the ready camera, then the race.
    void CountdownThenRun()
    {
        SetPhase(GamePhase::Countdown);
        CameraFollowerEvent::Trigger(Command::Ready);
        ASSERT_GE(StepUntil([&] { return follower->_cameraFollowerEvent.Get() == Command::Ready; }, 120), 0);
        Step(180);
        SetPhase(GamePhase::Running);
        CameraFollowerEvent::Trigger(Command::On);
        ASSERT_GE(
            StepUntil([&] { return follower->CurrentZoomStep() != CameraFollowerController::ZoomStep::None; },
                      120),
            0);
    }

    FakeModeManager modes;
    CameraFollowerController* follower = nullptr;
};

TEST_F(CameraFollowerTest, TheReadyCameraZoomsFromCloseToTheRaceDistanceAfterItsDelay)
{
    // Loading holds the framing at its reset values.
    SetPhase(GamePhase::Loading);
    Step(5);
    EXPECT_FLOAT_EQ(rig->Body()->CameraDistance, 10.0f);
    EXPECT_FLOAT_EQ(rig->Body()->ScreenX, 0.5f);
    SetPhase(GamePhase::Countdown);
    CameraFollowerEvent::Trigger(Command::Ready);
    ASSERT_GE(StepUntil([&] { return follower->_cameraFollowerEvent.Get() == Command::Ready; }, 120), 0);
    // Within the one second of delay: the close ready distance, the point centred.
    Step(30);
    EXPECT_FLOAT_EQ(rig->Body()->CameraDistance, 10.0f);
    EXPECT_FLOAT_EQ(rig->Body()->ScreenY, 0.5f);
    // After the delay and the one second zoom: the shared race distance, the point off centre against the
    // leader's facing (+x here) and at the minimum screen Y.
    Step(120);
    EXPECT_FLOAT_EQ(rig->Body()->CameraDistance, 20.0f);
    EXPECT_NEAR(rig->Body()->ScreenX, 0.5f - 0.3f, 1e-3f);
    EXPECT_FLOAT_EQ(rig->Body()->ScreenY, 0.55f);
    EXPECT_FLOAT_EQ(follower->WantedDistance(), 20.0f);
}

TEST_F(CameraFollowerTest, OutsideTheMainModeTheReadyZoomDoesNotRun)
{
    modes.mode = Data::ModeType::TimeAttack;
    SetPhase(GamePhase::Countdown);
    CameraFollowerEvent::Trigger(Command::Ready);
    ASSERT_GE(StepUntil([&] { return follower->_cameraFollowerEvent.Get() == Command::Ready; }, 120), 0);
    Step(180);
    EXPECT_FLOAT_EQ(rig->Body()->CameraDistance, 10.0f);
    EXPECT_FLOAT_EQ(rig->Body()->ScreenX, 0.5f);
}

struct SpreadCase
{
    const char* name;
    float spreadX;
    float expectedDistance;
};

TEST_F(CameraFollowerTest, TheSharedZoomFollowsTheRunnersSpread)
{
    CountdownThenRun();
    EXPECT_EQ(follower->CurrentZoomStep(), CameraFollowerController::ZoomStep::Share);
    // Between 10 and 20 units apart the distance runs from 20 to 27.5.
    const SpreadCase cases[] = {
        {"close together", 4, 20.0f}, {"fifteen apart", 15, 23.75f}, {"twenty apart", 20, 27.5f},
        {"far apart", 60, 27.5f},     {"together again", 0, 20.0f},
    };
    for (const SpreadCase& c : cases)
    {
        Place(owners[0], {0, 1, 0});
        Place(owners[1], {c.spreadX, 1, 0});
        // Out at ten units a second, in at one.
        Step(9 * 60);
        EXPECT_NEAR(follower->WantedDistance(), c.expectedDistance, 0.05f) << c.name;
        EXPECT_NEAR(rig->Body()->CameraDistance, c.expectedDistance, 0.05f) << c.name;
    }
    // The race's screen X has returned to the centre.
    EXPECT_NEAR(rig->Body()->ScreenX, 0.5f, 1e-5f);
}

TEST_F(CameraFollowerTest, AnEliminationEasesTheZoomAndTheDeadZoneStartLowersTheScreenY)
{
    CountdownThenRun();
    follower->Settings().MinimumPlayerScreenY = 0.4f;
    Place(owners[0], {0, 1, 0});
    Place(owners[1], {20, 1, 0});
    Step(150);
    ASSERT_NEAR(follower->WantedDistance(), 27.5f, 0.05f);
    CameraFollowerEvent::Trigger(Command::PlayerDead);
    ASSERT_GE(StepUntil([&] { return follower->IsCameraZoomShrinking(); }, 120), 0);
    // The group closes up: the eased zoom comes in at one unit a second.
    Place(owners[1], {2, 1, 0});
    Step(60);
    EXPECT_TRUE(follower->IsCameraZoomShrinking());
    EXPECT_NEAR(follower->WantedDistance(), 26.5f, 0.2f);
    Step(7 * 60);
    EXPECT_FALSE(follower->IsCameraZoomShrinking());
    EXPECT_NEAR(follower->WantedDistance(), 20.0f, 0.05f);
    // Once the dead zone starts the maximum screen Y drifts to the minimum.
    const float before = follower->CurMaximumPlayerScreenY();
    CameraFollowerEvent::Trigger(Command::StartDeadZone);
    ASSERT_GE(StepUntil([&] { return follower->IsStartDeadZone(); }, 120), 0);
    Step(180);
    EXPECT_LT(follower->CurMaximumPlayerScreenY(), before);
    EXPECT_NEAR(follower->CurMaximumPlayerScreenY(), 0.4f, 0.01f);
    // Off ends the zoom step.
    CameraFollowerEvent::Trigger(Command::Off);
    ASSERT_GE(StepUntil([&]
                        { return follower->CurrentZoomStep() == CameraFollowerController::ZoomStep::None; },
                        120),
              0);
    EXPECT_FALSE(follower->_cameraZoomStartTimer.Get().IsRunning());
}

struct HoldCase
{
    const char* name;
    float timeScale;
};

TEST_F(CameraFollowerTest, TheHighlightHoldsTheWinnerForItsRealTimeThenAsksForTheResult)
{
    const HoldCase cases[] = {{"normal speed", 1.0f}, {"slow motion", 0.01f}};
    SetPhase(GamePhase::POTG);
    for (const HoldCase& c : cases)
    {
        FakePhaseManager& phases = *Of<FakePhaseManager>(*authority);
        phases.requested.clear();
        Platform::Time::SetTimeScale(c.timeScale);
        const Platform::Vector3 winner{42, 7, 0};
        CameraPOTGEvent::Trigger(CameraPOTGEvent::E::On, winner, 2.0f);
        ASSERT_GE(StepUntil([&] { return Of<CameraPOTGController>(*authority)->ShouldControlCamera(); }, 120),
                  0)
            << c.name;
        // Held on the winner every frame for two seconds of real time.
        Step(60);
        EXPECT_EQ(target->transform().Position(), winner) << c.name;
        EXPECT_TRUE(phases.requested.empty()) << c.name;
        Step(60 + 2);
        EXPECT_EQ(std::count(phases.requested.begin(), phases.requested.end(), GamePhase::GameResult), 1)
            << c.name;
        Platform::Time::SetTimeScale(1.0f);
        Step(30);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing

namespace Vantrel::Engine::Testing
{
namespace
{

class PersonalTargetTest : public RaceWorldSession
{
};

TEST_F(PersonalTargetTest, ThePersonalPointIsTheLocalRunnerOrOnceItIsDeadTheRegistrysFirstAgent)
{
    StartRace(Platform::Net::GameMode::Single);
    MakeChain(3);
    const PlayerRef local = authority->LocalPlayer();
    const PlayerRef other = owners[1];
    // The local player record stands on the local runner's networked object.
    for (const auto& player : _players)
    {
        if (player->ref == local)
        {
            player->object = RunnerOf(*authority, local)->Object();
        }
    }
    Core::CameraManager& cameras =
        Platform::GameObject::Create("CameraManager").AddComponent<Core::CameraManager>();
    cameras.SetPersonalCamera();
    Place(local, {12, 1, 0});
    Place(other, {0, 1, 0}); // reaches checkpoint 0 and leads
    SetPhase(GamePhase::Running);
    ASSERT_GE(StepUntil([&] { return RunnerOf(*authority, other)->Rank() == 1; }, 120), 0);
    Step(2);
    VTHeroController& mine = *RunnerOf(*authority, local);
    EXPECT_EQ(target->GetTargetPosition(Core::CameraMode::Personal), mine.transform().Position());
    // In the personal mode the target stands on it.
    EXPECT_LT(Platform::Vector3::Distance(target->transform().Position(), mine.transform().Position()), 0.5f);
    // Dead, the local runner gives way to the registry's first agent: the leader, on the state authority.
    mine.OnDead();
    ASSERT_EQ(AgentManager::AllAgents().front()->PlayerRef(), other);
    EXPECT_EQ(target->GetTargetPosition(Core::CameraMode::Personal),
              RunnerOf(*authority, other)->transform().Position());
}

} // namespace
} // namespace Vantrel::Engine::Testing
