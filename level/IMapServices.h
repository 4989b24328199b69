#pragma once

#include "platform/services/ICloudStorage.h"

#include <memory>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

using Platform::Services::ICloudStorage;

class UserLevelData;

// What MapUtils needs of the neighbouring services: the stage's bucket URLs (the endpoint factory, in the
// storage service's own bucket URL form), the cloud services' start-up check, a storage client for a bucket,
// and the match's level mode (the game-mode manager). The session wires the real services in at start-up with
// MapUtils::SetServices; tests give their own.
class IMapServices
{
public:
    virtual ~IMapServices() = default;

    // The bucket path of the current stage's user levels (GetCustomMapBucketPathUrl in bucket form).
    virtual std::string CustomMapBucketPathUrl() const = 0;
    // The current stage's storage bucket (GetStorageUrl in bucket form).
    virtual std::string StorageBucketUrl() const = 0;
    // The cloud services' start-up check: running, and succeeded.
    virtual bool IsCloudInitializing() const = 0;
    virtual bool IsCloudInitialized() const = 0;
    // A fresh client for the bucket URL.
    virtual std::unique_ptr<ICloudStorage> CreateStorageClient(const std::string& bucketUrl) const = 0;
    // The match takes the level's mode as its mode and keeps the level.
    virtual void SetLevelMode(const std::shared_ptr<UserLevelData>& level) = 0;
};

} // namespace Vantrel::Engine::UserLevelEditor
