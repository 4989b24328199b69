// The editing frame: pointer input to the camera and the tools, and the tile, eraser and object tools.
#include "editor/UserLevelEditorController.h"

#include "editor/kinds/InteractionKindTemplates.h"
#include "editor/links/RailLayout.h"
#include "platform/engine/Engine.h"
#include "platform/render/ShapeList.h"

#include <algorithm>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

using Cell = Platform::Vector2Int;

// The lower-left cell of a drag of `range` steps of `size` from `start`.
Cell FirstCell(Cell start, const PlacementRange& range, Cell size)
{
    // A drag to the left or down has its lower-left cell at the far end. From (5, 2) with 3 steps
    // left and 1 up of size (2, 2), x becomes 5 - 3 * 2 = -1 and y stays 2.
    return {range.Direction.x < 0 ? start.x - range.Size.x * size.x : start.x,
            range.Direction.y < 0 ? start.y - range.Size.y * size.y : start.y};
}

// The kinds that snap onto a rail they are placed on.
bool IsRailRidingKind(InteractionType type)
{
    return type == InteractionType::MovingPlatform || type == InteractionType::ConveyorBelt ||
           type == InteractionType::JumpSpring || type == InteractionType::OneWayPlatform;
}

} // namespace

// Runs one frame of editing in a fixed order: camera zoom first, then a cancelled gesture, then
// the dispatches. Outside Editor mode it returns before the pointer input is processed at all.
void UserLevelEditorController::Update(float deltaTime, const PointerFrame& frame)
{
    if (_playMode != UserEditorPlayMode::Editor)
    {
        return;
    }
    // Kept for the tools called below, which get no delta time of their own; the decoration tool
    // counts its long press down with it.
    _frameTime = deltaTime;
    _camera.StepZoomBlend(deltaTime);
    DrawMapLimitRange();
    const std::vector<PointerDispatch>& dispatches = _pointerInput.Process(frame, deltaTime);
    // Has to precede the dispatch loop: with _isDragging already false, a TouchOff in the same
    // frame makes TrackCellDrag return false and nothing is placed.
    if (_pointerInput.GestureCancelledThisFrame())
    {
        // Two fingers cancel a drag without placing anything.
        _gridHelperVisible = false;
        _isDragging = false;
        _isDragPlacementMode = false;
    }
    for (const PointerDispatch& dispatch : dispatches)
    {
        if (dispatch.To == PointerDispatch::Target::Camera)
        {
            HandleCameraControl(dispatch.Mode, dispatch.Position);
        }
        else
        {
            HandleInputControl(dispatch.Mode, dispatch.Position);
            // A lifted finger leaves no pointer hovering over the grid, so the helper is hidden. A
            // release in a frame without touches leaves it visible.
            if (dispatch.Mode == UserEditorInputMode::TouchOff && !frame.Touches.empty())
            {
                _gridHelperVisible = false;
            }
        }
    }
}

// The limit counts cells to either side of the origin, so the box is twice as large: a limit of
// (50, 30) is drawn 100 wide and 60 high. Without a current engine nothing is drawn.
void UserLevelEditorController::DrawMapLimitRange() const
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr)
    {
        return;
    }
    const Platform::Vector2Int limit = _grid.MapLimit();
    Platform::ShapeList::Of(*engine).DrawWireBox(
        {0.0f, 0.0f, 0.0f}, {2.0f * static_cast<float>(limit.x), 2.0f * static_cast<float>(limit.y), 0.0f},
        Platform::Quaternion::Identity(), _settings.LimitDrawColor, _settings.LimitDrawLength);
}

void UserLevelEditorController::HandleCameraControl(UserEditorInputMode mode, Platform::Vector3 position)
{
    if (_ui != nullptr && _ui->IsPointerOverHud(position))
    {
        return;
    }
    switch (mode)
    {
    case UserEditorInputMode::MoveStart:
        _prevPos = position;
        _isCameraDragging = true;
        break;
    case UserEditorInputMode::MoveEnd:
        _isCameraDragging = false;
        break;
    case UserEditorInputMode::OnMove:
        // Movement counts only after a MoveStart has set _prevPos; otherwise the first step would
        // be measured from an old position and the view would jump.
        if (_isCameraDragging)
        {
            const float speed = _camera.MoveSpeed();
            // Previous minus current moves the pivot against the pointer, so the level seems to
            // follow the finger. From x 100 to 110 at speed 0.5 the pivot moves by -5.
            _camera.MovePivot({(_prevPos.x - position.x) * speed, (_prevPos.y - position.y) * speed, 0.0f});
            _prevPos = position;
        }
        break;
    default:
        break;
    }
}

