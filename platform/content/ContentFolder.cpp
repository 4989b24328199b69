/*
 * Serves a folder by describing its matching files as catalog JSON and passing that text through
 * ContentCatalog::Parse, so these entries obey the same rules as those of a catalog file. Nothing
 * is added to the system until the whole folder has been listed and parsed.
 */
#include "platform/content/ContentFolder.h"

#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace Vantrel::Platform::Content
{

std::vector<std::string> ContentFolder::Serve(ContentSystem& system, const std::filesystem::path& folder,
                                              const std::string& addressPrefix, const std::string& extension)
{
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
    {
        throw std::invalid_argument("\"" + folder.generic_string() + "\" is not a folder");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (entry.is_regular_file() && entry.path().extension() == extension)
        {
            files.push_back(entry.path());
        }
    }
    // directory_iterator promises no order; sorting keeps the returned addresses and the catalog
    // order the same from run to run.
    std::sort(files.begin(), files.end());
    nlohmann::json locations = nlohmann::json::array();
    std::vector<std::string> addresses;
    for (const auto& file : files)
    {
        // stem() drops just the last extension: prefix "data/" and file "heroes.v2.json" give
        // "data/heroes.v2".
        const std::string address = addressPrefix + file.stem().string();
        locations.push_back(
            {{"address", address}, {"internalId", std::filesystem::absolute(file).generic_string()}});
        addresses.push_back(address);
    }
    ContentCatalog::Source source;
    // IsRemote keeps its default of false, as a downloaded catalog may not name local paths like
    // the ones listed above.
    source.LocatorId = "folder:" + addressPrefix + ":" + folder.generic_string();
    source.BaseLocation = folder.generic_string();
    source.RuntimePath = system.RuntimePath();
    system.AddCatalog(ContentCatalog::Parse(nlohmann::json{{"locations", locations}}.dump(), source));
    return addresses;
}

} // namespace Vantrel::Platform::Content
