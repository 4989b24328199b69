#pragma once

namespace Vantrel::UI
{

class SettingUI;

// Raised on the event bus by a settings screen as it is created: whoever owns the sign-in manager (the
// program's start-up) hands it over here.
struct SettingScreenCreated
{
    SettingUI* Screen = nullptr;
};

} // namespace Vantrel::UI