// Sends the event to the one tool that is active. A pointer over the HUD is dropped before that,
// so pressing a button does not also edit the level behind it.
void UserLevelEditorController::HandleInputControl(UserEditorInputMode mode, Platform::Vector3 position)
{
    if (_ui != nullptr && _ui->IsPointerOverHud(position))
    {
        return;
    }
    if (mode == UserEditorInputMode::TouchOn)
    {
        _gridHelperVisible = true;
    }
    switch (_editorMode)
    {
    case UserLevelEditorMode::Tile:
        HandleTileControl(mode, position);
        break;
    case UserLevelEditorMode::Eraser:
        HandleEraserControl(mode, position);
        break;
    case UserLevelEditorMode::Interaction:
        HandleInteractionControl(mode, position);
        break;
    case UserLevelEditorMode::Select:
        HandleSelectControl(mode, position);
        break;
    case UserLevelEditorMode::Path:
        HandlePathEditorControl(mode, position);
        break;
    case UserLevelEditorMode::Decoration:
        HandleDecorationControl(mode, position);
        break;
    case UserLevelEditorMode::Trigger:
        HandleTriggerEditorControl(mode, position);
        break;
    default:
        break;
    }
}

// With a size the result is the start cell of a footprint of that size placed around the point;
// this can differ from the cell under the pointer.
Platform::Vector2Int UserLevelEditorController::GetGridOnScreenPosition(Platform::Vector3 screen,
                                                                        Platform::Vector2Int size) const
{
    return _grid.GetGridOnWorldPosition(_camera.ScreenToWorld(screen), size);
}

// The press, drag and release cycle shared by the tile tool and the eraser. It returns true only
// on the release of a drag that began with a TouchOn and was not cancelled, and the caller then
// acts on _startGrid and _endGrid.
bool UserLevelEditorController::TrackCellDrag(UserEditorInputMode mode, Platform::Vector2Int cell)
{
    switch (mode)
    {
    case UserEditorInputMode::TouchOn:
        // The end cell starts at the start cell too, so a tap acts on the tapped cell and not on the
        // rectangle of the gesture before.
        _startGrid = cell;
        _endGrid = cell;
        _isDragging = true;
        return false;
    case UserEditorInputMode::OnDrag:
        // After a refused or cancelled press the later drag events leave both cells alone.
        if (_isDragging)
        {
            _endGrid = cell;
        }
        return false;
    case UserEditorInputMode::TouchOff:
    {
        // The release does not set the end cell; the one from the last OnDrag counts, or the
        // pressed cell for a tap.
        const bool released = _isDragging;
        _isDragging = false;
        return released;
    }
    default:
        return false;
    }
}

void UserLevelEditorController::HandleTileControl(UserEditorInputMode mode, Platform::Vector3 position)
{
    const Cell cell = GetGridOnScreenPosition(position);
    // Returning before TrackCellDrag leaves _isDragging unset, so the rest of this gesture places
    // no blocks either.
    if (mode == UserEditorInputMode::TouchOn && _registries.FindInteractionCovering(cell) != nullptr)
    {
        return; // a press on an object belongs to the object tools
    }
    if (TrackCellDrag(mode, cell))
    {
        const EditRecording recording = RecordBlockPlacement(_tileType, _startGrid, _endGrid);
        ConfirmBlockPlacement(_tileType, _startGrid, _endGrid);
    }
}

// Unlike the tile tool, this one accepts a press on an object, since objects are among the things
// it removes.
void UserLevelEditorController::HandleEraserControl(UserEditorInputMode mode, Platform::Vector3 position)
{
    if (mode == UserEditorInputMode::TouchOn)
    {
        _prevPos = position;
    }
    if (TrackCellDrag(mode, GetGridOnScreenPosition(position)))
    {
        const EditRecording recording = RecordEraseArea(_startGrid, _endGrid);
        ConfirmEraser(_startGrid, _endGrid);
    }
}

