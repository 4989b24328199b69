/*
 * Turns one backend leaderboard entry into a row for display. Construction parses the hero id text
 * strictly, so a bad id stops the row from being made at all; the clear time stays in seconds
 * until it is formatted on request.
 */
#include "ui/levels/LeaderboardSlotData.h"

#include "definition/common.pb.h"
#include "framework/tools/CompositeFormat.h"

#include <charconv>
#include <stdexcept>

namespace Vantrel::UI
{

namespace
{

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

LeaderboardSlotData::LeaderboardSlotData(const commons::LeaderboardEntry& entry)
    : UserId(entry.userid()), HeroId(ParseHeroId(entry.heroid())), ClearTime(entry.score()),
      Name(entry.nickname())
{
}

std::int32_t LeaderboardSlotData::ParseHeroId(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
    {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1]))
    {
        --end;
    }
    // from_chars takes a minus but no plus.
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-'))
    {
        negative = text[begin] == '-';
        ++begin;
    }
    std::int64_t magnitude = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    const auto [at, error] = std::from_chars(first, last, magnitude);
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Rejects an empty rest, trailing text and a second minus, which from_chars would take: "--5"
    // fails here. The 64-bit magnitude lets "-2147483648" pass and "2147483648" fail.
    if (begin == end || error != std::errc() || at != last || (first < last && *first == '-') ||
        value < INT32_MIN || value > INT32_MAX)
    {
        throw std::invalid_argument("hero id \"" + text + "\" is not a decimal integer");
    }
    return static_cast<std::int32_t>(value);
}

std::string LeaderboardSlotData::ClearTimeString() const
{
    const auto c = static_cast<std::int32_t>(ClearTime * 100.0f);
    // 75.5 seconds give c = 7550, so 1 minute, 75 % 60 = 15 seconds and 50 hundredths: "01:15.50".
    return Tools::CompositeFormat::Format("{0:D2}:{1:D2}.{2:D2}", c / 6000, (c / 100) % 60, c % 100);
}

} // namespace Vantrel::UI
