/*
 * Runs a dedicated server and a client in one engine and follows key presses from the client's
 * InputController to the runner on the server. Keys are pressed on the engine's input system, and
 * the results are read from the server's copy of the record and from the runner's position there.
 * Since input takes some frames to cross, the tests wait with StepUntil for a change and step a
 * fixed number of frames to show that nothing more happens.
 */
#include "hero/VTHeroController.h"
#include "hero/input/InputController.h"
#include "match/core/hero/NetState.h"
#include "match/core/session/input/InputPlayerActions.h"
#include "platform/input/InputSystem.h"
#include "platform/net/NetworkRunner.h"
#include "tests/hero/runner/RunnerSessionSupport.h"
#include "tests/session/support/SessionTestSupport.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::KeyCode;
using Platform::Net::GameMode;
using Platform::Net::NetworkRunner;
using Platform::Net::PlayerRef;

// A dedicated server and one client whose player steers its runner with the keyboard.
class InputControllerSessionTest : public RunnerSession
{
protected:
    // Control is granted on the server and then awaited on the client, because a press made before
    // the client knows of it would be dropped. The runner pointers are looked up only after both
    // peers have the hero.
    void SetUp() override
    {
        RunnerSession::SetUp();
        server = &StartRunner(GameMode::Server, true);
        client = &StartRunner(GameMode::Client, false);
        spawner = &SpawnSpawner(*server);
        player = client->LocalPlayer();
        AddPlayer(player, 1, 101, 1);
        spawner->SpawnHero(1, 101, player, &SpawnPointFor(player));
        ASSERT_GE(StepUntil([&] { return EveryPeerHas({server, client}, 1); }), 0);
        Step(10);
        onServer = RunnerOf(*server, player);
        onClient = RunnerOf(*client, player);
        ASSERT_NE(onServer, nullptr);
        ASSERT_NE(onClient, nullptr);
        onServer->SetControllable(true);
        ASSERT_GE(StepUntil([&] { return onClient->Controllable(); }), 0);
    }

    // The input system belongs to the engine, which both peers share, so a key is not aimed at one
    // of them.
    Platform::InputSystem& Keys() { return Platform::InputSystem::Of(*_engine); }
    // The position on the state authority, so movement seen here means that the input really
    // arrived.
    float ServerX() const { return onServer->transform().Position().x; }

    NetworkRunner* server = nullptr;
    NetworkRunner* client = nullptr;
    VTHeroSpawner* spawner = nullptr;
    PlayerRef player;
    VTHeroController* onServer = nullptr;
    VTHeroController* onClient = nullptr;
};

// Both peers have the component on their copy of the runner, but just the client's creates and
// enables the actions. Otherwise the server, which shares the keyboard in this test, would read
// the keys as well.
TEST_F(InputControllerSessionTest, OnlyThePeerWithInputAuthorityWatchesTheActionMap)
{
    const InputController* clientInput = onClient->GetComponent<InputController>();
    const InputController* serverInput = onServer->GetComponent<InputController>();
    ASSERT_NE(clientInput, nullptr);
    ASSERT_NE(serverInput, nullptr);
    ASSERT_NE(clientInput->PlayerActions(), nullptr);
    EXPECT_TRUE(clientInput->PlayerActions()->Player().enabled());
    EXPECT_EQ(serverInput->PlayerActions(), nullptr);
    EXPECT_EQ(onServer->State(), NetState::Active);
}

TEST_F(InputControllerSessionTest, KeysSteerTheRunnerOnTheStateAuthority)
{
    const float start = ServerX();
    Keys().PressKey(KeyCode::D);
    ASSERT_GE(StepUntil([&] { return ServerX() > start + 1.0f; }, 600), 0) << "from " << start;
    EXPECT_EQ(onServer->Inputs.Get().MoveDirection, Platform::Vector2(1.0f, 0.0f));
    Keys().ReleaseKey(KeyCode::D);
    Keys().PressKey(KeyCode::LeftArrow);
    // Taken right after the keys change, when the server may still be moving the runner to the
    // right. The wait therefore asks for a full unit to the left of this point.
    const float turned = ServerX();
    ASSERT_GE(StepUntil([&] { return ServerX() < turned - 1.0f; }, 600), 0);
    EXPECT_EQ(onServer->Inputs.Get().MoveDirection, Platform::Vector2(-1.0f, 0.0f));
    Keys().ReleaseKey(KeyCode::LeftArrow);
    // Letting go has to cross to the server too, so the direction is waited for and not read at
    // once.
    ASSERT_GE(StepUntil([&] { return onServer->Inputs.Get().MoveDirection == Platform::Vector2(); }, 600), 0);
}