// The range counts steps, so the cells are one more per axis. A drag from (5, 2) to (3, 4) has 2
// steps each way, starts at (3, 2) and clears 3 by 3 cells. Rails go too, because the flag for
// them is true here, while placements pass false.
void UserLevelEditorController::ConfirmEraser(Platform::Vector2Int start, Platform::Vector2Int end)
{
    const PlacementRange range = EditorGrid::GetPlacementRange(start, end);
    const Cell first = FirstCell(start, range, {1, 1});
    const Cell size{range.Size.x + 1, range.Size.y + 1};
    ClearBlockInfoBySize(first, size);
    ClearInteractionInfosBySize(first, size, true);
    ClearDecorationBySize(first, size);
}

// A press on an object goes to the shared select and move handling. A press elsewhere places a
// Single kind at once, but for the other kinds it only starts a drag, which OnDrag and TouchOff
// carry on.
void UserLevelEditorController::HandleInteractionControl(UserEditorInputMode mode, Platform::Vector3 position)
{
    const Cell cell = GetGridOnScreenPosition(position);
    const auto kindTemplate = InteractionKindTemplates::TemplateOf(_interactionType);
    if (!kindTemplate)
    {
        return;
    }
    const Cell size = kindTemplate->Size;
    switch (mode)
    {
    case UserEditorInputMode::TouchOn:
    {
        _ghostCell.reset();
        if (_selected != nullptr || _pendingPlacement)
        {
            UnselectInteraction();
        }
        if (_registries.FindInteractionCovering(cell) != nullptr)
        {
            HandleInteractionTouchOn(cell, position); // a long press selects it, a drag moves it
            return;
        }
        // Range and object count are checked before anything is cleared, so a refused press leaves
        // the level as it was.
        _startGrid = GetGridOnScreenPosition(position, size);
        if (!_grid.CheckMapLimit(_startGrid) || !_grid.CheckMapLimit(_startGrid + size))
        {
            if (_ui != nullptr)
            {
                _ui->ShowPopupRangeLimit();
            }
            return;
        }
        if (static_cast<std::int32_t>(_registries.Interactions.size()) >= GetLimitInteractionCount())
        {
            if (_ui != nullptr)
            {
                _ui->ShowPopupWarningLimit();
            }
            return;
        }
        // A rail pressed onto a rail's centre is left out here, because a rail does not ride
        // another one; it goes on to start a drag.
        if (kindTemplate->DragType != InteractionDragType::Rail &&
            RailLayout::Of(_registries).IsRailOnGrid(cell))
        {
            PlaceRailRider(cell); // a rail's centre takes the object as its rider
            return;
        }
        if (kindTemplate->DragType != InteractionDragType::Single)
        {
            _isDragPlacementMode = true;
            _endGrid = cell;
            return;
        }
        // Spawn points, goal areas and rails are not replaced by a placement, so the press ends
        // here without a popup.
        if (IsPermanentObjectOverlapped(_startGrid, size))
        {
            return;
        }
        std::optional<Cell> railCentre;
        if (IsRailRidingKind(_interactionType))
        {
            // Built only to ask for the size the previewed object would have; it is not added to
            // the registry.
            const InteractionLevelPlacement shape(*kindTemplate, *PreviewRecord(_interactionType));
            railCentre = RailLayout::Of(_registries).RailCentreOnLine(cell, shape.GetSize());
            if (railCentre)
            {
                _startGrid = *railCentre; // it lands on the rail's centre
            }
        }
        // Comes after the snap to the rail, so the record names the final anchor, and before the
        // first clearing, so that what is removed belongs to the same edit.
        const EditRecording recording =
            RecordInteractionPlacement(*PreviewRecord(_interactionType), _startGrid, _startGrid, size);
        ClearInteractionInfoOnCell(_startGrid, false);
        if (_registries.Interactions.contains(_startGrid))
        {
            return; // one object per anchor: what stays there keeps it
        }
        if (_interactionType == InteractionType::TeleportArea)
        {
            CreateConnectionTeleport(_startGrid); // a linked pair, one record
            return;
        }
        InteractionLevelPlacement* placement = CreateInteractionPlacement(_interactionType, _startGrid);
        // The preview is copied before its Grid is set, so the next placement starts from the same
        // preview.
        AnyLevelSave record = *PreviewRecord(_interactionType);
        std::visit([&](auto& r) { r.Grid = _startGrid; }, record);
        SetPlacementData(*placement, record);
        // The objects under the new one's footprint go, the new one itself stays.
        const Cell from = placement->GetStartPoint(_startGrid);
        // The area is taken from the placement itself, since its start point need not be the
        // anchor. Objects that ride a rail are skipped and stay attached.
        for (const Cell other : TryGetInteractionsInfosOnArea(from, placement->GetSize()))
        {
            if (other != _startGrid && !_registries.RailConnections.contains(
                                           _registries.Interactions.at(other).LevelPlacement.get()))
            {
                ClearInteractionInfoOnCell(other, false);
            }
        }
        ClearBlockInfoByInteraction(_startGrid, *placement);
        // The link is made last, when the placement exists and has its data.
        if (railCentre)
        {
            AttachToRailCentredOn(*railCentre, *placement);
        }
        break;
    }
    case UserEditorInputMode::OnDrag:
        // Hover (the object under the pointer is the cursor's), a press held or dragged on an object.
        HandleInteractionDrag(cell, position);
        if (_isDragPlacementMode && kindTemplate->DragType == InteractionDragType::Rail)
        {
            // Drag events repeat while the pointer stays in one cell; the comparison lets the
            // chain grow only when another cell is reached.
            if (cell != _endGrid)
            {
                ChainRail(cell);
            }
        }
        else if (_isDragPlacementMode)
        {
            _endGrid = cell;
        }
        // The ghost is cleared on each call and set again only when no placement, hold or move is
        // under way and no object is under the pointer, so it cannot linger after the state
        // changes.
        _ghostCell.reset();
        if (!_isDragPlacementMode && !_isGestureCaptureOn && !_isReplacementMode &&
            _cursorPlacement == nullptr)
        {
            _ghostCell = GetGridOnScreenPosition(position, size);
        }
        break;
    case UserEditorInputMode::TouchOff:
        HandleInteractionTouchOff(cell);
        // Multiple and Area kinds are created only now, from the whole drag, and make one record
        // each. A rail has nothing left to do here, as it was chained during the drag.
        if (_isDragPlacementMode)
        {
            _isDragPlacementMode = false;
            if (kindTemplate->DragType == InteractionDragType::Multiple)
            {
                const EditRecording recording =
                    RecordInteractionPlacement(*PreviewRecord(_interactionType), _startGrid, _endGrid, size);
                CreateInteractionPlacements(_interactionType, _startGrid, _endGrid, size);
            }
            else if (kindTemplate->DragType == InteractionDragType::Area)
            {
                const EditRecording recording =
                    RecordInteractionPlacement(*PreviewRecord(_interactionType), _startGrid, _endGrid, size);
                CreateAreaInteraction(_interactionType, _startGrid, _endGrid);
            }
        }
        break;
    default:
        break;
    }
}

