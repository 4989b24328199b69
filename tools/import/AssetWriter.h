#pragma once

#include "platform/engine/AtomicFileSet.h"
#include "tools/import/ImportedContent.h"

#include <filesystem>

namespace Vantrel::Tools::Import
{

// Writes the three assets of an import into a folder as "gamedata.asset", "animationdata.asset" and
// "localization.asset", replaced as one: after a successful write all three are new, and after any failure
// (a write, a sync, or a rename part-way through) all three are what they were before.
class AssetWriter
{
public:
    // Throws ImportException naming the folder or asset that failed. `renamer` moves each staged asset into
    // place (tests pass one that fails).
    static void Write(const ImportedContent& content, const std::filesystem::path& folder,
                      Platform::AtomicFileSet::Renamer renamer = {});
};

} // namespace Vantrel::Tools::Import
