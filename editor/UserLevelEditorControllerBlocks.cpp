// Block placement: the tile tool's shapes, the brushes' choice of each piece, repainting and clearing.
#include "editor/UserLevelEditorController.h"

#include "editor/brush/UserClimbBrush.h"
#include "editor/brush/UserTileBrush.h"
#include "editor/brush/UserWireBrush.h"

#include <stdexcept>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

using Cell = Platform::Vector2Int;
using CellSet = std::set<Cell, CellOrder>;

// A registry's cells plus the cells about to be placed, without copying the registry.
template <class Registry> struct Occupancy
{
    // Both members are references, so the registry and the set must outlive this object. The match
    // methods keep to that by building it as a local and using it at once.
    const Registry& Registered;
    const CellSet& Added;

    // A cell may be in both sets while a batch is being placed, because old tiles in the area stay
    // registered until their turn comes. The union gives the same answer however far the batch has
    // got.
    bool operator()(Cell cell) const { return Registered.contains(cell) || Added.contains(cell); }
};

// Tests each neighbour that has a bit in NeighbourBits and ORs together the bits of the occupied
// ones; no occupied neighbour gives 0. The predicate only says whether a cell is taken, so the
// neighbour's shape has no influence on the pattern.
template <class Occupied> std::int32_t TilePatternOf(Cell cell, const Occupied& occupied)
{
    std::int32_t pattern = 0;
    for (std::int32_t bit : EditorGrid::NeighbourBits)
    {
        if (occupied(EditorGrid::GetTargetGrid(bit, cell)))
        {
            pattern |= bit;
        }
    }
    return pattern;
}

// Wires look only along the row: 1 for the cell at x - 1 and 2 for the one at x + 1. A wire at (5,
// 2) with wires at (4, 2) and (6, 2) gets 3, an end piece gets 1 or 2, and a lone wire gets 0.
template <class Occupied> std::int32_t WirePatternOf(Cell cell, const Occupied& occupied)
{
    return (occupied({cell.x - 1, cell.y}) ? 1 : 0) | (occupied({cell.x + 1, cell.y}) ? 2 : 0);
}

// The column counterpart of the wire pattern: 1 for the cell at y + 1 and 2 for the one at y - 1,
// so a piece between two others gets 3.
template <class Occupied> std::int32_t ClimbPatternOf(Cell cell, const Occupied& occupied)
{
    return (occupied({cell.x, cell.y + 1}) ? 1 : 0) | (occupied({cell.x, cell.y - 1}) ? 2 : 0);
}

std::string CellText(Cell cell)
{
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

// Being noreturn, it lets callers dereference the optional style right after their check without
// an else branch.
[[noreturn]] void NoStyle(const char* brush, Cell cell)
{
    throw std::invalid_argument(std::string("the theme's ") + brush + " brush has no style for the cell " +
                                CellText(cell));
}

// Accepts ids from 0 to count - 1. A brush without styles therefore rejects every id.
void CheckStyle(std::int32_t id, std::size_t count, const char* brush, Cell cell)
{
    if (id < 0 || static_cast<std::size_t>(id) >= count)
    {
        throw std::out_of_range(std::string(brush) + " style " + std::to_string(id) + " at " +
                                CellText(cell) + " is not one of the theme's " + std::to_string(count) +
                                " styles");
    }
}

} // namespace

// Only tiles count as neighbours here; a wire or climb next to the cell leaves the pattern
// unchanged. Passing the whole batch in added lets a cell join up with cells that are not
// registered yet, while an empty set makes the registry alone decide. An empty result means the
// brush had no match, and each caller decides whether that is an error.
std::optional<std::int32_t> UserLevelEditorController::MatchTileStyle(TileBlockType type,
                                                                      Platform::Vector2Int cell,
                                                                      const CellSet& added) const
{
    const Occupancy<EditorRegistries::CellMap<TileObjectInfo>> occupied{_registries.Tiles, added};
    return UserTileBrush(_theme->TileBrush).GetMatchedStyleIndex(type, TilePatternOf(cell, occupied));
}

