#pragma once

#include "session/assets/IStartupServices.h"

#include <string>

namespace Vantrel::Engine
{

class UserDataManager;
class VTServiceEndpointFactory;

// What the start-up download asks of the backend client: the current stage's storage URL in its public
// download form, from the endpoint factory, and the account manager's account: whether one is held, and
// restoring it (then the game options) from the player preferences. The factory and the manager outlive it.
class BackendStartupServices final : public IStartupServices
{
public:
    BackendStartupServices(VTServiceEndpointFactory& endpoints, UserDataManager& accounts);

    std::string StorageUrl() const override;
    bool HasUserData() const override;
    void LoadUserData() override;

private:
    VTServiceEndpointFactory& _endpoints;
    UserDataManager& _accounts;
};

} // namespace Vantrel::Engine
