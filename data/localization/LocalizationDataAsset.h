#pragma once

#include "data/localization/LocalizationData.h"
#include "data/tables/DataTypes.h"
#include "data/tables/IConvertData.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Vantrel::Engine::Data
{

// The localisation asset ("localization.asset"): the text table, key to row. Its byte form is JSON
// (data/README.md).
class LocalizationDataAsset : public IConvertData
{
public:
    static constexpr std::string_view AssetName = "localization.asset";

    RecordMap<std::string, Data::LocalizationData> LocalizationData;

    // Hands the asset to the process-wide LocalizationManager.
    void ConvertToData() override;

    // Reads the asset; throws DataFormatException naming the row of the first fault.
    static std::shared_ptr<LocalizationDataAsset> FromJson(const nlohmann::json& document);
    static std::shared_ptr<LocalizationDataAsset> Parse(std::string_view text);
    static std::shared_ptr<LocalizationDataAsset> Load(const std::filesystem::path& path);

    nlohmann::ordered_json ToJson() const;
    std::string Serialize(int indent = -1) const;
};

} // namespace Vantrel::Engine::Data
