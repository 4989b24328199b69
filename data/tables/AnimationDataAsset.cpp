/*
 * Moves the asset's tables between JSON and memory, selects effects by id and passes the asset to
 * the DataManager. Load hands the file's text to Parse, which hands a document to FromJson.
 * Reading and writing both walk the tables with VisitTables, so each table keeps one name in both
 * directions.
 */
#include "data/tables/AnimationDataAsset.h"

#include "data/tables/AnimationData.h"
#include "data/tables/AssetFile.h"
#include "data/tables/AssetJson.h"
#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/EffectUIData.h"

#include <algorithm>

namespace Vantrel::Engine::Data
{

std::vector<RecordPtr<Data::EffectData>>
AnimationDataAsset::GetEffectData(const std::vector<int32_t>& ids) const
{
    std::vector<RecordPtr<Data::EffectData>> result;
    // Walks the table rather than the ids, so the result is in table order and a repeated id does
    // not repeat its effect. Ids {7, 3, 7} select the rows whose ID is 7 or 3, once each; an
    // unknown id adds nothing.
    for (const auto& [id, effect] : EffectData)
    {
        // Null rows are skipped, and the match is on the row's own ID, not on the table key.
        if (effect && std::find(ids.begin(), ids.end(), effect->ID) != ids.end())
        {
            result.push_back(effect);
        }
    }
    return result;
}

void AnimationDataAsset::ConvertToData()
{
    DataManager::Instance().ConvertToData(*this);
}

std::shared_ptr<AnimationDataAsset> AnimationDataAsset::FromJson(const nlohmann::json& document)
{
    if (!document.is_object())
    {
        throw DataFormatException(std::string(AssetName) + ": the document is not a JSON object");
    }
    auto asset = std::make_shared<AnimationDataAsset>();
    // If a table fails to read, the exception leaves before the return and the partly filled asset
    // is dropped.
    VisitTables(*asset, [&document](const char* name, auto& table)
                { AssetJson::ReadTable(document, AssetName, name, table); });
    return asset;
}

std::shared_ptr<AnimationDataAsset> AnimationDataAsset::Parse(std::string_view text)
{
    return FromJson(AssetFile::ParseDocument(AssetName, text));
}

std::shared_ptr<AnimationDataAsset> AnimationDataAsset::Load(const std::filesystem::path& path)
{
    return Parse(AssetFile::ReadText(AssetName, path));
}

nlohmann::ordered_json AnimationDataAsset::ToJson() const
{
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    // The ordered document keeps the tables in the order they are visited.
    VisitTables(*this, [&document](const char* name, const auto& table)
                { document[name] = AssetJson::WriteTable(table); });
    return document;
}

std::string AnimationDataAsset::Serialize(int indent) const
{
    return ToJson().dump(indent);
}

} // namespace Vantrel::Engine::Data
