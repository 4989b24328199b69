/*
 * Turns the text table's JSON into an asset and back, and passes a finished asset to the
 * LocalizationManager. Load reads the file's text for Parse, and Parse makes the document for
 * FromJson, so input from each of the three passes the same checks.
 */
#include "data/localization/LocalizationDataAsset.h"

#include "data/localization/LocalizationManager.h"
#include "data/tables/AssetFile.h"
#include "data/tables/AssetJson.h"

namespace Vantrel::Engine::Data
{

void LocalizationDataAsset::ConvertToData()
{
    LocalizationManager::Instance().ConvertToData(*this);
}

std::shared_ptr<LocalizationDataAsset> LocalizationDataAsset::FromJson(const nlohmann::json& document)
{
    if (!document.is_object())
    {
        throw DataFormatException(std::string(AssetName) + ": the document is not a JSON object");
    }
    auto asset = std::make_shared<LocalizationDataAsset>();
    // The table name must stay equal to the one ToJson writes, or a saved asset could not be read
    // back.
    AssetJson::ReadTable(document, AssetName, "LocalizationData", asset->LocalizationData);
    return asset;
}

std::shared_ptr<LocalizationDataAsset> LocalizationDataAsset::Parse(std::string_view text)
{
    return FromJson(AssetFile::ParseDocument(AssetName, text));
}

std::shared_ptr<LocalizationDataAsset> LocalizationDataAsset::Load(const std::filesystem::path& path)
{
    return Parse(AssetFile::ReadText(AssetName, path));
}

nlohmann::ordered_json LocalizationDataAsset::ToJson() const
{
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    document["LocalizationData"] = AssetJson::WriteTable(LocalizationData);
    return document;
}

std::string LocalizationDataAsset::Serialize(int indent) const
{
    // A negative indent gives compact JSON on one line; zero or more puts each element on its own
    // line.
    return ToJson().dump(indent);
}

} // namespace Vantrel::Engine::Data
