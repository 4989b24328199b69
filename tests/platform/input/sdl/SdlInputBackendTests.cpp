/*
 * Checks how SdlInputBackend translates SDL keyboard, text, mouse and finger events into the state
 * that Input reports. Each fixture test fills an SDL_Event, passes it to Handle and steps the
 * engine, because the state changes only with the step. Positions depend on the window size given
 * to the backend, as SDL counts y from the top and Input from the bottom. The key table is tested
 * on its own, without an engine.
 */
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/sdl/SdlInputBackend.h"
#include "platform/input/sdl/SdlKeyMap.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include <cstring>

using namespace Vantrel::Platform;

namespace
{

class SdlInputBackendTest : public ::testing::Test
{
protected:
    SDL_Event Key(Uint32 type, SDL_Keycode key)
    {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        return event;
    }
    SDL_Event Button(Uint32 type, Uint8 button, int x, int y)
    {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    Engine engine;
    InputSystem& input = InputSystem::Of(engine);
    // Reports 800 by 600; the expected positions in the tests below are worked out from this size.
    SdlInputBackend backend{input, [](int& w, int& h)
                            {
                                w = 800;
                                h = 600;
                            }};
};

TEST_F(SdlInputBackendTest, KeysGoDownAndUpAndRepeatsAreIgnored)
{
    EXPECT_TRUE(backend.Handle(Key(SDL_KEYDOWN, SDLK_SPACE)));
    SDL_Event repeat = Key(SDL_KEYDOWN, SDLK_SPACE);
    // SDL marks the key-downs it generates for a held key with a nonzero repeat. This one arrives
    // in the same frame as the real press.
    repeat.key.repeat = 1;
    backend.Handle(repeat);
    engine.Step(0.016f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    backend.Handle(Key(SDL_KEYUP, SDLK_SPACE));
    engine.Step(0.016f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(SdlInputBackendTest, TheBackButtonIsEscapeAndTypedTextArrives)
{
    // SDL's code for the Android back button, which the game reads as Escape.
    backend.Handle(Key(SDL_KEYDOWN, SDLK_AC_BACK));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL carries typed text as UTF-8 in a fixed char array inside the event. The two-byte é
    // checks that the bytes arrive whole.
    std::strcpy(text.text.text, "hé");
    backend.Handle(text);
    engine.Step(0.016f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::InputString(), "hé");
}

TEST_F(SdlInputBackendTest, MousePositionsTurnToBottomLeftPixelsAndButtonsMap)
{
    // SDL numbers the right button 3, while Input calls it 1. The y of 50 from the top becomes 600
    // - 50 = 550 from the bottom.
    backend.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 50));
    engine.Step(0.016f);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FLOAT_EQ(Input::MousePosition().x, 100.0f);
    EXPECT_FLOAT_EQ(Input::MousePosition().y, 550.0f);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    backend.Handle(wheel);
    engine.Step(0.016f);
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 2.0f);
}

TEST_F(SdlInputBackendTest, FingersBecomeTouchesInWindowPixels)
{
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    // SDL gives finger positions as fractions of the window: x is 0.25 * 800 = 200, and y is 600 -
    // 0.25 * 600 = 450.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    backend.Handle(finger);
    engine.Step(0.016f);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 200.0f);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 450.0f);
}

TEST(SdlKeyMapTest, MapsTheKeysTheGameReads)
{
    // The last row is a key without a counterpart, which must give None and not some other key.
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_F12, KeyCode::F12},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_VOLUMEUP, KeyCode::None},
    };
    for (const auto& [sdl, key] : cases)
    {
        EXPECT_EQ(SdlKeyMap::FromSdl(sdl), key) << sdl;
    }
}

} // namespace