std::optional<std::int32_t> UserLevelEditorController::MatchWireStyle(Platform::Vector2Int cell,
                                                                      const CellSet& added) const
{
    const Occupancy<EditorRegistries::CellMap<WireObjectInfo>> occupied{_registries.Wires, added};
    return UserWireBrush(_theme->WireBrush).GetMatchedStyleIndex(WirePatternOf(cell, occupied));
}

std::optional<std::int32_t> UserLevelEditorController::MatchClimbStyle(ClimbDirection direction,
                                                                       Platform::Vector2Int cell,
                                                                       const CellSet& added) const
{
    const Occupancy<EditorRegistries::CellMap<ClimbObjectInfo>> occupied{_registries.Climbs, added};
    return UserClimbBrush(_theme->ClimbBrush).GetMatchedStyleIndex(direction, ClimbPatternOf(cell, occupied));
}

// Both refusals come before any registry is touched, so a false result leaves the level as it was.
// The popups are optional, since the controller can run without a UI. A brush with no matching
// style is reported by an exception from the placement methods, not by false.
bool UserLevelEditorController::ConfirmBlockPlacement(TileType type, Platform::Vector2Int start,
                                                      Platform::Vector2Int end)
{
    const PlacementRange range = EditorGrid::GetPlacementRange(start, end);
    if (!_grid.IsInBlockLimit(start) || !_grid.IsInBlockLimit(end))
    {
        if (_ui != nullptr)
        {
            _ui->ShowPopupRangeLimit();
        }
        return false;
    }
    // Size counts steps between the corners, not cells, hence the + 1 on each axis: a size of (3,
    // 1) covers 4 * 2 = 8 cells. Widening before the arithmetic keeps a large drag from
    // overflowing int. The full rectangle is counted for each type, including cells whose block
    // would merely be replaced.
    const long long cells =
        (static_cast<long long>(range.Size.x) + 1) * (static_cast<long long>(range.Size.y) + 1);
    if (GetTotalBlockCount() + cells > GetLimitTileCount())
    {
        if (_ui != nullptr)
        {
            _ui->ShowPopupWarningLimit();
        }
        return false;
    }
    switch (type)
    {
    case TileType::Block:
        ConfirmTilePlacement(start, end);
        break;
    case TileType::Ramp:
        ConfirmRampPlacement(start, end);
        break;
    case TileType::Eave:
        ConfirmEavePlacement(start, end);
        break;
    case TileType::Wire:
        ConfirmWirePlacement(start, end);
        break;
    case TileType::Climb:
        ConfirmClimbPlacement(start, end);
        break;
    default:
        return false;
    }
    return true;
}

// Walks away from start in the signs given by direction, row by row, with size as inclusive step
// counts. Start (5, 5), direction (-1, 1) and size (2, 1) give (5, 5), (4, 5), (3, 5), then the
// same three columns at y = 6. A size of (0, 0) still yields the start cell.
std::vector<Platform::Vector2Int> UserLevelEditorController::GetCellsOnArea(Platform::Vector2Int start,
                                                                            Platform::Vector2Int direction,
                                                                            Platform::Vector2Int size) const
{
    std::vector<Cell> cells;
    cells.reserve(static_cast<std::size_t>(size.x + 1) * static_cast<std::size_t>(size.y + 1));
    for (int i = 0; i <= size.y; ++i)
    {
        for (int j = 0; j <= size.x; ++j)
        {
            cells.push_back({start.x + direction.x * j, start.y + direction.y * i});
        }
    }
    return cells;
}

