#pragma once

#include "backend/auth/GoogleConfig.h"
#include "platform/engine/Cloneable.h"

#include <memory>
#include <string>

namespace Vantrel::Engine
{
class AuthManager;
}

namespace Vantrel::UI
{

// The Google sign-in settings of the title layout and the two ways to use them: signing in, and linking a
// Google account to the current user (the settings screen). Only the development settings are used.
class GoogleSigninHandler final : public Platform::Cloneable<GoogleSigninHandler>
{
public:
    static constexpr const char* ClientSecret = "plume.ident";

    GoogleSigninHandler() = default;
    GoogleSigninHandler(const GoogleSigninHandler& other) = default;

    // Through the given sign-in manager; nothing without one.
    void SignIn(Engine::AuthManager* auth);
    void LinkCredential(Engine::AuthManager* auth);

    const Engine::GoogleConfig& GetConfig() const { return *_devConfig; }
    std::string GetClientId() const { return _devConfig->AndroidClientId; }
    static std::string GetClientSecret() { return ClientSecret; }
    void SetConfigs(std::shared_ptr<const Engine::GoogleConfig> devConfig,
                    std::shared_ptr<const Engine::GoogleConfig> prodConfig);

private:
    std::shared_ptr<const Engine::GoogleConfig> _devConfig = std::make_shared<Engine::GoogleConfig>();
    std::shared_ptr<const Engine::GoogleConfig> _prodConfig = std::make_shared<Engine::GoogleConfig>();
};

} // namespace Vantrel::UI
