// Links between level objects: laying rails as a chain, riders on rails, teleport pairs, the game-mode reset
// and the trigger tool.
#include "editor/UserLevelEditorController.h"

#include "editor/kinds/InteractionKindTemplates.h"
#include "editor/kinds/InteractionRailLevelSave.h"
#include "editor/links/RailLayout.h"

#include <array>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// Tells whether a rail may run from start to end. The end cell may be empty, or covered by a rail
// for which ContainsRailByEndPoint is false; another kind of object there blocks. The layout is
// built from the registries on each call, so rails just laid count.
bool UserLevelEditorController::IsRailPlacementOnGridAvailable(Platform::Vector2Int start,
                                                               Platform::Vector2Int end) const
{
    const RailLayout rails = RailLayout::Of(_registries);
    if (rails.ContainsRail(start) || !RailLayout::IsRailStep(start, end) || rails.IsRailOnLine(start, end))
    {
        return false;
    }
    const InteractionLevelPlacement* covering = _registries.FindInteractionCovering(end);
    return covering == nullptr ||
           (covering->Type() == InteractionType::Rail && !rails.ContainsRailByEndPoint(end));
}

// Gives the cell the next rail would start from and the directions still free of rails. Nothing is
// returned unless a drag is on in interaction mode with a rail kind chosen.
std::optional<RailChainCursor> UserLevelEditorController::ChainCursor() const
{
    const auto kindTemplate = InteractionKindTemplates::TemplateOf(_interactionType);
    if (!_isDragPlacementMode || _editorMode != UserLevelEditorMode::Interaction || !kindTemplate ||
        kindTemplate->DragType != InteractionDragType::Rail)
    {
        return std::nullopt;
    }
    const RailLayout rails = RailLayout::Of(_registries);
    if (rails.ContainsRail(_startGrid))
    {
        return std::nullopt;
    }
    RailChainCursor cursor{_startGrid, {}};
    for (const Platform::Vector2Int direction :
         {Platform::Vector2Int{2, 0}, Platform::Vector2Int{2, 2}, Platform::Vector2Int{0, 2},
          Platform::Vector2Int{-2, 2}, Platform::Vector2Int{-2, 0}, Platform::Vector2Int{-2, -2},
          Platform::Vector2Int{0, -2}, Platform::Vector2Int{2, -2}})
    {
        // Directions are tested as two-cell steps: from (4, 4) the step {2, -2} checks the line to
        // (6, 2). Only rails count here; map limits and other objects are left to ChainRail. With
        // no direction free, the cursor is still returned with an empty list.
        if (!rails.IsRailOnLine(_startGrid, _startGrid + direction))
        {
            cursor.FreeDirections.push_back(direction);
        }
    }
    return cursor;
}

// Lays one rail from _startGrid to the cell, then moves _startGrid to its end so the next call
// carries on. If both steps pass the checks, a start of (0, 0) with cells (2, 0) and (4, 0) gives
// rails anchored at (0, 0) and (2, 0). A refused step leaves _startGrid where it was.
void UserLevelEditorController::ChainRail(Platform::Vector2Int cell)
{
    _endGrid = cell;
    if (!IsRailPlacementOnGridAvailable(_startGrid, _endGrid))
    {
        return;
    }
    if (!_grid.CheckMapLimit(_startGrid) || !_grid.CheckMapLimit(_endGrid))
    {
        if (_ui != nullptr)
        {
            _ui->ShowPopupRangeLimit();
        }
        return;
    }
    // Counts the rail about to be laid: with a limit of 100, the 100th object is allowed and the
    // 101st refused.
    if (static_cast<std::int32_t>(_registries.Interactions.size()) + 1 > GetLimitInteractionCount())
    {
        if (_ui != nullptr)
        {
            _ui->ShowPopupWarningLimit();
        }
        _isDragPlacementMode = false; // no further rail until the next press
        return;
    }
    // CreateInteractionPlacement throws on an occupied anchor, so such a step is dropped here
    // first.
    if (_registries.Interactions.contains(_startGrid))
    {
        return;
    }
    InteractionLevelPlacement* rail = CreateInteractionPlacement(InteractionType::Rail, _startGrid);
    InteractionRailLevelSave record;
    record.Grid = _startGrid;
    record.TargetGrid = _endGrid;
    SetPlacementData(*rail, record);
    _history.NoteUnrecordedEdit(); // rails laid by a drag write no undo record
    _startGrid = _endGrid;
}

