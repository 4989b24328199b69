/*
 * Answers the agreement upload's questions by looking up the process's registered managers on each
 * call, so nothing is cached and a manager registered later is picked up. The storage client joins
 * a local folder with the bucket address from the endpoint factory.
 */
#include "ui/title/GameAgreementServices.h"

#include "backend/endpoints/VTServiceEndpointFactory.h"
#include "match/core/backend/IAuthManager.h"
#include "match/core/backend/ICloudServicesManager.h"
#include "platform/engine/Application.h"
#include "platform/services/LocalFolderCloudStorage.h"

#include <filesystem>
#include <stdexcept>

namespace Vantrel::UI
{

bool GameAgreementServices::IsCloudInitializing() const
{
    const Engine::ICloudServicesManager* cloud = Engine::ICloudServicesManager::Instance();
    // Without a manager both cloud queries answer false, so "not initializing" alone does not mean
    // that the start-up check has succeeded.
    return cloud != nullptr && cloud->IsInitializing();
}

bool GameAgreementServices::IsCloudInitialized() const
{
    const Engine::ICloudServicesManager* cloud = Engine::ICloudServicesManager::Instance();
    return cloud != nullptr && cloud->IsInitialized();
}

std::optional<std::string> GameAgreementServices::SignedInUserId() const
{
    const Engine::IAuthManager* auth = Engine::IAuthManager::Instance();
    return auth != nullptr ? auth->UserId() : std::nullopt;
}

std::string GameAgreementServices::AgreementBucketUrl() const
{
    auto* endpoints =
        dynamic_cast<Engine::VTServiceEndpointFactory*>(Engine::IVTServiceEndpointFactory::Instance());
    // The cast also yields null when the registered factory is of another type, and that case
    // throws too.
    if (endpoints == nullptr)
    {
        throw std::runtime_error("no endpoint factory names the agreement bucket");
    }
    return endpoints->GetAgreementBucketPathUrl(true);
}

std::unique_ptr<Platform::Services::ICloudStorage> GameAgreementServices::CreateStorageClient() const
{
    std::filesystem::path folder =
        std::filesystem::path(Platform::Application::PersistentDataPath()) / LocalFolderName;
    // An existing folder is no error here, but a folder that can't be created throws. It is made
    // before the bucket address is asked for, so a missing endpoint factory leaves the folder
    // behind.
    std::filesystem::create_directories(folder);
    return std::make_unique<Platform::Services::LocalFolderCloudStorage>(std::move(folder),
                                                                         AgreementBucketUrl());
}

} // namespace Vantrel::UI
