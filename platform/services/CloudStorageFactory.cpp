/*
 * Chooses the storage backend from the beginning of the bucket URL and hands ownership to the
 * caller. The local folder matters only to the local backend, and the options only to the HTTP
 * one.
 */
#include "platform/services/CloudStorageFactory.h"

#include "platform/services/CloudStorageException.h"
#include "platform/services/HttpCloudStorage.h"
#include "platform/services/LocalFolderCloudStorage.h"

namespace Vantrel::Platform::Services
{

std::unique_ptr<ICloudStorage> CloudStorageFactory::Create(const std::string& bucketUrl,
                                                           const std::filesystem::path& localFolder,
                                                           HttpCloudStorageOptions options)
{
    if (bucketUrl.empty())
    {
        return std::make_unique<LocalFolderCloudStorage>(localFolder, DefaultLocalBucketUrl);
    }
    if (bucketUrl.rfind("local://", 0) == 0)
    {
        return std::make_unique<LocalFolderCloudStorage>(localFolder, bucketUrl);
    }
    if (bucketUrl.rfind("http://", 0) == 0 || bucketUrl.rfind("https://", 0) == 0)
    {
        return std::make_unique<HttpCloudStorage>(bucketUrl, options);
    }
    throw CloudStorageException(CloudStorageErrorCode::InvalidUrl,
                                "bucket URL " + bucketUrl + " names no known storage");
}

} // namespace Vantrel::Platform::Services