// Returns the diagonal cells first and the filled cells second, because the two groups are placed
// with different tile shapes.
std::pair<std::vector<Platform::Vector2Int>, std::vector<Platform::Vector2Int>>
UserLevelEditorController::GetRampCellsOnArea(Platform::Vector2Int start, Platform::Vector2Int direction,
                                              Platform::Vector2Int size) const
{
    std::pair<std::vector<Cell>, std::vector<Cell>> cells;
    for (int i = 0; i <= size.y; ++i)
    {
        for (int j = 0; j <= size.x; ++j)
        {
            // Here j and i are steps from start, not coordinates. Picking the half by direction.y
            // keeps the fill on the lower-y side of the diagonal whichever way the drag runs. With
            // direction (1, 1) and size (2, 1) from (0, 0), the diagonal is (0, 0), (1, 1) and the
            // fill is (1, 0), (2, 0), (2, 1).
            const bool inShape = direction.y > 0 ? j >= i : i >= j;
            if (!inShape)
            {
                continue;
            }
            (i == j ? cells.first : cells.second)
                .push_back({start.x + direction.x * j, start.y + direction.y * i});
        }
    }
    return cells;
}

std::pair<std::vector<Platform::Vector2Int>, std::vector<Platform::Vector2Int>>
UserLevelEditorController::GetEaveCellsOnArea(Platform::Vector2Int start, Platform::Vector2Int direction,
                                              Platform::Vector2Int size) const
{
    std::pair<std::vector<Cell>, std::vector<Cell>> cells;
    for (int i = 0; i <= size.y; ++i)
    {
        for (int j = 0; j <= size.x; ++j)
        {
            // The opposite test to the ramp's, so the fill lies on the higher-y side of the
            // diagonal. With direction (1, 1) and size (2, 1) from (0, 0), the diagonal is again
            // (0, 0), (1, 1), but the fill is just (0, 1).
            const bool inShape = direction.y > 0 ? i >= j : j >= i;
            if (!inShape)
            {
                continue;
            }
            (i == j ? cells.first : cells.second)
                .push_back({start.x + direction.x * j, start.y + direction.y * i});
        }
    }
    return cells;
}

// Covers the placed rectangle plus a ring one cell wide, since a new block can change the pattern
// of blocks touching it, corners included. Size (1, 0) gives 4 * 3 = 12 cells. Cells without a
// block may be listed, because repainting skips them.
std::vector<Platform::Vector2Int> UserLevelEditorController::GetRepaintCells(Platform::Vector2Int start,
                                                                             Platform::Vector2Int direction,
                                                                             Platform::Vector2Int size) const
{
    std::vector<Cell> cells;
    for (int i = -1; i <= size.y + 1; ++i)
    {
        for (int j = -1; j <= size.x + 1; ++j)
        {
            cells.push_back({start.x + direction.x * j, start.y + direction.y * i});
        }
    }
    return cells;
}

// Finds the registered tiles that border the given cells but are not among them. This suits
// triangular shapes, where a ring around the rectangle would not follow the outline. A tile that
// borders several cells is listed once for each; repainting it again gives the same style.
std::vector<Platform::Vector2Int>
UserLevelEditorController::GetRepaintingTileCells(std::span<const Platform::Vector2Int> cells) const
{
    const CellSet own(cells.begin(), cells.end());
    std::vector<Cell> neighbours;
    for (Cell cell : cells)
    {
        for (std::int32_t bit : EditorGrid::NeighbourBits)
        {
            const Cell neighbour = EditorGrid::GetTargetGrid(bit, cell);
            if (!own.contains(neighbour) && _registries.Tiles.contains(neighbour))
            {
                neighbours.push_back(neighbour);
            }
        }
    }
    return neighbours;
}

