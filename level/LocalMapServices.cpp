/*
 * Serves map operations from a local folder: it creates the folder on construction, hands out
 * storage clients over it, and forwards level modes to an optional handler.
 */
#include "level/LocalMapServices.h"

#include "platform/services/LocalFolderCloudStorage.h"

namespace Vantrel::Engine::UserLevelEditor
{

using Platform::Services::LocalFolderCloudStorage;

LocalMapServices::LocalMapServices(std::filesystem::path folder, std::string bucketUrl,
                                   LevelModeHandler levelMode)
    : _folder(std::move(folder)), _bucketUrl(std::move(bucketUrl)), _levelMode(std::move(levelMode))
{
    // An existing folder is accepted; a failure here throws from the constructor.
    std::filesystem::create_directories(_folder);
}

std::unique_ptr<ICloudStorage> LocalMapServices::CreateStorageClient(const std::string& bucketUrl) const
{
    return std::make_unique<LocalFolderCloudStorage>(_folder, bucketUrl);
}

void LocalMapServices::SetLevelMode(const std::shared_ptr<UserLevelData>& level)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (_levelMode)
    {
        _levelMode(level);
    }
}

} // namespace Vantrel::Engine::UserLevelEditor
