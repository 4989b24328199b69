/*
 * Builds the account model's records from protobuf messages, rejecting those that lack a part the
 * model needs. The three record converters check for required submessages first and then copy the
 * fields, passing timestamps through ToDateTime. Enumerations arrive either as numbers, which are
 * cast, or as names, which are looked up in a table. Failures surface as UserStateConversionError
 * with text that identifies the field or task.
 */
#include "backend/account/AccountRecords.h"

#include "backend/account/UserStateConversionError.h"
#include "modes/records/GamePlayData.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

namespace Vantrel::Engine
{

namespace
{

constexpr std::array<std::pair<std::string_view, BattlePassType>, 4> kPassTypes{{
    {"Normal", BattlePassType::Normal},
    {"VIP", BattlePassType::VIP},
    {"VVIP", BattlePassType::VVIP},
    {"None", BattlePassType::None},
}};

} // namespace

DateTime AccountRecords::ToDateTime(const google::protobuf::Timestamp& timestamp)
{
    const auto seconds = std::chrono::seconds{timestamp.seconds()};
    // A tick is 100 nanoseconds, so the division drops the remainder: 123,456,789 ns become
    // 1,234,567 ticks and the last 89 ns are lost.
    const auto ticks = DateTimeTicks{timestamp.nanos() / 100};
    return DateTime{std::chrono::duration_cast<DateTimeTicks>(seconds) + ticks};
}

std::int32_t AccountRecords::ParseId(std::string_view text, std::string_view field)
{
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Checking the stop position refuses trailing characters such as "12a", while the error code
    // catches values beyond 32 bits such as "2147483648".
    if (text.empty() || error != std::errc{} || stop != end)
    {
        throw UserStateConversionError(std::string(field) + " is not a decimal 32-bit integer: \"" +
                                       std::string(text) + "\"");
    }
    return value;
}

DailyMission AccountRecords::DailyMissionFromProto(const commons::DailyMission* message)
{
    DailyMission mission;
    if (message == nullptr)
    {
        return mission;
    }
    // The check is needed because protobuf returns a default message for an unset field: without
    // it a missing expiration would quietly read as 1970-01-01.
    if (!message->has_expiration())
    {
        throw UserStateConversionError("mission \"" + message->taskid() + "\" has no expiration");
    }
    if (!message->has_record())
    {
        throw UserStateConversionError("mission \"" + message->taskid() + "\" has no record");
    }
    mission.TaskId = message->taskid();
    mission.Expiration = ToDateTime(message->expiration());
    mission.Type = static_cast<Data::MissionType>(message->type());
    mission.Record = PlayRecords::GamePlayData::FromProto(message->record());
    return mission;
}

Engine::BattlePass AccountRecords::BattlePassFromProto(const commons::BattlePass* message)
{
    Engine::BattlePass pass;
    if (message == nullptr)
    {
        return pass;
    }
    if (!message->has_stock_refill_time())
    {
        throw UserStateConversionError("UserState.battlePass.stock_refill_time is absent");
    }
    pass.SeasonId = message->season_id();
    // The match is exact and case-sensitive, so "vip" finds nothing and the type keeps the value
    // the new record started with. The names are distinct, so at most one entry applies.
    for (const auto& [name, type] : kPassTypes)
    {
        if (message->type() == name)
        {
            pass.Type = type;
        }
    }
    pass.Level = message->level();
    pass.PassPoints = message->pass_points();
    pass.PointsInStock = message->points_in_stock();
    pass.StockRefillTime = ToDateTime(message->stock_refill_time());
    pass.SeasonEndDate =
        message->has_season_end_date() ? ToDateTime(message->season_end_date()) : MaxDateTime();
    pass.OverflowRewardCount = message->overflow_reward_count();
    return pass;
}

std::vector<RewardedAd>
AccountRecords::RewardedAdsFromProto(const google::protobuf::RepeatedPtrField<commons::RewardedAd>& messages)
{
    std::vector<RewardedAd> ads;
    ads.reserve(static_cast<std::size_t>(messages.size()));
    for (const commons::RewardedAd& message : messages)
    {
        // One bad ad fails the whole conversion; the records gathered so far are discarded with
        // the vector.
        if (!message.has_expiration())
        {
            throw UserStateConversionError("UserState.rewardedAds: ad \"" + message.taskid() +
                                           "\" has no expiration");
        }
        ads.push_back(RewardedAd{message.taskid(), ToDateTime(message.expiration())});
    }
    return ads;
}

} // namespace Vantrel::Engine
