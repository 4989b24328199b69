#pragma once

#include "tools/import/ImportedContent.h"

#include <filesystem>

namespace Vantrel::Tools::Import
{

// Writes the three assets of an import into a folder as "gamedata.asset", "animationdata.asset" and
// "localization.asset": each is written to a temporary file beside its target first, and only when all three
// are written are they moved into place, so a failed write leaves the folder's assets as they were.
class AssetWriter
{
public:
    static void Write(const ImportedContent& content, const std::filesystem::path& folder);
};

} // namespace Vantrel::Tools::Import
