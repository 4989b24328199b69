#pragma once

#include "platform/input/KeyCode.h"

#include <cstdint>

namespace Vantrel::Platform
{

// The engine key of an SDL key code (SDL_Keycode); KeyCode::None for keys the game does not know.
class SdlKeyMap
{
public:
    static KeyCode FromSdl(std::int32_t sdlKey);
};

} // namespace Vantrel::Platform
