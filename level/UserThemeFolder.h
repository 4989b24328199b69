#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Vantrel::Platform::Content
{
class ContentSystem;
}

namespace Vantrel::Engine::UserLevelEditor
{

// Serves the theme data assets of a folder (content/themes/) by address: every "<Name>.json" directly in
// the folder is listed as a file location at "Theme/<Name>", the theme table's address form, so the level
// builder loads it as a UserThemeData. Each theme is read and checked when it is loaded.
class UserThemeFolder
{
public:
    UserThemeFolder() = delete;

    // Returns the addresses listed, in name order. Throws std::invalid_argument when the folder does not
    // exist.
    static std::vector<std::string> Load(Platform::Content::ContentSystem& system,
                                         const std::filesystem::path& folder);
};

} // namespace Vantrel::Engine::UserLevelEditor
