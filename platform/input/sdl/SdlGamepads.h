#pragma once

#include <SDL2/SDL_gamecontroller.h>

#include <map>
#include <memory>

namespace Vantrel::Platform
{

// The game controllers SDL has opened for the input layer, by their instance ids. SDL sends a controller's
// button and axis events only while it is open; a controller is opened when SDL reports it added (with the
// game-controller subsystem started by the window's owner) and closed when it is removed or this ends.
class SdlGamepads
{
public:
    // Opens the controller at SDL's device index; false when SDL cannot (no subsystem, no such device).
    bool Open(int deviceIndex);
    // Closes the controller of the instance id, when open here.
    void Close(SDL_JoystickID instanceId);
    std::size_t Count() const { return _open.size(); }

private:
    struct Closer
    {
        void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
    };

    std::map<SDL_JoystickID, std::unique_ptr<SDL_GameController, Closer>> _open;
};

} // namespace Vantrel::Platform
