#pragma once

#include "data/tables/IConvertData.h"
#include "session/assets/PreloadLevelData.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Vantrel::Engine
{

// The list of official levels (content address "data/officialleveldata.asset"), in the order their files
// are written. Its byte form is JSON:
//   { "PreloadLevelData": [ { "LevelDataReference": "<asset id>", "MetaDataReference": "<asset id>",
//                             "ThumbnailReference": "<asset id>" }, ... ] }
class OfficialLevelData : public Data::IConvertData
{
public:
    std::vector<Engine::PreloadLevelData> PreloadLevelData;

    // Nothing to convert: the list is read where it is used.
    void ConvertToData() override {}

    // Throws std::runtime_error naming the entry of the first fault.
    static std::shared_ptr<OfficialLevelData> Parse(std::string_view text);
};

} // namespace Vantrel::Engine
