#pragma once

#include "platform/services/ICloudStorage.h"

#include <filesystem>
#include <string>

namespace Vantrel::Platform::Services
{

// Cloud storage kept in a local folder: the embedded default when a stage names no bucket, and the store of
// tests and offline play. An object URL is the bucket URL followed by "/" and the object's path; each
// percent-encoded path segment is decoded and must be a plain name (no separators, "." or "..", control
// characters), so no URL reaches outside the folder. Objects are files; their metadata MD5 is computed from
// the file. Writes replace objects atomically. A folder that does not exist is an unreachable store.
class LocalFolderCloudStorage : public ICloudStorage
{
public:
    LocalFolderCloudStorage(std::filesystem::path folder, std::string bucketUrl);

    Task<CloudObjectMetadata> GetMetadata(std::string objectUrl) override;
    Task<std::vector<std::uint8_t>> GetBytes(std::string objectUrl, std::int64_t maxBytes,
                                             CancellationToken token) override;
    Task<void> PutFile(std::string objectUrl, std::filesystem::path localFile) override;
    Task<void> Delete(std::string objectUrl) override;

    // The file that holds the object; throws CloudStorageException (InvalidUrl) for a URL outside the bucket
    // or with an unsafe segment.
    std::filesystem::path ObjectPath(const std::string& objectUrl) const;

private:
    void RequireReachable() const;

    std::filesystem::path _folder;
    std::string _bucketUrl;
};

} // namespace Vantrel::Platform::Services
