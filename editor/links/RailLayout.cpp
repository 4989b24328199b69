/*
 * Rail records from the registry are copied into start and end segments, and questions about them
 * are then answered by scanning that list, so a layout is a snapshot that has to be built again
 * after rails change. The cell queries compare whole cells exactly. The crossing query goes
 * through IsRailOnLine to TryGetIntersectPoint, which intersects the infinite lines and then lets
 * IsPointOnSegment reject points beyond either segment.
 */
#include "editor/links/RailLayout.h"

#include "editor/kinds/InteractionRailLevelSave.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <variant>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

// Measured in cells; it absorbs float rounding both when a point is matched to a segment and when
// it is matched to a rail's start.
constexpr float Tolerance = 0.01f;

float Distance(Platform::Vector2 a, Platform::Vector2 b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

Platform::Vector2 PointOf(Platform::Vector2Int cell)
{
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

} // namespace

RailLayout RailLayout::Of(const EditorRegistries& registries)
{
    std::vector<RailSegment> rails;
    for (const auto& [cell, info] : registries.Interactions)
    {
        if (info.Type == InteractionType::Rail)
        {
            // The variant is kept in a named local because the reference taken from it must
            // outlive the call. std::get throws if a placement registered as a rail holds another
            // kind's record.
            const AnyLevelSave data = info.LevelPlacement->GetData();
            const auto& rail = std::get<InteractionRailLevelSave>(data);
            rails.push_back({rail.Grid, rail.TargetGrid});
        }
    }
    return RailLayout(std::move(rails));
}

bool RailLayout::IsRailOnGrid(Platform::Vector2Int cell) const
{
    return std::any_of(_rails.begin(), _rails.end(),
                       [&](const RailSegment& rail) { return rail.Centre() == cell; });
}

bool RailLayout::ContainsRail(Platform::Vector2Int cell) const
{
    return std::any_of(_rails.begin(), _rails.end(),
                       [&](const RailSegment& rail) { return rail.Start == cell; });
}

bool RailLayout::ContainsRailByEndPoint(Platform::Vector2Int cell) const
{
    return std::any_of(_rails.begin(), _rails.end(),
                       [&](const RailSegment& rail) { return rail.End == cell; });
}

std::optional<Platform::Vector2Int> RailLayout::RailCentreOnLine(Platform::Vector2Int cell,
                                                                 Platform::Vector2Int size) const
{
    // Integer division: widths 3 and 4 both give 1, and width 1 gives 0, which leaves only
    // vertical rails in the cell's own column for the rising case.
    const int half = (size.x - 1) / 2;
    for (const RailSegment& rail : _rails)
    {
        const int minX = std::min(rail.Start.x, rail.End.x);
        const int maxX = std::max(rail.Start.x, rail.End.x);
        const int minY = std::min(rail.Start.y, rail.End.y);
        const int maxY = std::max(rail.Start.y, rail.End.y);
        const bool horizontal =
            minY == cell.y && maxY == cell.y && maxX - minX >= 1 && minX <= cell.x && cell.x <= maxX;
        // The rail's whole width must fit, not just its crossing of the row. With cell (5,5) and
        // width 3, columns 4 to 6 count, so a rail from (4,4) to (6,6) matches.
        const bool rising = maxY - minY >= 1 && minY <= cell.y && cell.y <= maxY && cell.x - half <= minX &&
                            maxX <= cell.x + half;
        if (horizontal || rising)
        {
            return rail.Centre();
        }
    }
    return std::nullopt;
}

bool RailLayout::IsRailOnLine(Platform::Vector2Int start, Platform::Vector2Int end) const
{
    for (const RailSegment& rail : _rails)
    {
        // Skipping the whole rail hides no second crossing, since lines that are not parallel meet
        // at one point only.
        if (start == rail.End)
        {
            continue;
        }
        const auto point = TryGetIntersectPoint(start, end, rail.Start, rail.End);
        if (!point)
        {
            continue;
        }
        // Meeting a rail at its start cell is a chain leading into it, while no other rail ends there.
        const bool atRailStart = std::abs(point->x - static_cast<float>(rail.Start.x)) < Tolerance &&
                                 std::abs(point->y - static_cast<float>(rail.Start.y)) < Tolerance;
        // With a rail from (2,0) to (4,0), a line from (2,2) to (2,0) meets it at its start and
        // passes, unless another rail ends at (2,0).
        if (atRailStart && !ContainsRailByEndPoint(rail.Start))
        {
            continue;
        }
        return true;
    }
    return false;
}

std::optional<Platform::Vector2> RailLayout::TryGetIntersectPoint(Platform::Vector2Int a1,
                                                                  Platform::Vector2Int a2,
                                                                  Platform::Vector2Int b1,
                                                                  Platform::Vector2Int b2)
{
    const float x1 = static_cast<float>(a1.x), y1 = static_cast<float>(a1.y);
    const float x2 = static_cast<float>(a2.x), y2 = static_cast<float>(a2.y);
    const float x3 = static_cast<float>(b1.x), y3 = static_cast<float>(b1.y);
    const float x4 = static_cast<float>(b2.x), y4 = static_cast<float>(b2.y);
    const float d = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
    // The exact comparison works because the inputs are whole cells; it also guards the division
    // below.
    if (d == 0.0f)
    {
        return std::nullopt;
    }
    const float a = x1 * y2 - y1 * x2;
    const float b = x3 * y4 - y3 * x4;
    // For (0,0) to (2,2) against (0,2) to (2,0), d is -8, a is 0 and b is -4, giving (1,1).
    const Platform::Vector2 point{(a * (x3 - x4) - (x1 - x2) * b) / d, (a * (y3 - y4) - (y1 - y2) * b) / d};
    if (!IsPointOnSegment(PointOf(a1), PointOf(a2), point) ||
        !IsPointOnSegment(PointOf(b1), PointOf(b2), point))
    {
        return std::nullopt;
    }
    return point;
}

bool RailLayout::IsPointOnSegment(Platform::Vector2 start, Platform::Vector2 end, Platform::Vector2 point)
{
    // A detour through a point off the segment is longer than the segment: for (0,0) to (2,0), the
    // point (3,0) gives 3 + 1 - 2 = 2 and fails.
    return std::abs(Distance(start, point) + Distance(end, point) - Distance(start, end)) < Tolerance;
}

bool RailLayout::IsRailStep(Platform::Vector2Int start, Platform::Vector2Int end)
{
    const int dx = std::abs(end.x - start.x);
    const int dy = std::abs(end.y - start.y);
    // A step of (2,-2) or (0,2) passes; (2,1) fails.
    return start != end && (dx == 0 || dx == 2) && (dy == 0 || dy == 2);
}

} // namespace Vantrel::Engine::UserLevelEditor
