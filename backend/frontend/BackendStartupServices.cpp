/*
 * Forwards the start-up questions to the endpoint factory and the account manager and keeps no
 * state of its own; StorageUrl can still save a region preference through the factory's fallback.
 */
#include "backend/frontend/BackendStartupServices.h"

#include "backend/account/UserDataManager.h"
#include "backend/endpoints/VTServiceEndpointFactory.h"

namespace Vantrel::Engine
{

BackendStartupServices::BackendStartupServices(VTServiceEndpointFactory& endpoints, UserDataManager& accounts)
    : _endpoints(endpoints), _accounts(accounts)
{
}

std::string BackendStartupServices::StorageUrl() const
{
    return _endpoints.GetStorageUrl(false);
}

bool BackendStartupServices::HasUserData() const
{
    return _accounts.UserDataPtr() != nullptr;
}

void BackendStartupServices::LoadUserData()
{
    _accounts.LoadData();
}

} // namespace Vantrel::Engine
