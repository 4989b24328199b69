#pragma once

#include "platform/services/HttpCloudStorageOptions.h"
#include "platform/services/ICloudStorage.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Vantrel::Platform::Services
{

// Picks the backend for a stage's bucket URL: an http or https bucket is the HTTP object store; a stage that
// names no bucket (an empty URL) or a "local://" bucket uses the local folder, the embedded default.
class CloudStorageFactory
{
public:
    static constexpr const char* DefaultLocalBucketUrl = "local://user-levels";

    // Throws CloudStorageException (InvalidUrl) for a bucket URL of any other scheme.
    static std::unique_ptr<ICloudStorage> Create(const std::string& bucketUrl,
                                                 const std::filesystem::path& localFolder,
                                                 HttpCloudStorageOptions options = {});
};

} // namespace Vantrel::Platform::Services
