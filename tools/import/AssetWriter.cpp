#include "tools/import/AssetWriter.h"

#include "tools/import/ImportException.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Tools::Import
{

void AssetWriter::Write(const ImportedContent& content, const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
    {
        throw ImportException("Cannot create " + folder.string() + ": " + error.message());
    }

    const std::vector<std::pair<std::string, std::string>> assets = {
        {std::string(Engine::Data::GameDataAsset::AssetName), content.GameData->Serialize(1)},
        {std::string(Engine::Data::AnimationDataAsset::AssetName), content.AnimationData->Serialize(1)},
        {std::string(Engine::Data::LocalizationDataAsset::AssetName), content.Localization->Serialize(1)},
    };

    std::vector<std::filesystem::path> written;
    const auto discard = [&]
    {
        for (const auto& path : written)
        {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    };
    for (const auto& [name, text] : assets)
    {
        const std::filesystem::path temporary = folder / (name + ".tmp");
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        written.push_back(temporary);
        if (!out)
        {
            discard();
            throw ImportException("Cannot write " + temporary.string());
        }
    }
    for (size_t i = 0; i < assets.size(); ++i)
    {
        std::filesystem::rename(written[i], folder / assets[i].first, error);
        if (error)
        {
            discard();
            throw ImportException("Cannot replace " + (folder / assets[i].first).string() + ": " +
                                  error.message());
        }
    }
}

} // namespace Vantrel::Tools::Import