// Creates an object on the given centre and links it to a rail centred there, if one exists. The
// kind needs a preview record.
void UserLevelEditorController::PlaceRailRider(Platform::Vector2Int centre)
{
    _startGrid = centre;
    // Made before the registries change and held until the method returns, so it spans the
    // creation, the data and the link.
    const EditRecording recording =
        RecordInteractionPlacement(*PreviewRecord(_interactionType), centre, centre, {1, 1});
    InteractionLevelPlacement* rider = CreateInteractionPlacement(_interactionType, centre);
    if (rider == nullptr)
    {
        return;
    }
    AnyLevelSave record = *PreviewRecord(_interactionType);
    std::visit([&](auto& r) { r.Grid = centre; }, record);
    SetPlacementData(*rider, record);
    AttachToRailCentredOn(centre, *rider);
}

// Links the rider to the first rail whose centre is exactly this cell, in Normal mode. Finding
// none is no error, unlike SetRailConnection, which accepts a cell anywhere in the rail's box and
// throws without a rail.
void UserLevelEditorController::AttachToRailCentredOn(Platform::Vector2Int centre,
                                                      const InteractionLevelPlacement& rider)
{
    if (rider.Type() == InteractionType::PathBlocker || rider.Type() == InteractionType::Rail)
    {
        return; // a path blocker never rides, nor does a rail
    }
    for (const auto& [cell, info] : _registries.Interactions)
    {
        if (info.Type != InteractionType::Rail)
        {
            continue;
        }
        const AnyLevelSave data = info.LevelPlacement->GetData();
        const auto& rail = std::get<InteractionRailLevelSave>(data);
        if (RailSegment{rail.Grid, rail.TargetGrid}.Centre() == centre)
        {
            _registries.RailConnections.insert_or_assign(
                &rider, RailConnectionInfo{info.LevelPlacement.get(), RailObjectMode::Normal});
            return;
        }
    }
}

// Places two teleport areas along x and links them. Range and limit are tested before anything
// changes, and the limit test counts both areas at once.
void UserLevelEditorController::CreateConnectionTeleport(Platform::Vector2Int cell)
{
    const auto kindTemplate = InteractionKindTemplates::TemplateOf(InteractionType::TeleportArea);
    const Platform::Vector2Int size = kindTemplate->Size;
    // If the template were 2 wide and TeleportSpace 1, the gap would be 3: a first area at x 5
    // puts the second at x 8, and the range test reaches x 10.
    const int gap = size.x + TeleportSpace;
    if (!_grid.CheckMapLimit(cell) || !_grid.CheckMapLimit({cell.x + size.x + gap, cell.y}) ||
        !_grid.CheckMapLimit({cell.x, cell.y + size.y}))
    {
        if (_ui != nullptr)
        {
            _ui->ShowPopupRangeLimit();
        }
        return;
    }
    if (static_cast<std::int32_t>(_registries.Interactions.size()) + 2 > GetLimitInteractionCount())
    {
        if (_ui != nullptr)
        {
            _ui->ShowPopupWarningLimit();
        }
        return;
    }
    const Platform::Vector2Int second{cell.x + gap, cell.y};
    if (_registries.FindInteractionCovering(second) != nullptr)
    {
        // False keeps a rail in place, so the loop below checks again whether the anchor is still
        // taken.
        ClearInteractionInfoOnCell(second, false);
    }
    std::array<InteractionLevelPlacement*, 2> areas{};
    for (std::size_t i = 0; i < areas.size(); ++i)
    {
        const Platform::Vector2Int at = i == 0 ? cell : second;
        if (_registries.Interactions.contains(at))
        {
            return; // a permanent object keeps its anchor
        }
        AnyLevelSave record = *PreviewRecord(InteractionType::TeleportArea);
        std::visit([&](auto& r) { r.Grid = at; }, record);
        areas[i] = CreateInteractionPlacement(InteractionType::TeleportArea, at);
        SetPlacementData(*areas[i], record);
        // The list can include the area just created, hence the test against its own anchor.
        // Objects riding a rail are spared, because RailConnections is keyed by rider.
        for (const Platform::Vector2Int other :
             TryGetInteractionsInfosOnArea(areas[i]->GetStartPoint(at), areas[i]->GetSize()))
        {
            if (other != at && !_registries.RailConnections.contains(
                                   _registries.Interactions.at(other).LevelPlacement.get()))
            {
                ClearInteractionInfoOnCell(other, false);
            }
        }
        ClearBlockInfoByInteraction(at, *areas[i]);
    }
    SetTeleportAreaConnection(*areas[0], *areas[1]);
}

