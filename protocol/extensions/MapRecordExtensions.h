#pragma once

#include "definition/common.pb.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantrel::Engine::Grpc::Extensions
{

// Reading rules of the map records: map key, publication dates and state, and the shown form of a time.
class MapRecordExtensions
{
public:
    // The map key: creator id, "-" and map name ("Vantrel-Level1").
    static std::string MapKey(std::string_view creatorId, std::string_view mapName);

    // A publication date counts as set when it lies after the epoch (whole seconds above 0). An absent date
    // reads as the epoch and is not set.
    static bool IsDateSet(const google::protobuf::Timestamp& date);

    // The number of the map's publication state (the game's level publish status): Featured 5 when the
    // featured date is set, else Published 4, Rejected 3, Approved 2, Submitted 1 by the first date set in
    // that order, else Created 0.
    static int32_t PublishStatus(const ::commons::MapPublishData& publishData);

    // A clear time in seconds as minutes, seconds and hundredths, two digits each at least: of the whole
    // hundredths h (fraction dropped), h / 6000 ":" h / 100 - 60 × minutes "." h mod 100. 125.5 → "02:05.50".
    static std::string FormatTime(float seconds);

    // Trophies shown for an MMR: floor(mmr × 14) + 3000, in single precision.
    static int32_t Trophies(float mmr);
};

} // namespace Vantrel::Engine::Grpc::Extensions
