#pragma once

#include "editor/links/RailSegment.h"
#include "editor/registry/EditorRegistries.h"
#include "platform/engine/math/Vector2.h"

#include <optional>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The level's rails as segments, in registry order, and the geometry that decides where a rail may be laid
// and where a rider lands: rails are laid two cells long in one of eight directions, never across another
// rail, though a chain may go on from a rail's end and may end at the start of a rail that nothing ends at.
class RailLayout
{
public:
    static RailLayout Of(const EditorRegistries& registries);
    explicit RailLayout(std::vector<RailSegment> rails) : _rails(std::move(rails)) {}

    const std::vector<RailSegment>& Rails() const { return _rails; }
    // Some rail's centre is the cell.
    bool IsRailOnGrid(Platform::Vector2Int cell) const;
    // Some rail starts (ends) at the cell.
    bool ContainsRail(Platform::Vector2Int cell) const;
    bool ContainsRailByEndPoint(Platform::Vector2Int cell) const;
    // The centre of the first rail an object of the size at the cell lies on: a horizontal rail on the cell's
    // row that spans the cell, or a rail rising at least a cell through the cell's row whose horizontal
    // extent lies within the object's half width of the cell.
    std::optional<Platform::Vector2Int> RailCentreOnLine(Platform::Vector2Int cell,
                                                         Platform::Vector2Int size) const;
    // The segment from start to end crosses a rail. A rail ending at `start` is passed over (a chain goes on
    // from it), and so is a meeting at a rail's start cell while no rail ends there.
    bool IsRailOnLine(Platform::Vector2Int start, Platform::Vector2Int end) const;

    // The point where two segments meet, in single precision; none for parallel lines or segments that do
    // not reach each other.
    static std::optional<Platform::Vector2> TryGetIntersectPoint(Platform::Vector2Int a1,
                                                                 Platform::Vector2Int a2,
                                                                 Platform::Vector2Int b1,
                                                                 Platform::Vector2Int b2);
    // The point lies on the segment within 0.01.
    static bool IsPointOnSegment(Platform::Vector2 start, Platform::Vector2 end, Platform::Vector2 point);
    // Two cells on each axis, or none, and not both none: the eight directions of a rail.
    static bool IsRailStep(Platform::Vector2Int start, Platform::Vector2Int end);

private:
    std::vector<RailSegment> _rails;
};

} // namespace Vantrel::Engine::UserLevelEditor