// The added set must hold the whole placement, not just the cells passed here, so that ramps and
// eaves can place fill and diagonal in two calls and still match as one shape.
void UserLevelEditorController::InstantiateTilesByPatterns(TileBlockType type,
                                                           std::span<const Platform::Vector2Int> cells,
                                                           const CellSet& added)
{
    for (Cell cell : cells)
    {
        // Empties all three registries at this cell first, so that a tile never shares it with a
        // wire or climb.
        ClearBlockInfoOnCell(cell);
        const auto style = MatchTileStyle(type, cell, added);
        if (!style)
        {
            // A throw here stops the batch: cells handled earlier keep their new tiles, and this
            // one has already been cleared.
            NoStyle("tile", cell);
        }
        _registries.Tiles.insert_or_assign(cell, TileObjectInfo{*style, type});
    }
    UpdateBlockText();
}

void UserLevelEditorController::ConfirmTilePlacement(Platform::Vector2Int start, Platform::Vector2Int end)
{
    const PlacementRange range = EditorGrid::GetPlacementRange(start, end);
    const std::vector<Cell> cells = GetCellsOnArea(start, range.Direction, range.Size);
    const std::vector<Cell> around = GetRepaintCells(start, range.Direction, range.Size);
    const CellSet added(cells.begin(), cells.end());
    InstantiateTilesByPatterns(TileBlockType::Block, cells, added);
    // Must follow the insertion, because repainting reads occupancy from the registries alone.
    RepaintTargetCells(around);
    ClearInteractionInfosByTiles(TileType::Block, start, range.Size, range.Direction);
}

void UserLevelEditorController::ConfirmRampPlacement(Platform::Vector2Int start, Platform::Vector2Int end)
{
    const PlacementRange range = EditorGrid::GetPlacementRange(start, end);
    const auto [diagonal, filled] = GetRampCellsOnArea(start, range.Direction, range.Size);
    // Fill and diagonal are joined so that both calls below see the complete shape. Otherwise the
    // fill, placed first, would be styled as if the diagonal were empty.
    std::vector<Cell> placed = diagonal;
    placed.insert(placed.end(), filled.begin(), filled.end());
    const std::vector<Cell> neighbours = GetRepaintingTileCells(placed);
    const CellSet added(placed.begin(), placed.end());
    InstantiateTilesByPatterns(TileBlockType::Block, filled, added);
    // Equal signs mean the diagonal rises with x, as in a drag from (0, 0) to (3, 3) or the
    // reverse, and give RampLeft. A drag from (0, 3) to (3, 0) has opposite signs and gives
    // RampRight.
    InstantiateTilesByPatterns(range.Direction.x == range.Direction.y ? TileBlockType::RampLeft
                                                                      : TileBlockType::RampRight,
                               diagonal, added);
    RepaintTargetCells(neighbours);
    ClearInteractionInfosByTiles(TileType::Ramp, start, range.Size, range.Direction);
}

void UserLevelEditorController::ConfirmEavePlacement(Platform::Vector2Int start, Platform::Vector2Int end)
{
    const PlacementRange range = EditorGrid::GetPlacementRange(start, end);
    const auto [diagonal, filled] = GetEaveCellsOnArea(start, range.Direction, range.Size);
    std::vector<Cell> placed = diagonal;
    placed.insert(placed.end(), filled.begin(), filled.end());
    const std::vector<Cell> neighbours = GetRepaintingTileCells(placed);
    const CellSet added(placed.begin(), placed.end());
    InstantiateTilesByPatterns(TileBlockType::Block, filled, added);
    // The sides are swapped compared with ramps: equal signs give EaveRight, because the fill is
    // on the other side of the same diagonal.
    InstantiateTilesByPatterns(range.Direction.x == range.Direction.y ? TileBlockType::EaveRight
                                                                      : TileBlockType::EaveLeft,
                               diagonal, added);
    RepaintTargetCells(neighbours);
    ClearInteractionInfosByTiles(TileType::Eave, start, range.Size, range.Direction);
}

