// The select mode: a long press selects, a drag moves; rotating, confirming and duplicating the selection.
#include "editor/UserLevelEditorController.h"

#include "editor/EditorHistoryHooks.h"
#include "editor/kinds/InteractionKindTemplates.h"
#include "editor/links/RailLayout.h"

#include <cmath>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

using Cell = Platform::Vector2Int;

} // namespace

// Routes one pointer event of the select mode. A press starts the gesture, drags decide whether it
// is a long press or a move, and the release carries out a tap or a move.
void UserLevelEditorController::HandleSelectControl(UserEditorInputMode mode, Platform::Vector3 position)
{
    const Cell cell = GetGridOnScreenPosition(position);
    switch (mode)
    {
    case UserEditorInputMode::TouchOn:
        // Comes before the lookup, so a press on an empty cell also clears the selection.
        UnselectInteraction();
        if (_registries.FindInteractionCovering(cell) != nullptr)
        {
            HandleInteractionTouchOn(cell, position);
        }
        break;
    case UserEditorInputMode::OnDrag:
        HandleInteractionDrag(cell, position);
        break;
    case UserEditorInputMode::TouchOff:
        HandleInteractionTouchOff(cell);
        break;
    default:
        break;
    }
}

// Arms the gesture without selecting yet: HandleInteractionDrag counts the time down, and
// HandleInteractionTouchOff treats a gesture still armed as a tap.
void UserLevelEditorController::HandleInteractionTouchOn(Platform::Vector2Int cell,
                                                         Platform::Vector3 position)
{
    InteractionLevelPlacement* pressed = _registries.FindInteractionCovering(cell);
    if (pressed == nullptr)
    {
        return;
    }
    _isGestureCaptureOn = true;
    _gestureCaptureDuration = MaxGestureCaptureDuration;
    _interactionDragStart = cell;
    _captureTarget = pressed;
    _prevPos = position;
}

// Settles an armed gesture one way: time running out selects, travelling too far first starts a
// move. The object itself stays put during the drag and moves on release.
void UserLevelEditorController::HandleInteractionDrag(Platform::Vector2Int cell, Platform::Vector3 position)
{
    _cursorPlacement = _registries.FindInteractionCovering(cell);
    if (_isGestureCaptureOn)
    {
        // The time falls only when a drag event comes in. With 0.05 left and a frame time of 0.06
        // it reaches -0.01 and the long press fires.
        _gestureCaptureDuration -= _frameTime;
        // Time is tested before distance, so an event that meets both limits counts as a long
        // press.
        if (_gestureCaptureDuration <= 0.0f)
        {
            _isGestureCaptureOn = false;
            // Selects what lies under the pointer now, which need not be the object first pressed.
            if (SelectInteractionOnScreenPosition(position))
            {
                return;
            }
            // The pointer left the pressed object: a pending placement of the chosen kind is offered there.
            const auto kindTemplate = InteractionKindTemplates::TemplateOf(_interactionType);
            if (_editorMode == UserLevelEditorMode::Interaction && kindTemplate &&
                kindTemplate->DragType == InteractionDragType::Single)
            {
                _startGrid = GetGridOnScreenPosition(position, kindTemplate->Size);
                _pendingPlacement = true;
            }
            return;
        }
        // Distance is measured in a straight line from where the touch began: 3 across and 4 up is
        // 5.
        const Platform::Vector3 start = _pointerInput.TouchCapturePosition();
        const float dx = position.x - start.x;
        const float dy = position.y - start.y;
        if (std::sqrt(dx * dx + dy * dy) > EditorPointerInput::TouchCaptureOffDistance)
        {
            _isGestureCaptureOn = false;
            _isReplacementMode = true;
            // Looked up at the pressed cell, since the pointer may already be over another object.
            _replaceTarget = _registries.FindInteractionCovering(_interactionDragStart);
        }
    }
    if (_isReplacementMode && !_grid.CheckMapLimit(cell) && _ui != nullptr)
    {
        _ui->ShowPopupRangeLimit();
    }
}

