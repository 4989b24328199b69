#pragma once

#include "ui/lobby/CustomLevelInfo.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::UI::Lobby
{

// The player's own levels in a local level folder: every metadata file (".kmmeta") in file-name order, each
// with the picture of the same name (".png") when there is one. A metadata file that does not read is skipped
// with a warning; levels of other creators are left out.
class CustomLevelFolder
{
public:
    static constexpr const char* kFolderCreatorId = "CustomLevels";
    static constexpr const char* kLogTag = "CustomLevel";

    CustomLevelFolder() = delete;

    // The own levels of the folder (created when missing); an empty account id owns none.
    static std::vector<CustomLevelInfo> Read(const std::filesystem::path& folder, std::string_view userId);
    // Deletes the level's three files; a file that is not there is no error. False when one of them stays.
    static bool DeleteFiles(const std::string& filePath);
};

} // namespace Vantrel::UI::Lobby
