#include "data/tables/GameDataAsset.h"

#include "data/tables/AssetFile.h"
#include "data/tables/AssetJson.h"
#include "data/tables/DataManager.h"

namespace Vantrel::Engine::Data
{

int32_t GameDataAsset::DataCount()
{
    int32_t count = 0;
    const GameDataAsset asset;
    VisitTables(asset, [&count](const char*, const auto&) { ++count; });
    return count;
}

void GameDataAsset::ConvertToData()
{
    DataManager::Instance().ConvertToData(*this);
}

std::shared_ptr<GameDataAsset> GameDataAsset::FromJson(const nlohmann::json& document)
{
    if (!document.is_object())
    {
        throw DataFormatException(std::string(AssetName) + ": the document is not a JSON object");
    }
    auto asset = std::make_shared<GameDataAsset>();
    VisitTables(*asset, [&document](const char* name, auto& table)
                { AssetJson::ReadTable(document, AssetName, name, table); });
    return asset;
}

std::shared_ptr<GameDataAsset> GameDataAsset::Parse(std::string_view text)
{
    return FromJson(AssetFile::ParseDocument(AssetName, text));
}

std::shared_ptr<GameDataAsset> GameDataAsset::Load(const std::filesystem::path& path)
{
    return Parse(AssetFile::ReadText(AssetName, path));
}

nlohmann::ordered_json GameDataAsset::ToJson() const
{
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    VisitTables(*this, [&document](const char* name, const auto& table)
                { document[name] = AssetJson::WriteTable(table); });
    return document;
}

std::string GameDataAsset::Serialize(int indent) const
{
    return ToJson().dump(indent);
}

} // namespace Vantrel::Engine::Data