void UserLevelEditorController::ConfirmWirePlacement(Platform::Vector2Int start, Platform::Vector2Int end)
{
    PlacementRange range = EditorGrid::GetPlacementRange(start, end);
    // Flattens the drag to the row of its start cell, so (2, 5) to (6, 8) places x = 2 to 6 at y =
    // 5. It has to happen before both cell lists are built, so that the repaint ring fits the
    // single row.
    range.Size.y = 0;
    const std::vector<Cell> cells = GetCellsOnArea(start, range.Direction, range.Size);
    const std::vector<Cell> around = GetRepaintCells(start, range.Direction, range.Size);
    const CellSet added(cells.begin(), cells.end());
    for (Cell cell : cells)
    {
        ClearBlockInfoOnCell(cell);
        const auto style = MatchWireStyle(cell, added);
        if (!style)
        {
            NoStyle("wire", cell);
        }
        _registries.Wires.insert_or_assign(cell, WireObjectInfo{*style});
    }
    UpdateBlockText();
    RepaintTargetCells(around);
}

void UserLevelEditorController::ConfirmClimbPlacement(Platform::Vector2Int start, Platform::Vector2Int end)
{
    PlacementRange range = EditorGrid::GetPlacementRange(start, end);
    // Keeps only the column of the start cell. The horizontal part of the drag is not lost: its
    // sign still picks the side the climb faces in the next step.
    range.Size.x = 0;
    const ClimbDirection direction = range.Direction.x > 0 ? ClimbDirection::Right : ClimbDirection::Left;
    const std::vector<Cell> cells = GetCellsOnArea(start, range.Direction, range.Size);
    const std::vector<Cell> around = GetRepaintCells(start, range.Direction, range.Size);
    const CellSet added(cells.begin(), cells.end());
    for (Cell cell : cells)
    {
        ClearBlockInfoOnCell(cell);
        const auto style = MatchClimbStyle(direction, cell, added);
        if (!style)
        {
            NoStyle("climb", cell);
        }
        _registries.Climbs.insert_or_assign(cell, ClimbObjectInfo{*style, direction});
    }
    UpdateBlockText();
    RepaintTargetCells(around);
}

// Places a tile with a given style id instead of matching one, and repaints no neighbours, so the
// ids stay exactly as passed in. All checks run before the insertion, so a rejected call leaves
// the registry unchanged.
void UserLevelEditorController::InstantiateTileByID(std::int32_t id, Platform::Vector2Int grid,
                                                    TileBlockType type)
{
    CheckStyle(id, _theme->TileBrush.UserBrushStyles.size(), "tile", grid);
    if (!IsDefined(type) || type == TileBlockType::NONE)
    {
        throw std::out_of_range("tile shape " + std::to_string(static_cast<int>(type)) + " at " +
                                CellText(grid) + " is not a shape");
    }
    // Unlike the Confirm methods, which replace what they cover, placing by id treats an occupied
    // cell as bad input.
    if (_registries.HasBlock(grid))
    {
        throw std::invalid_argument("the cell " + CellText(grid) + " already holds a block");
    }
    _registries.Tiles.emplace(grid, TileObjectInfo{id, type});
    UpdateBlockText();
}

void UserLevelEditorController::InstantiateWireByID(std::int32_t id, Platform::Vector2Int grid)
{
    CheckStyle(id, _theme->WireBrush.UserBrushStyles.size(), "wire", grid);
    if (_registries.HasBlock(grid))
    {
        throw std::invalid_argument("the cell " + CellText(grid) + " already holds a block");
    }
    _registries.Wires.emplace(grid, WireObjectInfo{id});
    UpdateBlockText();
}

