#pragma once

#include "backend/auth/GoogleConfig.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"

#include <memory>
#include <string>

namespace Vantrel::Engine
{
class AuthManager;
}

namespace Vantrel::UI
{

// The Google sign-in settings of the title layout and the two ways to use them: signing in, and linking a
// Google account to the current user (the settings screen). Only the development settings are used. The two
// settings are data assets of the deployment named by content address ("devConfig", "prodConfig"), loaded
// through the current content system when the handler is created; a setting that does not load is logged
// and stays empty.
class GoogleSigninHandler final : public Platform::Cloneable<GoogleSigninHandler>
{
public:
    static constexpr const char* ClientSecret = "plume.ident";

    GoogleSigninHandler() = default;
    GoogleSigninHandler(const GoogleSigninHandler& other);

    // Through the given sign-in manager; nothing without one.
    void SignIn(Engine::AuthManager* auth);
    void LinkCredential(Engine::AuthManager* auth);

    const Engine::GoogleConfig& GetConfig() const { return *_devConfig; }
    std::string GetClientId() const { return _devConfig->AndroidClientId; }
    static std::string GetClientSecret() { return ClientSecret; }
    void SetConfigs(std::shared_ptr<const Engine::GoogleConfig> devConfig,
                    std::shared_ptr<const Engine::GoogleConfig> prodConfig);
    // The loading of the two settings, for those who wait for it.
    const Platform::Task<void>& LoadTask() const { return _loading; }

protected:
    void Awake() override;

private:
    Platform::Task<void> LoadConfigs();
    static Platform::Task<std::shared_ptr<const Engine::GoogleConfig>> LoadConfig(std::string address);

    std::string _devConfigAddress;
    VANTREL_FIELD_NAMED(GoogleSigninHandler, _devConfigAddress, "devConfig");
    std::string _prodConfigAddress;
    VANTREL_FIELD_NAMED(GoogleSigninHandler, _prodConfigAddress, "prodConfig");
    std::shared_ptr<const Engine::GoogleConfig> _devConfig = std::make_shared<Engine::GoogleConfig>();
    std::shared_ptr<const Engine::GoogleConfig> _prodConfig = std::make_shared<Engine::GoogleConfig>();
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    Platform::Task<void> _loading;
};

} // namespace Vantrel::UI
