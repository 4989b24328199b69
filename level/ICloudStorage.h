#pragma once

#include "level/CloudObjectMetadata.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// A client of cloud object storage for one bucket. Objects are named by their full object URL (the bucket
// URL followed by the object's path, whose segments are percent-encoded). Every call fails its task with a
// CloudStorageException; ObjectNotFound tells a missing object apart from every other failure.
class ICloudStorage
{
public:
    virtual ~ICloudStorage() = default;

    virtual Platform::Task<CloudObjectMetadata> GetMetadata(std::string objectUrl) = 0;
    // The object's bytes; an object larger than maxBytes fails with ObjectTooLarge before any byte is kept.
    virtual Platform::Task<std::vector<std::uint8_t>> GetBytes(std::string objectUrl, std::int64_t maxBytes,
                                                               Platform::CancellationToken token) = 0;
    // Writes the object from a local file, streamed, without metadata of its own.
    virtual Platform::Task<void> PutFile(std::string objectUrl, std::filesystem::path localFile) = 0;
    virtual Platform::Task<void> Delete(std::string objectUrl) = 0;
};

} // namespace Vantrel::Engine::UserLevelEditor
