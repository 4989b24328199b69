/*
 * Numbers the bot rating tiers and turns a tier into its name by using the number as an array
 * index.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Vantrel::Engine
{

// The twenty rating tiers of bot strength (Unknown is no tier).
enum class BotTierType : std::int32_t
{
    Unknown = 0,
    Novice = 1,
    Amateur1 = 2,
    Amateur2 = 3,
    Amateur3 = 4,
    Amateur4 = 5,
    SemiPro1 = 6,
    SemiPro2 = 7,
    SemiPro3 = 8,
    SemiPro4 = 9,
    Pro1 = 10,
    Pro2 = 11,
    Pro3 = 12,
    Pro4 = 13,
    Pro5 = 14,
    Star1 = 15,
    Star2 = 16,
    Star3 = 17,
    Star4 = 18,
    Star5 = 19,
    KalyxRunner = 20,
};

constexpr std::string_view ToString(BotTierType tier)
{
    constexpr std::string_view names[] = {
        "Unknown",  "Novice",   "Amateur1", "Amateur2", "Amateur3", "Amateur4", "SemiPro1",
        "SemiPro2", "SemiPro3", "SemiPro4", "Pro1",     "Pro2",     "Pro3",     "Pro4",
        "Pro5",     "Star1",    "Star2",    "Star3",    "Star4",    "Star5",    "KalyxRunner"};
    // The names stand in enumerator order without gaps, so Pro1 = 10 reads names[10]; a new tier
    // must extend the array and the bound 20 together. A number outside 0 to 20 yields "Unknown"
    // instead of reading past the array.
    const auto index = static_cast<std::int32_t>(tier);
    return index >= 0 && index <= 20 ? names[index] : std::string_view("Unknown");
}

} // namespace Vantrel::Engine
