#include "ui/title/GoogleSigninHandler.h"

#include "backend/auth/AuthManager.h"

namespace Vantrel::UI
{

void GoogleSigninHandler::SignIn(Engine::AuthManager* auth)
{
    if (auth != nullptr)
    {
        auth->GoogleSignIn(*_devConfig, false);
    }
}

void GoogleSigninHandler::LinkCredential(Engine::AuthManager* auth)
{
    if (auth != nullptr)
    {
        auth->GoogleSignIn(*_devConfig, true);
    }
}

void GoogleSigninHandler::SetConfigs(std::shared_ptr<const Engine::GoogleConfig> devConfig,
                                     std::shared_ptr<const Engine::GoogleConfig> prodConfig)
{
    if (devConfig)
    {
        _devConfig = std::move(devConfig);
    }
    if (prodConfig)
    {
        _prodConfig = std::move(prodConfig);
    }
}

} // namespace Vantrel::UI