// Ends the gesture. A long press has cleared the capture without starting a move, so its release
// does neither of the two actions below.
void UserLevelEditorController::HandleInteractionTouchOff(Platform::Vector2Int cell)
{
    if (_isGestureCaptureOn && _captureTarget != nullptr)
    {
        FlipRailObjectMode(*_captureTarget); // a tap on a rider turns it round
    }
    if (_isReplacementMode && _replaceTarget != nullptr)
    {
        ReplaceTargetGrid(cell, *_replaceTarget);
    }
    // Clears the gesture's state, so the next one cannot act on a target from this one.
    _isGestureCaptureOn = false;
    _isReplacementMode = false;
    _replaceTarget = nullptr;
    _captureTarget = nullptr;
}

bool UserLevelEditorController::SelectInteractionOnScreenPosition(Platform::Vector3 position)
{
    InteractionLevelPlacement* placement =
        _registries.FindInteractionCovering(GetGridOnScreenPosition(position));
    if (placement == nullptr)
    {
        return false;
    }
    SelectInteraction(*placement);
    return true;
}

// Makes a placement the selection and loads its cell, kind, values and angle into the editing
// state. A kind without an angle starts at 0, so no angle lingers from an earlier selection.
void UserLevelEditorController::SelectInteraction(InteractionLevelPlacement& placement)
{
    _selected = &placement;
    _pendingPlacement = false;
    _startGrid = placement.Grid();
    _interactionType = placement.Type();
    // The kind's preview record becomes the selection's values, so the panel shows and edits them.
    SetPreviewRecord(placement.GetData());
    const float* angle = placement.AngleValue();
    _interactionAngle = angle != nullptr ? *angle : 0.0f;
}

// The chosen kind, its preview record and the angle are left alone.
void UserLevelEditorController::UnselectInteraction()
{
    _selected = nullptr;
    _pendingPlacement = false;
}

