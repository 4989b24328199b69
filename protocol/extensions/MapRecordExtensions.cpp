#include "protocol/extensions/MapRecordExtensions.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace Vantrel::Engine::Grpc::Extensions
{

namespace
{

// A float brought into the int32 range the way the shown values need it: truncated towards zero, out-of-range
// values held at the nearest bound and NaN read as 0, so that no value from the wire is undefined behaviour.
int32_t ToInt32(float value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    if (value >= 2147483648.0f)
    {
        return std::numeric_limits<int32_t>::max();
    }
    if (value < -2147483648.0f)
    {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

// "{0:D2}": at least two digits, a minus sign before them for a negative number.
std::string TwoDigits(int64_t value)
{
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    if (digits.size() < 2)
    {
        digits.insert(0, 2 - digits.size(), '0');
    }
    return negative ? "-" + digits : digits;
}

} // namespace

std::string MapRecordExtensions::MapKey(std::string_view creatorId, std::string_view mapName)
{
    std::string key;
    key.reserve(creatorId.size() + 1 + mapName.size());
    key.append(creatorId).append("-").append(mapName);
    return key;
}

bool MapRecordExtensions::IsDateSet(const google::protobuf::Timestamp& date)
{
    return date.seconds() > 0;
}

int32_t MapRecordExtensions::PublishStatus(const ::commons::MapPublishData& publishData)
{
    if (IsDateSet(publishData.featureddate()))
    {
        return 5;
    }
    if (IsDateSet(publishData.publisheddate()))
    {
        return 4;
    }
    if (IsDateSet(publishData.rejecteddate()))
    {
        return 3;
    }
    if (IsDateSet(publishData.approveddate()))
    {
        return 2;
    }
    if (IsDateSet(publishData.submitteddate()))
    {
        return 1;
    }
    return 0;
}

std::string MapRecordExtensions::FormatTime(float seconds)
{
    const int64_t hundredths = ToInt32(seconds * 100.0f);
    const int64_t minutes = hundredths / 6000;
    const int64_t wholeSeconds = hundredths / 100 - 60 * minutes;
    return TwoDigits(minutes) + ":" + TwoDigits(wholeSeconds) + "." + TwoDigits(hundredths % 100);
}

int32_t MapRecordExtensions::Trophies(float mmr)
{
    const int64_t trophies = static_cast<int64_t>(ToInt32(std::floor(mmr * 14.0f))) + 3000;
    if (trophies > std::numeric_limits<int32_t>::max())
    {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(trophies);
}

} // namespace Vantrel::Engine::Grpc::Extensions
