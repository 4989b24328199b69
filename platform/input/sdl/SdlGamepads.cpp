/*
 * Files each opened controller under its instance id, the number SDL's later button, axis and
 * removal events carry, instead of the device index it is opened by; erasing an entry closes the
 * controller through the map's deleter.
 */
#include "platform/input/sdl/SdlGamepads.h"

#include <SDL2/SDL.h>

namespace Vantrel::Platform
{

bool SdlGamepads::Open(int deviceIndex)
{
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0 || SDL_IsGameController(deviceIndex) == SDL_FALSE)
    {
        return false;
    }
    std::unique_ptr<SDL_GameController, Closer> controller(SDL_GameControllerOpen(deviceIndex));
    if (!controller)
    {
        return false;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get()));
    _open[id] = std::move(controller);
    return true;
}

void SdlGamepads::Close(SDL_JoystickID instanceId)
{
    _open.erase(instanceId);
}

} // namespace Vantrel::Platform
