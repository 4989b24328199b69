#pragma once

#include "level/IMapServices.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// Map services for a stage that names no bucket (offline play, tools, tests): the cloud store is a local
// folder, ready at once, whose bucket URL serves both as the storage bucket and as the user-level bucket
// path. The level mode goes to the given handler, if any.
class LocalMapServices : public IMapServices
{
public:
    using LevelModeHandler = std::function<void(const std::shared_ptr<UserLevelData>&)>;

    static constexpr const char* DefaultBucketUrl = "local://user-levels";

    // Creates the folder when it is missing.
    explicit LocalMapServices(std::filesystem::path folder, std::string bucketUrl = DefaultBucketUrl,
                              LevelModeHandler levelMode = {});

    std::string CustomMapBucketPathUrl() const override { return _bucketUrl; }
    std::string StorageBucketUrl() const override { return _bucketUrl; }
    bool IsCloudInitializing() const override { return false; }
    bool IsCloudInitialized() const override { return true; }
    std::unique_ptr<ICloudStorage> CreateStorageClient(const std::string& bucketUrl) const override;
    void SetLevelMode(const std::shared_ptr<UserLevelData>& level) override;

private:
    std::filesystem::path _folder;
    std::string _bucketUrl;
    LevelModeHandler _levelMode;
};

} // namespace Vantrel::Engine::UserLevelEditor
