#pragma once

#include "platform/engine/Ref.h"

#include <ostream>
#include <vector>

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::App
{

// Tells which screens the player sees: after each frame, every screen of the current scene's screen manager
// that has come into view since the frame before is written as a line "screen opened <class>" (the screen's
// class without its namespace, "screen opened TitleUI"). A screen that leaves the view and comes back is
// written again; a new scene's screens are compared with nothing.
class ScreenLog
{
public:
    explicit ScreenLog(std::ostream& out) : _out(out) {}

    void AfterFrame();

private:
    std::ostream& _out;
    std::vector<Platform::Ref<Platform::GameObject>> _shown;
};

} // namespace Vantrel::App