// Fills the dragged rectangle with objects side by side, all or nothing: the checks come before
// the first change and each one returns false. With size (2, 1) and 2 steps to the right there are
// 3 objects over 6 by 1 cells, anchored at x, x + 2 and x + 4.
bool UserLevelEditorController::CreateInteractionPlacements(InteractionType type, Platform::Vector2Int a,
                                                            Platform::Vector2Int b, Platform::Vector2Int size)
{
    const auto kindTemplate = InteractionKindTemplates::TemplateOf(type);
    if (!kindTemplate)
    {
        return false;
    }
    const PlacementRange range = EditorGrid::GetPlacementRange(a, b, size);
    const Cell first = FirstCell(a, range, size);
    const Cell area{(range.Size.x + 1) * size.x, (range.Size.y + 1) * size.y};
    const Cell end = first + area;
    // The corners are drawn in by one cell before the test, the far one only where it is positive:
    // an end of 10 is tested as 9, while 0 and -3 stay as they are.
    if (!_grid.CheckMapLimit({first.x + 1, first.y + 1}) ||
        !_grid.CheckMapLimit({end.x - (end.x > 0 ? 1 : 0), end.y - (end.y > 0 ? 1 : 0)}))
    {
        if (_ui != nullptr)
        {
            _ui->ShowPopupRangeLimit();
        }
        return false;
    }
    // Widened before the multiplication, so a very large drag cannot overflow int and slip under
    // the limit.
    const long long count =
        (static_cast<long long>(range.Size.x) + 1) * (static_cast<long long>(range.Size.y) + 1);
    // The whole row has to fit. Objects that the row would replace still count, since nothing has
    // been cleared yet.
    if (static_cast<long long>(_registries.Interactions.size()) + count > GetLimitInteractionCount())
    {
        if (_ui != nullptr)
        {
            _ui->ShowPopupWarningLimit();
        }
        return false;
    }
    if (IsPermanentObjectOverlapped(first, area))
    {
        return false;
    }
    ClearInteractionInfosBySize(first, area, false);
    // Kinds with another tile type leave the blocks under them in place.
    if (kindTemplate->TileType == InteractionTileType::Remove)
    {
        ClearBlockInfoBySize(first, area);
    }
    for (int i = 0; i <= range.Size.x; ++i)
    {
        for (int j = 0; j <= range.Size.y; ++j)
        {
            const Cell cell{first.x + i * size.x, first.y + j * size.y};
            if (_registries.Interactions.contains(cell))
            {
                continue; // a rider kept on its rail
            }
            InteractionLevelPlacement* placement = CreateInteractionPlacement(type, cell);
            AnyLevelSave record = *PreviewRecord(type);
            std::visit([&](auto& r) { r.Grid = cell; }, record);
            SetPlacementData(*placement, record);
        }
    }
    return true;
}

