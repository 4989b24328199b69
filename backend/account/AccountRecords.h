#pragma once

#include "definition/common.pb.h"
#include "match/core/backend/BattlePass.h"
#include "match/core/backend/DailyMission.h"
#include "match/core/backend/DateTime.h"
#include "match/core/backend/RewardedAd.h"

#include <google/protobuf/repeated_ptr_field.h>
#include <google/protobuf/timestamp.pb.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace Vantrel::Engine
{

// The account model's small records out of their backend messages.
class AccountRecords
{
public:
    // The timestamp as a UTC date and time.
    static DateTime ToDateTime(const google::protobuf::Timestamp& timestamp);
    // A decimal 32-bit integer written in ASCII digits (an optional minus first); UserStateConversionError
    // naming `field` otherwise.
    static std::int32_t ParseId(std::string_view text, std::string_view field);

    // An empty record for an absent message. Throws UserStateConversionError when the mission lacks its
    // expiration or its record.
    static DailyMission DailyMissionFromProto(const commons::DailyMission* message);
    // The empty record for an absent message; the type by its exact name (Normal when none matches), an
    // absent season end as the last date. Throws UserStateConversionError without a stock refill time.
    static Engine::BattlePass BattlePassFromProto(const commons::BattlePass* message);
    // One record per message, in order. Throws UserStateConversionError for an ad without its expiration.
    static std::vector<RewardedAd>
    RewardedAdsFromProto(const google::protobuf::RepeatedPtrField<commons::RewardedAd>& messages);
};

} // namespace Vantrel::Engine
