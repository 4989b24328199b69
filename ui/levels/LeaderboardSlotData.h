#pragma once

#include <cstdint>
#include <string>

namespace commons
{
class LeaderboardEntry;
} // namespace commons

namespace Vantrel::UI
{

// One best time on a user level: who ran it, with which runner, and in how many seconds.
class LeaderboardSlotData
{
public:
    // Throws std::invalid_argument when the entry's hero id is not a decimal integer (blanks around it and a
    // leading sign are allowed).
    explicit LeaderboardSlotData(const commons::LeaderboardEntry& entry);

    // The clear time as "mm:ss.hh": hundredths cut, not rounded; minutes not capped at 59.
    std::string ClearTimeString() const;
    static std::int32_t ParseHeroId(const std::string& text);

    std::string UserId;
    std::int32_t HeroId = 0;
    float ClearTime = 0.0f;
    std::string Name;
};

} // namespace Vantrel::UI
