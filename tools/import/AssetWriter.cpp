/*
 * Serialises the three tables of an import to text, stages each under its asset name and commits
 * them as one set. File system failures come out as ImportException, so callers have one error
 * type to report.
 */
#include "tools/import/AssetWriter.h"

#include "tools/import/ImportException.h"

#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Tools::Import
{

void AssetWriter::Write(const ImportedContent& content, const std::filesystem::path& folder,
                        Platform::AtomicFileSet::Renamer renamer)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
    {
        throw ImportException("Cannot create " + folder.string() + ": " + error.message());
    }

    // All the text is built before the file set exists, so an exception while serialising leaves
    // the assets in the folder untouched.
    const std::vector<std::pair<std::string, std::string>> assets = {
        {std::string(Engine::Data::GameDataAsset::AssetName), content.GameData->Serialize(1)},
        {std::string(Engine::Data::AnimationDataAsset::AssetName), content.AnimationData->Serialize(1)},
        {std::string(Engine::Data::LocalizationDataAsset::AssetName), content.Localization->Serialize(1)},
    };

    try
    {
        // An empty renamer selects the set's default constructor instead of being passed on as an
        // empty function.
        Platform::AtomicFileSet set =
            renamer ? Platform::AtomicFileSet(std::move(renamer)) : Platform::AtomicFileSet();
        for (const auto& [name, text] : assets)
        {
            set.Add(folder / name).Append(text);
        }
        set.Commit();
    }
    catch (const std::filesystem::filesystem_error& e)
    {
        throw ImportException("Cannot write the assets (" + e.path1().string() + "): " + e.code().message() +
                              "; the folder keeps its previous assets");
    }
}

} // namespace Vantrel::Tools::Import
