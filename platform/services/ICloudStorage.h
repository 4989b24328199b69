#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/services/CloudObjectMetadata.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Vantrel::Platform::Services
{

// A client of cloud object storage for one bucket. Objects are named by their full object URL (the bucket
// URL followed by the object's path, whose segments are percent-encoded). Every call fails its task with a
// CloudStorageException; ObjectNotFound tells a missing object apart from every other failure.
class ICloudStorage
{
public:
    virtual ~ICloudStorage() = default;

    virtual Task<CloudObjectMetadata> GetMetadata(std::string objectUrl) = 0;
    // The object's bytes; an object larger than maxBytes fails with ObjectTooLarge before any byte is kept.
    virtual Task<std::vector<std::uint8_t>> GetBytes(std::string objectUrl, std::int64_t maxBytes,
                                                     CancellationToken token) = 0;
    // Writes the object from a local file; its metadata carries the MD5 of the bytes.
    virtual Task<void> PutFile(std::string objectUrl, std::filesystem::path localFile) = 0;
    virtual Task<void> Delete(std::string objectUrl) = 0;
};

} // namespace Vantrel::Platform::Services
