#pragma once

#include "data/tables/DataRecords.h"
#include "data/tables/DataTypes.h"
#include "data/tables/IConvertData.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Engine::Data
{

// The animation-data asset ("animationdata.asset"): the effect, screen-effect and animation tables. Its byte
// form is JSON (data/README.md).
class AnimationDataAsset : public IConvertData
{
public:
    static constexpr std::string_view AssetName = "animationdata.asset";

    RecordMap<int32_t, Data::EffectData> EffectData;
    RecordMap<int32_t, Data::EffectUIData> EffectUIData;
    RecordList<Data::AnimationData> AnimationData;

    // A new list of the effect records of this asset whose ID is in ids, in table order.
    std::vector<RecordPtr<Data::EffectData>> GetEffectData(const std::vector<int32_t>& ids) const;

    // Converts the asset into the process-wide DataManager.
    void ConvertToData() override;

    // Reads the asset; throws DataFormatException naming the table and row of the first fault.
    static std::shared_ptr<AnimationDataAsset> FromJson(const nlohmann::json& document);
    static std::shared_ptr<AnimationDataAsset> Parse(std::string_view text);
    static std::shared_ptr<AnimationDataAsset> Load(const std::filesystem::path& path);

    nlohmann::ordered_json ToJson() const;
    std::string Serialize(int indent = -1) const;

    // Calls visit(name, table) for every table in stored order.
    template <typename Self, typename Visitor> static void VisitTables(Self& self, Visitor&& visit)
    {
        visit("EffectData", self.EffectData);
        visit("EffectUIData", self.EffectUIData);
        visit("AnimationData", self.AnimationData);
    }
};

} // namespace Vantrel::Engine::Data
