#pragma once

namespace Vantrel::UI
{

class TitleUI;

// Raised on the event bus by a title screen as it is created, before it starts: whoever owns the backends
// (the program's start-up) hands it its services here.
struct TitleScreenCreated
{
    TitleUI* Screen = nullptr;
};

} // namespace Vantrel::UI