// Makes one object stretched over the dragged rectangle, where CreateInteractionPlacements makes
// many of fixed size. It returns false when nothing was created.
bool UserLevelEditorController::CreateAreaInteraction(InteractionType type, Platform::Vector2Int start,
                                                      Platform::Vector2Int end)
{
    const auto kindTemplate = InteractionKindTemplates::TemplateOf(type);
    if (!kindTemplate)
    {
        return false;
    }
    const PlacementRange range = EditorGrid::GetPlacementRange(start, end);
    // Takes the smaller coordinate on each axis. A drag from (6, 1) to (2, 4) gives lower (2, 1),
    // steps (4, 3) and an area of 5 by 4 cells.
    const Cell lower{range.Direction.x < 0 ? end.x : start.x, range.Direction.y < 0 ? end.y : start.y};
    if (!_grid.CheckMapLimit(lower) || !_grid.CheckMapLimit(lower + range.Size))
    {
        if (_ui != nullptr)
        {
            _ui->ShowPopupRangeLimit();
        }
        return false;
    }
    if (static_cast<long long>(_registries.Interactions.size()) + 1 > GetLimitInteractionCount())
    {
        if (_ui != nullptr)
        {
            _ui->ShowPopupWarningLimit();
        }
        return false;
    }
    const Cell area{range.Size.x + 1, range.Size.y + 1};
    ClearInteractionInfosBySize(lower, area, false);
    if (kindTemplate->TileType == InteractionTileType::Remove)
    {
        ClearBlockInfoBySize(lower, area);
    }
    if (_registries.Interactions.contains(lower))
    {
        return false; // a permanent object or a rider holds the anchor
    }
    InteractionLevelPlacement* placement = CreateInteractionPlacement(type, lower);
    AnyLevelSave record = *PreviewRecord(type);
    std::visit(
        [&](auto& r)
        {
            r.Grid = lower;
            // The visitor is compiled for each record type, so the check has to be made at compile
            // time: types without these fields would not build otherwise. They receive just the
            // anchor.
            if constexpr (requires {
                              r.Width;
                              r.Height;
                          })
            {
                r.Width = area.x;
                r.Height = area.y;
            }
            if constexpr (requires {
                              r.TriggerWidth;
                              r.TriggerHeight;
                          })
            {
                r.TriggerWidth = area.x;
                r.TriggerHeight = area.y;
            }
        },
        record);
    SetPlacementData(*placement, record);
    return true;
}