// Leaves only the permanent spawn point, then gives it the SubPoints of the current game mode,
// even when nothing was removed.
void UserLevelEditorController::ClearSpawnPointsAndCheckPoints()
{
    const InteractionLevelPlacement* permanent = SpawnPoint();
    std::vector<Platform::Vector2Int> anchors;
    for (const auto& [cell, info] : _registries.Interactions)
    {
        if ((info.Type == InteractionType::SpawnPoint && info.LevelPlacement.get() != permanent) ||
            info.Type == InteractionType::CheckPoint)
        {
            anchors.push_back(cell);
        }
    }
    for (const Platform::Vector2Int anchor : anchors)
    {
        // The permanent spawn point is first in registry order, so removing the others does not
        // change which one SpawnPoint picks.
        ClearInteractionInfoOnCell(anchor, false);
    }
    if (InteractionLevelPlacement* spawn = SpawnPoint())
    {
        spawn->SetSubPoints(_settings.ModeSubPoints[static_cast<std::size_t>(_gameMode)]);
    }
    if (!anchors.empty())
    {
        _history.NoteUnrecordedEdit();
    }
}

// Centres of the check points in creation order; with no check points the list is empty.
std::vector<Platform::Vector3> UserLevelEditorController::CheckPointLine() const
{
    std::vector<Platform::Vector3> points;
    points.reserve(_registries.CheckPoints.size());
    for (const InteractionLevelPlacement* checkPoint : _registries.CheckPoints)
    {
        points.push_back(_grid.GetCellCenter(checkPoint->Grid()));
    }
    return points;
}

// Re-anchors the rider on the rail's present centre. The rider must already have a link, as at()
// throws otherwise, and its riding mode is carried over.
void UserLevelEditorController::MoveRiderWithRail(InteractionLevelPlacement& rider,
                                                  const InteractionLevelPlacement& rail)
{
    const AnyLevelSave railData = rail.GetData();
    const auto& railRecord = std::get<InteractionRailLevelSave>(railData);
    const Platform::Vector2Int centre = RailSegment{railRecord.Grid, railRecord.TargetGrid}.Centre();
    const Platform::Vector2Int from = rider.Grid();
    const RailObjectMode mode = _registries.RailConnections.at(&rider).RailMode;
    if (from == centre)
    {
        return;
    }
    if (auto other = _registries.Interactions.find(centre);
        other != _registries.Interactions.end() && other->second.LevelPlacement.get() != &rider)
    {
        ClearInteractionInfoOnCell(centre, false); // what stood on the new centre goes
        if (_registries.Interactions.contains(centre))
        {
            _registries.RailConnections.erase(&rider); // a permanent object keeps it: the rider stays behind
            return;
        }
    }
    // Changing the key through the extracted node keeps the same placement object, so pointers to
    // it stay valid. The target cell is free by now; on a taken one the insert would fail and the
    // rider would be destroyed with the node.
    auto node = _registries.Interactions.extract(from);
    node.key() = centre;
    _registries.Interactions.insert(std::move(node));
    AnyLevelSave record = rider.GetData();
    std::visit([&](auto& r) { r.Grid = centre; }, record);
    SetPlacementData(rider, record);
    _registries.RailConnections.insert_or_assign(&rider, RailConnectionInfo{&rail, mode});
}