TEST_F(InputControllerSessionTest, APressReachesTheServerOnceAndPressesWithoutControlAreDropped)
{
    Keys().TapKey(KeyCode::Space);
    ASSERT_GE(StepUntil([&] { return onServer->Inputs.Get().Jump > 0; }, 600), 0);
    const std::int32_t jumped = onServer->Inputs.Get().Jump;
    // Time for many more records to arrive; a press that was sent again with a new tick would
    // change the stamp.
    Step(30);
    EXPECT_EQ(onServer->Inputs.Get().Jump, jumped) << "one press, one tick stamp";

    onServer->SetControllable(false);
    ASSERT_GE(StepUntil([&] { return !onClient->Controllable(); }), 0);
    Keys().TapKey(KeyCode::Z);
    // The key has to be handled while the runner is not controllable, so these frames pass before
    // control is given back.
    Step(4);
    onServer->SetControllable(true);
    ASSERT_GE(StepUntil([&] { return onClient->Controllable(); }), 0);
    // A press that had merely been put off would reach the server within these frames.
    Step(30);
    EXPECT_EQ(onServer->Inputs.Get().UseItem, 0)
        << "the item press came while the runner was not controllable";

    // The same key now gets through, which shows that the zero above came from the lost control
    // and not from a key without a binding.
    Keys().TapKey(KeyCode::Z);
    ASSERT_GE(StepUntil([&] { return onServer->Inputs.Get().UseItem > 0; }, 600), 0);
}

TEST_F(InputControllerSessionTest, ABotsRunnerHasNoActiveInputController)
{
    const PlayerRef botRef = PlayerRef::FromPlayerId(40);
    // The player is marked as a bot before the spawn, so the runner is a bot's from its first
    // frame.
    AddPlayer(botRef, 1, 101, 1).bot = true;
    spawner->SpawnHero(1, 101, botRef, &SpawnPointFor(botRef));
    ASSERT_GE(StepUntil([&] { return RunnerOf(*server, botRef) != nullptr; }), 0);
    Step(2);
    const InputController* input = RunnerOf(*server, botRef)->GetComponent<InputController>();
    ASSERT_NE(input, nullptr);
    // The component is present but disabled, and without actions it has no keys to react to.
    EXPECT_FALSE(input->Enabled());
    EXPECT_EQ(input->PlayerActions(), nullptr);
}

TEST_F(InputControllerSessionTest, RestartKillsTheRunnerInTimeAttackOnly)
{
    // A local object, so the global instance has to be cleared before the test returns. The loop
    // uses only EXPECT, which does not leave the function, so the reset at the end is reached.
    FakeModeManager modes;
    IGameModeManager::SetInstance(&modes);
    struct Case
    {
        Data::ModeType mode;
        bool dies;
    };
    // Time attack comes last because it kills the runner that the other modes need alive.
    for (const Case& c : {Case{Data::ModeType::Main, false}, Case{Data::ModeType::CrownChaser, false},
                          Case{Data::ModeType::TimeAttack, true}})
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        modes.mode = c.mode;
        Keys().TapKey(KeyCode::R);
        // In time attack the death despawns the runner for its respawn.
        const int frames = StepUntil(
            [&]
            {
                // Looked up anew each frame, since the runner may be gone by then; HasState is
                // asked before State for the same reason.
                VTHeroController* runner = RunnerOf(*server, player);
                return runner == nullptr || !runner->HasState() || runner->State() != NetState::Active;
            },
            120);
        // A negative count means that the runner was still active after all 120 frames, which is
        // the expected end in the other two modes.
        EXPECT_EQ(frames >= 0, c.dies);
    }
    IGameModeManager::SetInstance(nullptr);
}

} // namespace
} // namespace Vantrel::Engine::Testing
