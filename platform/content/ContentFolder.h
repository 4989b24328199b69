#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Vantrel::Platform::Content
{

class ContentSystem;

// Serves the files of one folder by address: every regular file directly in it with the given extension is a
// file location at <address prefix><file name without its extension>, in a catalog of its own. Files of other
// extensions and subfolders are left out.
class ContentFolder
{
public:
    ContentFolder() = delete;

    // Returns the addresses served, in file-name order. Throws std::invalid_argument naming the folder when
    // it is not one.
    static std::vector<std::string> Serve(ContentSystem& system, const std::filesystem::path& folder,
                                          const std::string& addressPrefix,
                                          const std::string& extension = ".json");
};

} // namespace Vantrel::Platform::Content
