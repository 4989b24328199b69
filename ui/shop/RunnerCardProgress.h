#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::UI
{

// A runner's level and its runner cards against the cost of the next level, as the list rows and the basic
// panel draw them.
struct RunnerCardProgress
{
    bool Owned = false;
    // 1 for a runner the account does not own.
    std::int32_t Level = 1;
    // Owned with a level above 0: the rows show level and cards only then.
    bool Levelled = false;
    // The runner's level table has a row for the level after Level.
    bool HasNext = false;
    std::int32_t Material = 0;
    std::int32_t Cost = 0;
    // "{material}/{cost}", or the max text without a next level.
    std::string Text;
    // Material over cost, not clamped (1 without a next level; a cost of 0 counts as paid).
    float Fill = 0.0f;

    float ClampedFill() const;
    // The cards pay the next level: the bar takes the colour of an upgrade within reach.
    bool Available() const { return ClampedFill() >= 1.0f; }

    // The list row's reading: an owned runner without a next level shows maxText and a full bar; an owned
    // runner pays its current level row's card cost; an unowned one counts against a cost of 1.
    static RunnerCardProgress ForListRow(std::int32_t heroId, const std::string& maxText);
    // The basic panel's reading: an unowned runner counts as level 1 with the level-1 row's cost and max
    // rule.
    static RunnerCardProgress ForPanel(std::int32_t heroId, const std::string& maxText);
    // The runner's level table has a row for the level.
    static bool HasLevelRow(std::int32_t heroId, std::int32_t level);
};

} // namespace Vantrel::UI
