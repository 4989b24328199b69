/*
 * Turns the configured list of closed contents into tabs of the tasks window. FromGameConfig reads
 * the text and Parse splits it at commas, trims each entry, resolves it to a number and keeps the
 * numbers that have a tab. Entries that cannot be read are skipped without stopping the rest.
 */
#include "ui/rewards/TasksClosedContents.h"

#include "data/tables/DataManager.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>

namespace Vantrel::UI::Lobby
{

namespace
{

// The out-of-game contents by number; the index is the value.
constexpr std::array<std::string_view, 10> kOutGameContents = {
    "Shop",   "MyRoom",    "Attendance", "Mission",    "Advertisement",
    "Social", "Challenge", "MapEditor",  "BattlePass", "HostGame",
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Narrows the view without copying; an entry of blanks alone becomes empty.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
    {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back()))
    {
        text.remove_suffix(1);
    }
    return text;
}

// The content's number, by name or by a decimal number (a sign allowed); nothing when neither.
std::optional<long long> ContentNumber(std::string_view entry)
{
    // Names must match exactly, including case: Mission gives 3, mission gives nothing.
    for (std::size_t i = 0; i < kOutGameContents.size(); ++i)
    {
        if (entry == kOutGameContents[i])
        {
            return static_cast<long long>(i);
        }
    }
    std::string_view digits = entry;
    // std::from_chars accepts a minus sign but no plus, so the plus is removed first.
    if (!digits.empty() && digits.front() == '+')
    {
        digits.remove_prefix(1);
    }
    long long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole entry must be used up: 3x stops at x and is rejected, as is a number too large for
    // long long.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::vector<TaskPageType> TasksClosedContents::Parse(std::string_view value)
{
    std::vector<TaskPageType> closed;
    if (value.empty())
    {
        return closed;
    }
    for (;;)
    {
        const auto comma = value.find(',');
        // For the last entry comma is npos, and substr then takes all that is left. The text "
        // Mission, 4" gives Mission, then Ads.
        if (const std::optional<long long> number = ContentNumber(Trimmed(value.substr(0, comma))))
        {
            // The case values are indexes into kOutGameContents, so reordering that list would
            // close the wrong tabs.
            switch (*number)
            {
            case 2:
                closed.push_back(TaskPageType::Attendance);
                break;
            case 3:
                closed.push_back(TaskPageType::Mission);
                break;
            case 4:
                closed.push_back(TaskPageType::Ads);
                break;
            default:
                break;
            }
        }
        if (comma == std::string_view::npos)
        {
            break;
        }
        // Steps past the comma; after a trailing comma the next entry is empty and closes nothing.
        value.remove_prefix(comma + 1);
    }
    return closed;
}

std::vector<TaskPageType> TasksClosedContents::FromGameConfig()
{
    const std::string* value = Engine::Data::DataManager::Instance().GameConfigData().Find(kConfigKey);
    return value == nullptr ? std::vector<TaskPageType>{} : Parse(*value);
}

} // namespace Vantrel::UI::Lobby
