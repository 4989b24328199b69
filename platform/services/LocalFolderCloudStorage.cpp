/*
 * Maps object URLs to files under one folder and serves metadata, reads, writes and deletes from
 * them. The operations first check that the folder exists, then turn the URL into a path with
 * ObjectPath, and then touch the file. Refusals are raised as CloudStorageException with a code
 * that tells an unreachable store from a missing object. The coroutines await nothing, so the disk
 * work runs straight through on the thread that executes the body.
 */
#include "platform/services/LocalFolderCloudStorage.h"

#include "platform/async/OperationCanceledException.h"
#include "platform/engine/AtomicFile.h"
#include "platform/serial/Md5.h"
#include "platform/services/CloudObjectUrl.h"
#include "platform/services/CloudStorageException.h"

#include <fstream>

namespace Vantrel::Platform::Services
{
LocalFolderCloudStorage::LocalFolderCloudStorage(std::filesystem::path folder, std::string bucketUrl)
    : _folder(std::move(folder)), _bucketUrl(CloudObjectUrl::NormalizeBucketUrl(std::move(bucketUrl)))
{
}

std::filesystem::path LocalFolderCloudStorage::ObjectPath(const std::string& objectUrl) const
{
    std::filesystem::path path = _folder;
    for (const std::string& segment : CloudObjectUrl::Segments(_bucketUrl, objectUrl))
    {
        // Appending an absolute path would replace everything before it, so staying inside the
        // folder depends on Segments yielding plain names.
        path /= segment;
    }
    return path;
}

void LocalFolderCloudStorage::RequireReachable() const
{
    std::error_code error;
    // With the error_code overload, a folder that cannot be examined counts as unreachable too,
    // instead of raising a filesystem error.
    if (!std::filesystem::is_directory(_folder, error))
    {
        throw CloudStorageException(CloudStorageErrorCode::Unreachable,
                                    "storage folder " + _folder.string() + " cannot be reached");
    }
}

Task<CloudObjectMetadata> LocalFolderCloudStorage::GetMetadata(std::string objectUrl)
{
    RequireReachable();
    const std::filesystem::path path = ObjectPath(objectUrl);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
    {
        throw CloudStorageException(CloudStorageErrorCode::ObjectNotFound,
                                    "object " + objectUrl + " does not exist");
    }
    CloudObjectMetadata metadata;
    metadata.Md5Hash = Serial::Md5::Base64OfFile(path);
    metadata.Size = static_cast<std::int64_t>(std::filesystem::file_size(path));
    co_return metadata;
}

Task<std::vector<std::uint8_t>>
LocalFolderCloudStorage::GetBytes(std::string objectUrl, std::int64_t maxBytes, CancellationToken token)
{
    // Cancellation is looked at once, before any disk access; a request made during the read does
    // not stop it.
    if (token.IsCancellationRequested())
    {
        throw OperationCanceledException();
    }
    RequireReachable();
    const std::filesystem::path path = ObjectPath(objectUrl);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
    {
        throw CloudStorageException(CloudStorageErrorCode::ObjectNotFound,
                                    "object " + objectUrl + " does not exist");
    }
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path));
    // The limit is inclusive and is checked before the buffer is allocated: with maxBytes 10, an
    // object of 10 bytes is read and one of 11 is refused.
    if (size > maxBytes)
    {
        throw CloudStorageException(CloudStorageErrorCode::ObjectTooLarge,
                                    "object " + objectUrl + " of " + std::to_string(size) +
                                        " bytes exceeds the limit of " + std::to_string(maxBytes));
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank after its size was taken ends the read early and is reported as Failed.
    // An empty object passes and gives an empty vector.
    if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size()))
    {
        throw CloudStorageException(CloudStorageErrorCode::Failed, "object " + objectUrl + " cannot be read");
    }
    co_return bytes;
}

Task<void> LocalFolderCloudStorage::PutFile(std::string objectUrl, std::filesystem::path localFile)
{
    // This must come before create_directories, which would otherwise create the missing storage
    // folder and make an unreachable store look like an empty one.
    RequireReachable();
    const std::filesystem::path path = ObjectPath(objectUrl);
    std::filesystem::create_directories(path.parent_path());
    Platform::AtomicFile::Copy(localFile, path);
    co_return;
}

Task<void> LocalFolderCloudStorage::Delete(std::string objectUrl)
{
    RequireReachable();
    const std::filesystem::path path = ObjectPath(objectUrl);
    std::error_code error;
    // Deleting is not idempotent: a second delete of the same object throws ObjectNotFound.
    if (!std::filesystem::is_regular_file(path, error))
    {
        throw CloudStorageException(CloudStorageErrorCode::ObjectNotFound,
                                    "object " + objectUrl + " does not exist");
    }
    // Only the file goes; parent folders made by PutFile stay, even when empty.
    std::filesystem::remove(path);
    co_return;
}

} // namespace Vantrel::Platform::Services