// Removes the objects found on the area, but an object riding a rail is spared unless its anchor
// is the given cell itself. Callers therefore have to expect occupied cells afterwards.
void UserLevelEditorController::ClearInteractionInfosBySize(Platform::Vector2Int cell,
                                                            Platform::Vector2Int size, bool removeRails)
{
    for (const Cell anchor : TryGetInteractionsInfosOnArea(cell, size))
    {
        // The anchors were collected before the loop and clearing one object can take others with
        // it, so each is looked up again.
        auto found = _registries.Interactions.find(anchor);
        if (found == _registries.Interactions.end())
        {
            continue; // gone with its rail
        }
        if (anchor != cell && _registries.RailConnections.contains(found->second.LevelPlacement.get()))
        {
            continue;
        }
        ClearInteractionInfoOnCell(anchor, removeRails);
    }
}

// Removes a decoration whole as soon as one cell overlaps. Touching edges do not count: against a
// 2 by 2 area at (2, 0), a 2 by 2 decoration at (0, 0) stays and one at (1, 1) goes.
void UserLevelEditorController::ClearDecorationBySize(Platform::Vector2Int cell, Platform::Vector2Int size)
{
    std::erase_if(_registries.Decorations,
                  [&](const auto& entry)
                  {
                      const DecorationInfo& d = entry.second;
                      return cell.x < d.StartGrid.x + d.Size.x && d.StartGrid.x < cell.x + size.x &&
                             cell.y < d.StartGrid.y + d.Size.y && d.StartGrid.y < cell.y + size.y;
                  });
}

// Looks for anchors of spawn points, goal areas and rails in the given cells. Callers run it
// before clearing anything, so a refusal changes nothing.
bool UserLevelEditorController::IsPermanentObjectOverlapped(Platform::Vector2Int cell,
                                                            Platform::Vector2Int size) const
{
    // Tested apart from the loops, so a rail at the anchor is found even when a side of size is
    // zero and the loops do not run.
    if (auto at = _registries.Interactions.find(cell);
        at != _registries.Interactions.end() && at->second.Type == InteractionType::Rail)
    {
        return true;
    }
    for (int y = 0; y < size.y; ++y)
    {
        for (int x = 0; x < size.x; ++x)
        {
            auto found = _registries.Interactions.find({cell.x + x, cell.y + y});
            if (found != _registries.Interactions.end() &&
                (found->second.Type == InteractionType::SpawnPoint ||
                 found->second.Type == InteractionType::GoalArea ||
                 found->second.Type == InteractionType::Rail))
            {
                return true;
            }
        }
    }
    return false;
}

// Returns the cell itself when no object is anchored there, otherwise the first free spot on
// growing square rings, 3 to 15 cells out. If none is free it returns the occupied cell, so the
// caller cannot take the result as empty.
Platform::Vector2Int UserLevelEditorController::GetAvailableInteractionCell(Platform::Vector2Int cell,
                                                                            Platform::Vector2Int size) const
{
    if (!_registries.Interactions.contains(cell))
    {
        return cell;
    }
    const auto free = [&](Cell c) { return TryGetInteractionsInfosOnArea(c, size).empty(); };
    for (int r = 3; r <= 15; ++r)
    {
        // The left and right columns include the corners, so the rows below run only to r - 1. For
        // r = 3 that is 14 cells and then 10, the 24 cells of the ring with none tested twice.
        for (int y = cell.y - r; y <= cell.y + r; ++y)
        {
            for (const Cell c : {Cell{cell.x - r, y}, Cell{cell.x + r, y}})
            {
                if (free(c))
                {
                    return c;
                }
            }
        }
        for (int x = cell.x - (r - 1); x <= cell.x + (r - 1); ++x)
        {
            for (const Cell c : {Cell{x, cell.y + r}, Cell{x, cell.y - r}})
            {
                if (free(c))
                {
                    return c;
                }
            }
        }
    }
    return cell;
}

} // namespace Vantrel::Engine::UserLevelEditor
