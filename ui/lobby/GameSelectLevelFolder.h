#pragma once

#include "level/UserLevelMetaData.h"
#include "ui/lobby/GameSelectInfo.h"

#include <filesystem>
#include <memory>
#include <optional>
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
    // The metadata files (".kmmeta") of the folder in file-name order; the folder is created when missing
    // (none, with a warning, when it cannot be).
    static std::vector<std::filesystem::path> MetaDataFiles(const std::filesystem::path& folder);
    // One metadata file's record; nothing, with a warning, for a file that does not read.
    static std::optional<Engine::UserLevelEditor::UserLevelMetaData>
    ReadMetaData(const std::filesystem::path& file);
    // The whole picture with its pivot at the centre; null for a missing, empty or undecodable file.
    static std::shared_ptr<Platform::Sprite> LoadThumbnail(const std::filesystem::path& file);
};

} // namespace Vantrel::UI::Lobby