void UserLevelEditorController::InstantiateClimbByID(std::int32_t id, Platform::Vector2Int grid,
                                                     ClimbDirection direction)
{
    CheckStyle(id, _theme->ClimbBrush.UserBrushStyles.size(), "climb", grid);
    // An enum can hold values outside its enumerators, for example after a cast from a number, so
    // the side is checked explicitly.
    if (direction != ClimbDirection::Left && direction != ClimbDirection::Right)
    {
        throw std::out_of_range("climb side " + std::to_string(static_cast<int>(direction)) + " at " +
                                CellText(grid) + " is not a wall side");
    }
    if (_registries.HasBlock(grid))
    {
        throw std::invalid_argument("the cell " + CellText(grid) + " already holds a block");
    }
    _registries.Climbs.emplace(grid, ClimbObjectInfo{id, direction});
    UpdateBlockText();
}

// Recomputes the style of each block found on the given cells, keeping its shape or direction.
// Call it after blocks have been added or removed. Empty cells are skipped and repeated ones do no
// harm.
void UserLevelEditorController::RepaintTargetCells(std::span<const Platform::Vector2Int> cells)
{
    // Repainting changes styles only, never which cells are occupied, so the registries serve as the
    // occupation lists as they stand.
    const CellSet none;
    for (Cell cell : cells)
    {
        if (auto tile = _registries.Tiles.find(cell); tile != _registries.Tiles.end())
        {
            // With no matching style the block keeps its current ID; only a new placement treats a
            // missing match as an error.
            if (const auto style = MatchTileStyle(tile->second.TileType, cell, none))
            {
                tile->second.ID = *style;
            }
        }
        if (auto wire = _registries.Wires.find(cell); wire != _registries.Wires.end())
        {
            if (const auto style = MatchWireStyle(cell, none))
            {
                wire->second.ID = *style;
            }
        }
        if (auto climb = _registries.Climbs.find(cell); climb != _registries.Climbs.end())
        {
            if (const auto style = MatchClimbStyle(climb->second.Direction, cell, none))
            {
                climb->second.ID = *style;
            }
        }
    }
    UpdateBlockText();
}

void UserLevelEditorController::ClearBlockInfoOnCell(Platform::Vector2Int cell)
{
    // The erase counts are added rather than joined with ||, which would stop at the first hit and
    // leave the other registries untouched. The neighbours' styles are not refreshed here; that is
    // left to the callers.
    const bool removed =
        _registries.Tiles.erase(cell) + _registries.Wires.erase(cell) + _registries.Climbs.erase(cell) > 0;
    if (removed)
    {
        UpdateBlockText();
    }
}

// Here size is a number of cells, not steps as in the placement ranges. Size (3, 2) at (4, 4)
// clears x = 4 to 6 and y = 4 to 5. Repainting waits until the whole area is empty, so no
// neighbour is styled against a block about to go.
void UserLevelEditorController::ClearBlockInfoBySize(Platform::Vector2Int cell, Platform::Vector2Int size)
{
    for (int y = 0; y < size.y; ++y)
    {
        for (int x = 0; x < size.x; ++x)
        {
            ClearBlockInfoOnCell({cell.x + x, cell.y + y});
        }
    }
    // Converts to the step counts GetCellsOnArea expects while adding the one-cell ring: n cells
    // plus 2 for the ring, minus 1, is n + 1. Size (3, 2) at (4, 4) becomes steps (4, 3) from (3,
    // 3), reaching (7, 6).
    const std::vector<Cell> around =
        GetCellsOnArea({cell.x - 1, cell.y - 1}, {1, 1}, {size.x + 1, size.y + 1});
    RepaintTargetCells(around);
}

void UserLevelEditorController::ClearBlockInfoByInteraction(Platform::Vector2Int cell,
                                                            const InteractionLevelPlacement& placement)
{
    // Only interactions whose template is marked Remove clear the blocks beneath them; for the
    // others this is a no-op.
    if (placement.Template().TileType != InteractionTileType::Remove)
    {
        return;
    }
    ClearBlockInfoBySize(placement.GetStartPoint(cell), placement.GetSize());
}

void UserLevelEditorController::ClearAllBlocks()
{
    _registries.Tiles.clear();
    _registries.Wires.clear();
    _registries.Climbs.clear();
    UpdateBlockText();
}