// Moves a placement to another cell, or links it when dropped on a matching kind. True means it
// moved; a new link also returns false, because the placement stays at its origin.
bool UserLevelEditorController::ReplaceTargetGrid(Platform::Vector2Int target,
                                                  InteractionLevelPlacement& placement)
{
    const Cell origin = placement.Grid();
    if (!_grid.CheckMapLimit(target))
    {
        if (_ui != nullptr)
        {
            _ui->ShowPopupRangeLimit();
        }
        return false;
    }
    if (target == origin)
    {
        return false;
    }
    // The permanent objects under the new footprint, the placement itself aside.
    const Cell size = placement.Template().Size;
    // Runs before any change, so a blocked move leaves the map as it was. The placement skips
    // itself because footprints can overlap: three cells wide and moved from (5, 5) to (4, 5), it
    // covers its own old cell.
    for (int y = 0; y < size.y; ++y)
    {
        for (int x = 0; x < size.x; ++x)
        {
            auto found = _registries.Interactions.find({target.x + x, target.y + y});
            if (found != _registries.Interactions.end() && found->second.LevelPlacement.get() != &placement &&
                (found->second.Type == InteractionType::SpawnPoint ||
                 found->second.Type == InteractionType::GoalArea ||
                 found->second.Type == InteractionType::Rail))
            {
                return false;
            }
        }
    }
    if (auto at = _registries.Interactions.find(target); at != _registries.Interactions.end())
    {
        InteractionLevelPlacement& other = *at->second.LevelPlacement;
        if (placement.Type() == InteractionType::PathBlocker && other.Type() == InteractionType::PathBlocker)
        {
            SetPathBlockerConnection(placement, other);
            _history.NoteUnrecordedEdit();
            return false;
        }
        if (placement.Type() == InteractionType::TeleportArea &&
            other.Type() == InteractionType::TeleportArea)
        {
            // A teleport area has one partner. With links A-B and C-D, dropping A on C removes
            // both before A and C are joined.
            std::erase_if(_registries.TeleportAreaConnections,
                          [&](const PlacementLink& link) {
                              return link.Start == &placement || link.End == &placement ||
                                     link.Start == &other || link.End == &other;
                          });
            SetTeleportAreaConnection(placement, other);
            _history.NoteUnrecordedEdit();
            return false;
        }
    }
    // Changes go into a copy, which reaches the placement only after its registry entry has moved.
    AnyLevelSave record = placement.GetData();
    std::visit(
        [&](auto& r)
        {
            r.Grid = target;
            if constexpr (requires { r.TargetGrid; })
            {
                // Shifts the far end by the same step: moved from (2, 3) to (5, 3), an end at (6,
                // 3) becomes (9, 3).
                r.TargetGrid = r.TargetGrid + (target - origin); // a rail keeps its shape
            }
        },
        record);
    // Made before the first removal and held until the method returns, so clearing, moving and
    // reattaching all happen within its lifetime.
    const EditRecording recording =
        RecordInteractionReplace(record, origin, target, placement.Template().Size);
    // The objects and blocks under the moved footprint go.
    const Cell from = placement.GetStartPoint(target);
    for (const Cell other : TryGetInteractionsInfosOnArea(from, placement.GetSize()))
    {
        if (_registries.Interactions.at(other).LevelPlacement.get() != &placement)
        {
            ClearInteractionInfoOnCell(other, false);
        }
    }
    // A moved rail takes its rider along, unless the rail landed on it (it went with the others above).
    InteractionLevelPlacement* rider = nullptr;
    for (const auto& [object, link] : _registries.RailConnections)
    {
        if (link.Rail == &placement)
        {
            rider = _registries.Interactions.at(object->Grid()).LevelPlacement.get();
        }
    }
    // Extracting the node changes its key without destroying the entry, so pointers to the
    // placement held by links and the selection stay valid.
    auto node = _registries.Interactions.extract(origin);
    if (node.empty() || _registries.Interactions.contains(target))
    {
        if (!node.empty())
        {
            // The key is still the origin here, so the entry returns to its old cell.
            _registries.Interactions.insert(std::move(node));
        }
        return false; // a permanent object kept its cell
    }
    node.key() = target;
    _registries.Interactions.insert(std::move(node));
    // Connections are keyed by rider, so this detaches the placement from a rail it rode; a link
    // in which it is the rail remains.
    _registries.RailConnections.erase(&placement);
    // Trigger areas are keyed by cell as well and must follow the move, but only if the entry
    // belongs to this placement.
    if (auto area = _registries.TriggerAreas.find(origin);
        area != _registries.TriggerAreas.end() && area->second == &placement)
    {
        _registries.TriggerAreas.erase(area);
        _registries.TriggerAreas.insert_or_assign(target, &placement);
    }
    SetPlacementData(placement, record);
    ClearBlockInfoByInteraction(target, placement);
    if (rider != nullptr)
    {
        MoveRiderWithRail(*rider, placement);
    }
    if (RailLayout::Of(_registries).IsRailOnGrid(target))
    {
        AttachToRailCentredOn(target, placement); // dropped on a rail's centre it rides, Normal again
    }
    return true;
}