// Swaps the riding direction of a linked object. For an object without a link nothing changes, and
// no edit is noted.
void UserLevelEditorController::FlipRailObjectMode(const InteractionLevelPlacement& rider)
{
    const auto found = _registries.RailConnections.find(&rider);
    if (found == _registries.RailConnections.end())
    {
        return;
    }
    found->second.RailMode =
        found->second.RailMode == RailObjectMode::Normal ? RailObjectMode::Reversed : RailObjectMode::Normal;
    _history.NoteUnrecordedEdit();
}

namespace
{

// The selection's pending values when it is a windmill.
std::optional<WindmillLevelSave> PendingWindmill(const InteractionLevelPlacement* selected,
                                                 const AnyLevelSave* preview)
{
    if (selected == nullptr || selected->Type() != InteractionType::Windmill || preview == nullptr)
    {
        return std::nullopt;
    }
    // A copy, so callers have to store their changes with SetPreviewRecord.
    return std::get<WindmillLevelSave>(*preview);
}

} // namespace

// Ties the selected windmill to the trigger area under the press. Only the preview record is
// changed here, not the placement. The first area that holds the cell ends the search, even when
// no windmill is selected.
void UserLevelEditorController::HandleTriggerEditorControl(UserEditorInputMode mode,
                                                           Platform::Vector3 position)
{
    if (mode != UserEditorInputMode::TouchOn)
    {
        return;
    }
    const Platform::Vector2Int cell = GetGridOnScreenPosition(position);
    for (const auto& [anchor, area] : _registries.TriggerAreas)
    {
        const AnyLevelSave data = area->GetData();
        const auto& trigger = std::get<TriggerAreaLevelSave>(data);
        // The far edges are excluded: an area anchored at x 3 with width 2 holds x 3 and 4, not 5.
        const bool inside = anchor.x <= cell.x && cell.x < anchor.x + trigger.Width && anchor.y <= cell.y &&
                            cell.y < anchor.y + trigger.Height;
        if (!inside)
        {
            continue;
        }
        if (auto windmill = PendingWindmill(_selected, PreviewRecord(InteractionType::Windmill)))
        {
            windmill->IsTriggerAction = true;
            windmill->TriggerID = trigger.TriggerID;
            SetPreviewRecord(*windmill);
        }
        return;
    }
}

// Undoes the tie in the preview record. With the action flag off, TriggerMarker returns early, so
// the zero is not looked up as an ID.
void UserLevelEditorController::ClearSelectedReceiverTrigger()
{
    if (auto windmill = PendingWindmill(_selected, PreviewRecord(InteractionType::Windmill)))
    {
        windmill->IsTriggerAction = false;
        windmill->TriggerID = 0;
        SetPreviewRecord(*windmill);
    }
}

// Anchor of the first area whose ID matches the selected windmill's pending one. Empty when the
// windmill has no trigger action, or when no area carries that ID.
std::optional<Platform::Vector2Int> UserLevelEditorController::TriggerMarker() const
{
    const auto windmill = PendingWindmill(_selected, PreviewRecord(InteractionType::Windmill));
    if (!windmill || !windmill->IsTriggerAction)
    {
        return std::nullopt;
    }
    for (const auto& [anchor, area] : _registries.TriggerAreas)
    {
        const AnyLevelSave data = area->GetData();
        if (std::get<TriggerAreaLevelSave>(data).TriggerID == windmill->TriggerID)
        {
            return anchor;
        }
    }
    return std::nullopt;
}

} // namespace Vantrel::Engine::UserLevelEditor
