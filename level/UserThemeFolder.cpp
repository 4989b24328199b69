#include "level/UserThemeFolder.h"

#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace Vantrel::Engine::UserLevelEditor
{

std::vector<std::string> UserThemeFolder::Load(Platform::Content::ContentSystem& system,
                                               const std::filesystem::path& folder)
{
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
    {
        throw std::invalid_argument("themes: \"" + folder.generic_string() + "\" is not a folder");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
        {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    nlohmann::json locations = nlohmann::json::array();
    std::vector<std::string> addresses;
    for (const auto& file : files)
    {
        const std::string address = "Theme/" + file.stem().string();
        locations.push_back(
            {{"address", address}, {"internalId", std::filesystem::absolute(file).generic_string()}});
        addresses.push_back(address);
    }
    Platform::Content::ContentCatalog::Source source;
    source.LocatorId = "themes:" + folder.generic_string();
    source.BaseLocation = folder.generic_string();
    source.RuntimePath = system.RuntimePath();
    system.AddCatalog(
        Platform::Content::ContentCatalog::Parse(nlohmann::json{{"locations", locations}}.dump(), source));
    return addresses;
}

} // namespace Vantrel::Engine::UserLevelEditor
