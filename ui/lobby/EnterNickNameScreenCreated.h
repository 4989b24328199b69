#pragma once

namespace Vantrel::UI::Lobby
{

class EnterNickNameUI;

// Raised on the event bus by a nickname screen as it is created: whoever owns the backends (the program's
// start-up) hands it its calls here.
struct EnterNickNameScreenCreated
{
    EnterNickNameUI* Screen = nullptr;
};

} // namespace Vantrel::UI::Lobby