// Tells whether a target rectangle reaches the placed shape's side of the diagonal. It does not
// check the outer bounds of the drag, so callers should pass only targets already found within
// that rectangle.
bool UserLevelEditorController::IsGridOnTilePlacementArea(TileType type, Platform::Vector2Int targetGrid,
                                                          Platform::Vector2Int targetSize,
                                                          Platform::Vector2Int start,
                                                          Platform::Vector2Int range,
                                                          Platform::Vector2Int direction)
{
    (void)range;
    const bool sameSign = direction.x == direction.y;
    // Turns a grid cell back into the (j, i) steps used by the shape builders. With start (5, 5)
    // and direction (-1, 1), the cell (3, 6) becomes (2, 1).
    const auto steps = [&](Cell cell) {
        return std::pair{(cell.x - start.x) * direction.x, (cell.y - start.y) * direction.y};
    };
    switch (type)
    {
    case TileType::Block:
        return true;
    case TileType::Ramp:
    {
        // One corner is enough: this is the target's cell lying deepest on the filled side, so if
        // it fails the test, all its other cells do too. With start (0, 0) and direction (1, 1), a
        // 2 by 1 target at (1, 2) probes (2, 2) and is hit, while a 1 by 1 target there probes (1,
        // 2) and is not.
        const Cell probe{sameSign ? targetGrid.x + targetSize.x - 1 : targetGrid.x, targetGrid.y};
        const auto [j, i] = steps(probe);
        return direction.y > 0 ? j >= i : i >= j;
    }
    case TileType::Eave:
    {
        // Eaves fill towards higher y, so the probe is taken from the target's top row, and the x
        // side is swapped compared with ramps.
        const Cell probe{sameSign ? targetGrid.x : targetGrid.x + targetSize.x - 1,
                         targetGrid.y + targetSize.y - 1};
        const auto [j, i] = steps(probe);
        return direction.y > 0 ? i >= j : j >= i;
    }
    default:
        return false;
    }
}

// Removes the interactions that the new tiles cover, sparing those marked Ignore and those with a
// rail connection. Here range holds step counts, as in PlacementRange.
void UserLevelEditorController::ClearInteractionInfosByTiles(TileType type, Platform::Vector2Int start,
                                                             Platform::Vector2Int range,
                                                             Platform::Vector2Int direction)
{
    // The search needs the lowest corner and a cell count, whichever way the drag ran. Start (5,
    // 5), direction (-1, 1) and range (2, 1) give corner (3, 5) and size (3, 2).
    const Cell corner{direction.x < 0 ? start.x - range.x : start.x,
                      direction.y < 0 ? start.y - range.y : start.y};
    const std::vector<Cell> found = TryGetInteractionsInfosOnArea(corner, {range.x + 1, range.y + 1});
    // Cells are collected first and cleared in a second loop, so that each lookup with at(), which
    // throws on a missing key, sees the registry as the search left it.
    std::vector<Cell> doomed;
    for (Cell cell : found)
    {
        // Bound by reference because the rail lookup below is keyed by the placement's address; a
        // copy would never be found there.
        const InteractionLevelPlacement& placement = *_registries.Interactions.at(cell).LevelPlacement;
        if (placement.Template().TileType == InteractionTileType::Ignore ||
            _registries.RailConnections.contains(&placement))
        {
            continue;
        }
        // The test uses the placement's own start point and size rather than the found cell, so an
        // interaction spanning several cells is judged by its whole footprint.
        if (IsGridOnTilePlacementArea(type, placement.GetStartPoint(placement.Grid()), placement.GetSize(),
                                      start, range, direction))
        {
            doomed.push_back(cell);
        }
    }
    for (Cell cell : doomed)
    {
        ClearInteractionInfoOnCell(cell, false);
    }
}

} // namespace Vantrel::Engine::UserLevelEditor
