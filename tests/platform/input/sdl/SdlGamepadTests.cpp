/*
 * Feeds hand-made SDL controller and keyboard events to SdlInputBackend and checks the input
 * actions they drive. An event goes through Handle into the engine's InputSystem, a Step applies
 * it, and the actions loaded from the JSON text below are then read. Each test that reads actions
 * enables the asset first. No real controller is needed, since the pad ids are just numbers
 * written into the events.
 */
#include "platform/engine/Engine.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputSystem.h"
#include "platform/input/sdl/SdlInputBackend.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include <memory>

namespace Vantrel::Platform
{
namespace
{

// Jump has two bindings, one on the keyboard and one on the pad, so that a test can hold it from
// both at once. The names must match the FindAction calls in the fixture.
constexpr const char* kActions = R"({
  "name": "PadActions",
  "maps": [ { "name": "Play",
    "actions": [
      { "name": "Steer", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true },
      { "name": "Jump", "type": "Button" },
      { "name": "Back", "type": "Button", "interactions": "Press" }
    ],
    "bindings": [
      { "path": "<Gamepad>/leftStick", "action": "Steer" },
      { "path": "<Keyboard>/space", "action": "Jump" },
      { "path": "<Gamepad>/buttonSouth", "action": "Jump" },
      { "path": "<Gamepad>/select", "action": "Back" }
    ] } ]
})";

class SdlGamepadTest : public ::testing::Test
{
protected:
    static SDL_Event PadButton(Uint32 type, SDL_JoystickID pad, Uint8 button)
    {
        // Zeroed first, so that fields a test does not set hold no leftover values.
        SDL_Event event{};
        event.type = type;
        event.cbutton.which = pad;
        event.cbutton.button = button;
        return event;
    }
    static SDL_Event PadAxis(SDL_JoystickID pad, Uint8 axis, Sint16 value)
    {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.which = pad;
        event.caxis.axis = axis;
        event.caxis.value = value;
        return event;
    }
    void Step() { engine.Step(1.0f / 60.0f); }

    Engine engine;
    InputSystem& input = InputSystem::Of(engine);
    // The callback stands in for a window and reports a fixed size of 800 by 600.
    SdlInputBackend backend{input, [](int& w, int& h)
                            {
                                w = 800;
                                h = 600;
                            }};
    // Must be declared before the three references below, which are looked up in it.
    std::unique_ptr<InputActionAsset> actions = InputActionAsset::FromJson(kActions);
    InputAction& steer = *actions->FindAction("Steer", true);
    InputAction& jump = *actions->FindAction("Jump", true);
    InputAction& back = *actions->FindAction("Back", true);
};

TEST_F(SdlGamepadTest, ControllerButtonsPressTheirActions)
{
    actions->Enable();
    struct Case
    {
        Uint8 sdlButton;
        InputAction* action;
    };
    // SDL's A button arrives as buttonSouth and its Back button as select, the paths bound above.
    for (const Case& c : {Case{SDL_CONTROLLER_BUTTON_A, &jump}, Case{SDL_CONTROLLER_BUTTON_BACK, &back}})
    {
        SCOPED_TRACE(c.action->name());
        EXPECT_TRUE(backend.Handle(PadButton(SDL_CONTROLLERBUTTONDOWN, 7, c.sdlButton)));
        Step();
        EXPECT_TRUE(c.action->WasPressedThisFrame());
        EXPECT_TRUE(backend.Handle(PadButton(SDL_CONTROLLERBUTTONUP, 7, c.sdlButton)));
        Step();
        EXPECT_FALSE(c.action->IsPressed());
    }
    // No action is bound to SDL's B button, so pressing it must leave both actions up.
    backend.Handle(PadButton(SDL_CONTROLLERBUTTONDOWN, 7, SDL_CONTROLLER_BUTTON_B));
    Step();
    EXPECT_FALSE(jump.IsPressed());
    EXPECT_FALSE(back.IsPressed());
}

TEST_F(SdlGamepadTest, TheLeftStickSteersWithYUpAndFullRange)
{
    actions->Enable();
    // 32767 is the highest value of a signed 16-bit axis and has to read as a full 1.
    backend.Handle(PadAxis(2, SDL_CONTROLLER_AXIS_LEFTX, 32767));
    Step();
    EXPECT_NEAR(steer.ReadVector2().x, 1.0f, 1e-6f);
    backend.Handle(PadAxis(2, SDL_CONTROLLER_AXIS_LEFTX, 0));
    // The negative end reaches one step further than the positive one. Plain division by 32767
    // would give about 1.00003, which the tolerance of 1e-6 rejects. Up is negative in SDL, so the
    // action reads +1.
    backend.Handle(PadAxis(2, SDL_CONTROLLER_AXIS_LEFTY, -32768));
    Step();
    EXPECT_NEAR(steer.ReadVector2().x, 0.0f, 1e-6f);
    EXPECT_NEAR(steer.ReadVector2().y, 1.0f, 1e-6f) << "SDL's y points down";
    // The stick is still fully up at this point and no axis event brings it back, so the removal
    // itself has to reset it.
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 2;
    EXPECT_TRUE(backend.Handle(removed));
    Step();
    EXPECT_EQ(steer.ReadVector2(), Vector2()) << "a removed controller centres its stick";
}

TEST_F(SdlGamepadTest, KeyboardAndControllerDriveTheSameAction)
{
    actions->Enable();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    backend.Handle(key);
    Step();
    EXPECT_TRUE(jump.IsPressed());
    // The pad goes down and the space key goes up within the same frame. The action stays pressed
    // as long as one of its bound controls is down, and ends only with the pad's release.
    backend.Handle(PadButton(SDL_CONTROLLERBUTTONDOWN, 1, SDL_CONTROLLER_BUTTON_A));
    key.type = SDL_KEYUP;
    backend.Handle(key);
    Step();
    EXPECT_TRUE(jump.IsPressed()) << "the pad still holds it";
    backend.Handle(PadButton(SDL_CONTROLLERBUTTONUP, 1, SDL_CONTROLLER_BUTTON_A));
    Step();
    EXPECT_FALSE(jump.IsPressed());
}

TEST_F(SdlGamepadTest, AnAddedDeviceSdlCannotOpenIsHandledQuietly)
{
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // For an added device SDL puts a device index here, not the instance id that the other
    // controller events carry. Handle still reports the event as its own when opening fails.
    added.cdevice.which = 99;
    EXPECT_TRUE(backend.Handle(added));
}

} // namespace
} // namespace Vantrel::Platform
