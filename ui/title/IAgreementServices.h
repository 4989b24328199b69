#pragma once

#include "platform/services/ICloudStorage.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace Vantrel::UI
{

// What the agreement's upload needs of the neighbouring services: the cloud services' start-up check, the
// signed-in user, the current stage's agreement bucket (in the storage service's bucket form), a storage
// client for it, and the clock the record is stamped with.
class IAgreementServices
{
public:
    virtual ~IAgreementServices() = default;

    virtual bool IsCloudInitializing() const = 0;
    virtual bool IsCloudInitialized() const = 0;
    // The signed-in user's id; none without a user.
    virtual std::optional<std::string> SignedInUserId() const = 0;
    virtual std::string AgreementBucketUrl() const = 0;
    virtual std::unique_ptr<Platform::Services::ICloudStorage> CreateStorageClient() const = 0;
    virtual std::chrono::system_clock::time_point Now() const = 0;
};

} // namespace Vantrel::UI