// Turns the selection by one step, or the chosen kind when nothing is selected. The result goes
// through the preview record, which ConfirmInteractionPlacement reads back and applies.
void UserLevelEditorController::RotateSelect()
{
    if (_selected == nullptr && _isDecorationSelected)
    {
        RotateSelectedDecoration();
        return;
    }
    InteractionLevelPlacement* target = _selected;
    const auto kindTemplate = target != nullptr ? std::optional(target->Template())
                                                : InteractionKindTemplates::TemplateOf(_interactionType);
    if (!kindTemplate)
    {
        return;
    }
    // A spawn point stores a side, so its current angle is derived from it first: Left is 180,
    // anything else 0.
    if (target != nullptr && target->Type() == InteractionType::SpawnPoint)
    {
        const AnyLevelSave data = target->GetData();
        _interactionAngle =
            std::get<SpawnPointLevelSave>(data).Direction == SpawnPointDirection::Left ? 180.0f : 0.0f;
    }
    _interactionAngle =
        InteractionLevelPlacement::GetNextAngleByAngleType(kindTemplate->AngleType, _interactionAngle);
    AnyLevelSave preview = target != nullptr ? target->GetData() : *PreviewRecord(_interactionType);
    std::visit(
        [&](auto& r)
        {
            if constexpr (requires { r.Angle; })
            {
                r.Angle = _interactionAngle;
            }
            // Asking for SubPoints too restricts this branch to records shaped like a spawn point;
            // one with only a Direction is left alone.
            if constexpr (requires {
                              r.Direction;
                              r.SubPoints;
                          })
            {
                r.Direction =
                    _interactionAngle == 180.0f ? SpawnPointDirection::Left : SpawnPointDirection::Right;
            }
        },
        preview);
    SetPreviewRecord(preview);
    ConfirmInteractionPlacement();
}

// Writes the preview record into the selection, or places a pending object when there is none.
// With neither, nothing happens.
void UserLevelEditorController::ConfirmInteractionPlacement()
{
    if (_selected != nullptr)
    {
        AnyLevelSave values = *PreviewRecord(_selected->Type());
        // The preview's cell may differ from the selection's, so the object's own cell is put back
        // before the values are applied.
        std::visit([&](auto& r) { r.Grid = _selected->Grid(); }, values);
        SetPlacementData(*_selected, values);
        _history.NoteUnrecordedEdit();
        return;
    }
    if (!_pendingPlacement)
    {
        return;
    }
    // A pending placement is placed once; it then is the selection, so later edits and turns apply to it.
    _pendingPlacement = false;
    // An occupied cell drops the offer, as the pending flag is already cleared.
    if (_registries.Interactions.contains(_startGrid))
    {
        return;
    }
    InteractionLevelPlacement* placement = CreateInteractionPlacement(_interactionType, _startGrid);
    if (placement == nullptr)
    {
        return;
    }
    AnyLevelSave record = *PreviewRecord(_interactionType);
    std::visit([&](auto& r) { r.Grid = _startGrid; }, record);
    SetPlacementData(*placement, record);
    _history.NoteUnrecordedEdit();
    SelectInteraction(*placement);
}

// Copies the selected checkpoint one cell to the right, from (4, 2) to (5, 2). Other kinds and an
// occupied neighbour cell leave everything unchanged.
void UserLevelEditorController::DuplicateInteraction()
{
    if (_selected == nullptr || _selected->Type() != InteractionType::CheckPoint)
    {
        return;
    }
    const Cell cell = _selected->Grid() + Cell{1, 0};
    if (_registries.Interactions.contains(cell))
    {
        return;
    }
    InteractionLevelPlacement* copy = CreateInteractionPlacement(InteractionType::CheckPoint, cell);
    AnyLevelSave record = _selected->GetData();
    std::visit([&](auto& r) { r.Grid = cell; }, record);
    copy->SetData(record);
    auto& order = _registries.CheckPoints;
    // Removes the copy from wherever it stands in the list, so it appears once. This must precede
    // the search, since erasing would invalidate the iterator found.
    std::erase(order, copy);
    const auto source = std::find(order.begin(), order.end(), _selected);
    // The copy follows its source: with B selected, A, B, C becomes A, B, copy, C. The level is
    // saved in this order.
    order.insert(source == order.end() ? order.end() : source + 1, copy);
    _history.NoteUnrecordedEdit();
    // Called last, when the checkpoint order is final.
    EditorHistoryHooks::UpdateCheckPointPath();
}

} // namespace Vantrel::Engine::UserLevelEditor
