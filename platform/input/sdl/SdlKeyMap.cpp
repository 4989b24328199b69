/*
 * Maps an SDL key code to the engine's key in two stages. Codes from 8 to 127 are character codes
 * and are cast after a check; keys without a character are matched by name in the second switch.
 * What neither stage knows becomes KeyCode::None, which SdlInputBackend drops without pressing a
 * key.
 */
#include "platform/input/sdl/SdlKeyMap.h"

#include <SDL2/SDL_keycode.h>

namespace Vantrel::Platform
{

KeyCode SdlKeyMap::FromSdl(std::int32_t sdlKey)
{
    // Printable keys and the control characters share the engine's numbering.
    if (sdlKey >= 8 && sdlKey <= 127)
    {
        // The control codes that are real keys are listed, and the rest of 8 to 31 is refused: 97
        // (the A key, which SDL reports in lower case with or without Shift) is cast, while 14
        // gives None.
        switch (sdlKey)
        {
        case SDLK_BACKSPACE:
        case SDLK_TAB:
        case SDLK_RETURN:
        case SDLK_ESCAPE:
        case SDLK_SPACE:
        case SDLK_DELETE:
            return static_cast<KeyCode>(sdlKey);
        default:
            if (sdlKey >= 32 && sdlKey <= 126)
            {
                return static_cast<KeyCode>(sdlKey);
            }
            return KeyCode::None;
        }
    }
    // SDL builds the codes of these keys from their scancodes with a high bit set (SDLK_F1 is
    // 0x4000003A), far outside the character range above, so a cast would not do.
    switch (sdlKey)
    {
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_KP_0:
        return KeyCode::Keypad0;
    case SDLK_KP_1:
        return KeyCode::Keypad1;
    case SDLK_KP_2:
        return KeyCode::Keypad2;
    case SDLK_KP_3:
        return KeyCode::Keypad3;
    case SDLK_KP_4:
        return KeyCode::Keypad4;
    case SDLK_KP_5:
        return KeyCode::Keypad5;
    case SDLK_KP_6:
        return KeyCode::Keypad6;
    case SDLK_KP_7:
        return KeyCode::Keypad7;
    case SDLK_KP_8:
        return KeyCode::Keypad8;
    case SDLK_KP_9:
        return KeyCode::Keypad9;
    case SDLK_KP_PERIOD:
        return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE:
        return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY:
        return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS:
        return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS:
        return KeyCode::KeypadPlus;
    // Stays distinct from Return, so a binding can tell the two apart; SdlInputBackend types "\n"
    // for both.
    case SDLK_KP_ENTER:
        return KeyCode::KeypadEnter;
    case SDLK_KP_EQUALS:
        return KeyCode::KeypadEquals;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_INSERT:
        return KeyCode::Insert;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_F1:
        return KeyCode::F1;
    case SDLK_F2:
        return KeyCode::F2;
    case SDLK_F3:
        return KeyCode::F3;
    case SDLK_F4:
        return KeyCode::F4;
    case SDLK_F5:
        return KeyCode::F5;
    case SDLK_F6:
        return KeyCode::F6;
    case SDLK_F7:
        return KeyCode::F7;
    case SDLK_F8:
        return KeyCode::F8;
    case SDLK_F9:
        return KeyCode::F9;
    case SDLK_F10:
        return KeyCode::F10;
    case SDLK_F11:
        return KeyCode::F11;
    case SDLK_F12:
        return KeyCode::F12;
    // One SDL code for the key that is Num Lock on PC keyboards and Clear on Mac ones; SDLK_CLEAR
    // further down is a different key.
    case SDLK_NUMLOCKCLEAR:
        return KeyCode::Numlock;
    case SDLK_CAPSLOCK:
        return KeyCode::CapsLock;
    case SDLK_SCROLLLOCK:
        return KeyCode::ScrollLock;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    // SDL's GUI keys are the Windows key on PC keyboards and Command on Mac ones; both count as
    // Command here.
    case SDLK_LGUI:
        return KeyCode::LeftCommand;
    case SDLK_RGUI:
        return KeyCode::RightCommand;
    case SDLK_PAUSE:
        return KeyCode::Pause;
    case SDLK_CLEAR:
        return KeyCode::Clear;
    // Letters beyond ASCII end here too, such as an é key with code 233. They press no key, but
    // their text still arrives through SDL_TEXTINPUT.
    default:
        return KeyCode::None;
    }
}

} // namespace Vantrel::Platform
