#pragma once

#include "ui/title/IAgreementServices.h"

namespace Vantrel::UI
{

// The agreement services of the running game: the process's cloud services check, sign-in manager and
// endpoint factory (its agreement bucket in the storage tool's "gs://" form). The record is kept in the
// local-folder store under the persistent data folder's "agreements", the store of local play; every stage
// of the shipped table names its agreement bucket there.
class GameAgreementServices final : public IAgreementServices
{
public:
    static constexpr const char* LocalFolderName = "agreements";

    bool IsCloudInitializing() const override;
    bool IsCloudInitialized() const override;
    std::optional<std::string> SignedInUserId() const override;
    // Throws std::runtime_error when no endpoint factory is registered.
    std::string AgreementBucketUrl() const override;
    std::unique_ptr<Platform::Services::ICloudStorage> CreateStorageClient() const override;
    std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }
};

} // namespace Vantrel::UI
