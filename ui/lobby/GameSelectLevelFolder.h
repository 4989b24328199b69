#pragma once

#include "ui/lobby/GameSelectInfo.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{
class Sprite;
}

namespace Vantrel::UI::Lobby
{

// Reads the levels a host may pick from the local level folders: every metadata file (".kmmeta") of a folder
// in file-name order, each with the picture of the same name (".png") when there is one. A metadata file that
// does not read is skipped with a warning; levels that are neither official nor this account's are left out.
class GameSelectLevelFolder
{
public:
    static constexpr const char* kOfficialFolder = "OfficialLevels";
    static constexpr const char* kCustomFolder = "CustomLevels";
    static constexpr const char* kLogTag = "GameSelect";

    GameSelectLevelFolder() = delete;

    // The folder is created when missing.
    static std::vector<GameSelectInfo> Read(const std::filesystem::path& folder, std::string_view userId);
    // The official folder, then the custom one, under the persistent data path.
    static std::vector<GameSelectInfo> ReadAll(const std::filesystem::path& persistentDataPath,
                                               std::string_view userId);
    // The whole picture with its pivot at the centre; null for a missing, empty or undecodable file.
    static std::shared_ptr<Platform::Sprite> LoadThumbnail(const std::filesystem::path& file);
};

} // namespace Vantrel::UI::Lobby
