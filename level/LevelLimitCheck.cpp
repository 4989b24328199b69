/*
 * Holds a decoded level against the limits and throws LevelLimitError at the first breach, so a
 * level with several faults reports only one. The counts are compared first, then the records in
 * the level's lists are walked member by member through LevelRecordLayout, and last the teleport
 * connections are checked against each other. The member's type picks the test at compile time. A
 * text such as "ChunkSaves[3].TileSaves[7]" is built up on the way down, so that the error can say
 * where the value stands.
 */
#include "level/LevelLimitCheck.h"

#include "level/LevelLimitError.h"
#include "level/LevelLimits.h"
#include "level/LevelRecordLayout.h"

#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

// Tells the level's lists from its other members at compile time; RootField and Member branch on
// it.
template <class T> struct IsList : std::false_type
{
};
template <class T> struct IsList<SaveList<T>> : std::true_type
{
    using Element = T;
};

std::string Number(double value)
{
    if (std::isnan(value))
    {
        return "NaN";
    }
    if (std::isinf(value))
    {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // The shortest text that reads back to the same double takes at most 24 characters, so 32 are
    // enough.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof(text), value).ptr;
    return std::string(text, end);
}

// Kept apart from the double overload so that the message shows the short form: 0.1f prints as
// "0.1", but widened to double first it would print as "0.10000000149011612".
std::string Number(float value)
{
    if (!std::isfinite(value))
    {
        return Number(static_cast<double>(value));
    }
    char text[32];
    const auto end = std::to_chars(text, text + sizeof(text), value).ptr;
    return std::string(text, end);
}

std::string CellText(const Grid& cell)
{
    return "(" + std::to_string(cell.X) + ", " + std::to_string(cell.Y) + ")";
}

[[noreturn]] void Refuse(const std::string& where, const std::string& what)
{
    throw LevelLimitError(where + ": " + what);
}

// Has no data members, so nothing carries over from one level to the next; the recursion passes
// its position along as text.
class Checker
{
public:
    void Level(const UserLevelData& level)
    {
        // Counting needs only the list sizes, so an oversized level is refused before its records
        // are walked.
        Totals(level);
        std::apply([&](const auto&... field) { (RootField(level, field), ...); },
                   LevelRecordLayout<UserLevelData>::Fields);
        Teleports(level);
    }

private:
    // An absent list counts as 0, the same as an empty one.
    static std::size_t Size(const auto& list) { return list ? list->size() : 0; }

    static void Total(std::string_view what, std::size_t count, std::size_t most)
    {
        // The limit itself is still allowed: with a limit of 100, 100 passes and 101 is refused.
        if (count > most)
        {
            throw LevelLimitError("the level holds " + std::to_string(count) + " " + std::string(what) +
                                  ", more than the " + std::to_string(most) + " a level may hold");
        }
    }

    static void Totals(const UserLevelData& level)
    {
        std::size_t tiles = 0;
        if (level.ChunkSaves)
        {
            // Chunks have a bound of their own because empty ones add nothing to the tile count,
            // and would otherwise be unlimited.
            Total("chunks", level.ChunkSaves->size(), LevelLimits::MaxTiles);
            for (const ChunkSave& chunk : *level.ChunkSaves)
            {
                tiles += Size(chunk.TileSaves);
            }
        }
        // Compared as a sum over the chunks, so splitting tiles up gains no room: three chunks of
        // 500 count as 1500.
        Total("tiles", tiles, LevelLimits::MaxTiles);
        Total("decorations", Size(level.DecorationSaves), LevelLimits::MaxDecorations);
        // Both kinds draw on one allowance: 30 wires and 20 climbs count as 50.
        Total("wires and climbs", Size(level.WireSaves) + Size(level.ClimbSaves),
              LevelLimits::MaxWiresAndClimbs);
        Total("projectile shooters", Size(level.ProjectileShooterSaves), LevelLimits::MaxShooters);
        Total("checkpoints", Size(level.CheckPointSaves), LevelLimits::MaxCheckPoints);
        Total("triggers (bot triggers, trigger areas and tutorial triggers)",
              Size(level.BotTriggerSaves) + Size(level.TriggerAreaSaves) + Size(level.TutorialTriggerSaves),
              LevelLimits::MaxTriggers);
        Total("connections",
              Size(level.RailConnections) + Size(level.PathBlockerConnections) +
                  Size(level.TeleportAreaConnections),
              LevelLimits::MaxConnections);
        // Checkpoints, projectile shooters and triggers are counted here as well as against their
        // own limits; tiles, decorations, wires, climbs and connections are not. The sum is
        // written out by hand, so a new list of objects has to be added here, whereas the walk
        // over members follows LevelRecordLayout.
        const std::size_t objects =
            Size(level.SpawnPointSaves) + Size(level.CheckPointSaves) + Size(level.BotTriggerSaves) +
            Size(level.GoalAreaSaves) + Size(level.InstantBoostSaves) + Size(level.SmallBoostPadSaves) +
            Size(level.BoxObstacleSaves) + Size(level.ItemBoxSaves) + Size(level.ManaOrbSaves) +
            Size(level.LifeOrbSaves) + Size(level.DeathBlockSaves) + Size(level.BlinkingBlockSaves) +
            Size(level.TouchDropBlockSaves) + Size(level.PushingBlockSaves) + Size(level.SoundBlockSaves) +
            Size(level.ProjectileShooterSaves) + Size(level.MovingPlatformSaves) +
            Size(level.ConveyorBeltSaves) + Size(level.JumpSpringSaves) + Size(level.OneWayPlatformSaves) +
            Size(level.WindmillSaves) + Size(level.TriggerAreaSaves) + Size(level.InteractionRailSaves) +
            Size(level.SwitchSaves) + Size(level.PressurePlateSaves) + Size(level.PathBlockerSaves) +
            Size(level.TeleportAreaSaves) + Size(level.TutorialTriggerSaves) + Size(level.LaserSaves);
        Total("level objects", objects, LevelLimits::MaxObjects);
    }

    template <class F> void RootField(const UserLevelData& level, const F& field)
    {
        using M = std::remove_cvref_t<decltype(level.*(field.Member))>;
        // Members of the level itself that are not lists pass through here without a test.
        if constexpr (IsList<M>::value)
        {
            const M& list = level.*(field.Member);
            if (!list)
            {
                return;
            }
            for (std::size_t i = 0; i < list->size(); ++i)
            {
                Record((*list)[i], std::string(field.Name) + "[" + std::to_string(i) + "]");
            }
        }
    }

    // Visits the members in the order of the record's layout, so a member added there is tested by
    // its type without a change here.
    template <class R> void Record(const R& record, const std::string& where)
    {
        std::apply([&](const auto&... field) { (Member(record, field, where), ...); },
                   LevelRecordLayout<R>::Fields);
    }

    // The order of the branches matters: a list of cells is also a list, so its branch must stand
    // before the general one, or its cells would miss the count and the cell bounds. A type that
    // matches no branch, such as bool, is accepted as it is.
    template <class R, class F> void Member(const R& record, const F& field, const std::string& where)
    {
        using M = std::remove_cvref_t<decltype(record.*(field.Member))>;
        const M& value = record.*(field.Member);
        // A closure, so that the class name is added to the text only when something is refused.
        const auto at = [&] { return where + " (" + std::string(LevelRecordLayout<R>::Class) + ")"; };
        if constexpr (std::is_same_v<M, float>)
        {
            // Stands apart from the range test because it must also hold for a float member that
            // has no range.
            if (!std::isfinite(value))
            {
                Refuse(at(), std::string(field.Name) + " is " + Number(value) + ", not a finite number");
            }
            InRange<R>(field.Name, static_cast<double>(value), Number(value), at);
        }
        else if constexpr (std::is_same_v<M, std::int32_t>)
        {
            InRange<R>(field.Name, static_cast<double>(value), std::to_string(value), at);
        }
        else if constexpr (std::is_same_v<M, std::optional<Grid>>)
        {
            if (value)
            {
                // A chunk's index counts blocks of 25 by 20 cells and not cells, so it has its own
                // bound.
                const std::int32_t most =
                    std::is_same_v<R, ChunkSave> ? LevelLimits::MaxChunk : LevelLimits::MaxCell;
                Cell(*value, most, [&] { return at() + ": " + std::string(field.Name); });
            }
        }
        else if constexpr (std::is_same_v<M, std::optional<GridArray>>)
        {
            if (value)
            {
                // The count includes empty slots; only the filled ones have a cell to test below.
                Count(value->size(), LevelLimits::MaxSubPoints, field.Name, at);
                for (const auto& cell : *value)
                {
                    if (cell)
                    {
                        Cell(*cell, LevelLimits::MaxCell,
                             [&] { return at() + ": " + std::string(field.Name); });
                    }
                }
            }
        }
        else if constexpr (std::is_same_v<M, SaveList<Grid>>)
        {
            if (value)
            {
                Count(value->size(), LevelLimits::MaxPathCells, field.Name, at);
                for (const Grid& cell : *value)
                {
                    Cell(cell, LevelLimits::MaxCell, [&] { return at() + ": " + std::string(field.Name); });
                }
            }
        }
        else if constexpr (IsList<M>::value)
        {
            // A chunk's tiles: counted in the level's totals.
            if (value)
            {
                for (std::size_t i = 0; i < value->size(); ++i)
                {
                    Record((*value)[i],
                           where + "." + std::string(field.Name) + "[" + std::to_string(i) + "]");
                }
            }
        }
    }

    template <class R>
    static void InRange(std::string_view field, double value, const std::string& shown, const auto& at)
    {
        const LevelFieldRange* range = LevelLimits::RangeOf(LevelRecordLayout<R>::Class, field);
        // A member without an entry in the table may take any value. Both ends are included, and
        // int32 and float values widen to double exactly, so the comparison loses nothing.
        if (range != nullptr && !(value >= range->Min && value <= range->Max))
        {
            Refuse(at(), std::string(field) + " is " + shown + ", outside " + Number(range->Min) + " to " +
                             Number(range->Max));
        }
    }

    static void Count(std::size_t count, std::size_t most, std::string_view field, const auto& at)
    {
        if (count > most)
        {
            Refuse(at(), std::string(field) + " holds " + std::to_string(count) + " cells, more than " +
                             std::to_string(most));
        }
    }

    static void Cell(const Grid& cell, std::int32_t most, const auto& where)
    {
        // Tests both signs instead of taking an absolute value, which would overflow for the
        // lowest int32.
        if (cell.X < -most || cell.X > most || cell.Y < -most || cell.Y > most)
        {
            Refuse(where(), "the cell " + CellText(cell) + " is outside -" + std::to_string(most) + " to " +
                                std::to_string(most));
        }
    }

    // A teleport's entrance leads to one exit: never to itself, and an exit leads nowhere, so no runner is
    // sent round a circle.
    static void Teleports(const UserLevelData& level)
    {
        if (!level.TeleportAreaConnections)
        {
            return;
        }
        // Grid defines equality but no order, so the set and the map use a pair of its coordinates
        // as key.
        const auto key = [](const Grid& cell) { return std::pair(cell.X, cell.Y); };
        std::set<std::pair<std::int32_t, std::int32_t>> areas;
        if (level.TeleportAreaSaves)
        {
            for (const UserTeleportAreaSave& area : *level.TeleportAreaSaves)
            {
                // An area without a cell cannot be the end of a connection, so it is left out.
                if (area.Grid)
                {
                    areas.insert(key(*area.Grid));
                }
            }
        }
        // The role each connected cell has taken so far, across all the connections.
        std::map<std::pair<std::int32_t, std::int32_t>, std::string> roles;
        const auto& links = *level.TeleportAreaConnections;
        for (std::size_t i = 0; i < links.size(); ++i)
        {
            const std::string where =
                "TeleportAreaConnections[" + std::to_string(i) + "] (TeleportAreaConnection)";
            if (!links[i].StartGrid || !links[i].EndGrid)
            {
                continue; // the build names a missing cell
            }
            const Grid& start = *links[i].StartGrid;
            const Grid& end = *links[i].EndGrid;
            // Without this test the end would meet the entry its own start has just made, and the
            // message would wrongly speak of another connection.
            if (start == end)
            {
                Refuse(where, "StartGrid and EndGrid are the same cell " + CellText(start));
            }
            for (const auto& [cell, role] : {std::pair(start, "entrance"), std::pair(end, "exit")})
            {
                if (!areas.contains(key(cell)))
                {
                    Refuse(where,
                           std::string(role == std::string_view("entrance") ? "StartGrid" : "EndGrid") + " " +
                               CellText(cell) + " holds no teleport area");
                }
                // A cell may appear once in all, in either role. With A to B stored, B to C is
                // refused because B is already an exit, and C to B for the same reason. A circle
                // would need a cell that is both, so none can form. On a clash emplace keeps the
                // old entry, which is why it->second names the earlier role.
                const auto [it, fresh] = roles.emplace(key(cell), role);
                if (!fresh)
                {
                    Refuse(where, "the teleport area at " + CellText(cell) + " is already an " + it->second +
                                      " of another connection");
                }
            }
        }
    }
};

} // namespace

void LevelLimitCheck::Check(const UserLevelData& level)
{
    Checker().Level(level);
}

} // namespace Vantrel::Engine::UserLevelEditor
