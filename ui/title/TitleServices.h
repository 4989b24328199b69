#pragma once

#include "ui/title/IAccountSync.h"

#include <memory>

namespace Vantrel::Platform::Services
{
class IAnalytics;
}

namespace Vantrel::Engine
{
class AuthManager;
}

namespace Vantrel::UI
{

// What the title screen works with beside the process's registered services: the sign-in manager, the
// account refresh and where its analytics events go (the manager and the analytics outlive the screen). A
// member left empty: without a sign-in manager the screen takes the registered one (and waits for it); no
// refresh goes through the registered frontend client; no analytics sends nothing.
struct TitleServices
{
    Engine::AuthManager* Auth = nullptr;
    std::shared_ptr<IAccountSync> Accounts;
    Platform::Services::IAnalytics* Analytics = nullptr;
};

} // namespace Vantrel::UI
