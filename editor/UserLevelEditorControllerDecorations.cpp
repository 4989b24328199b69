// The decoration tool: placing, selecting, moving and turning decorations.
#include "editor/UserLevelEditorController.h"

#include "editor/input/EditorPointerInput.h"

#include <cmath>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

using Cell = Platform::Vector2Int;

// The footprint is half-open: StartGrid is inside it, StartGrid + Size is not. A decoration at (2,
// 3) of size (2, 1) covers (2, 3) and (3, 3) but not (4, 3), so two that only touch never share a
// cell.
bool Covers(const DecorationInfo& decoration, Cell cell)
{
    return decoration.StartGrid.x <= cell.x && cell.x < decoration.StartGrid.x + decoration.Size.x &&
           decoration.StartGrid.y <= cell.y && cell.y < decoration.StartGrid.y + decoration.Size.y;
}

} // namespace

// Placing, selecting and turning share one angle, so a newly chosen decoration starts from 0 and
// does not inherit the last turn.
void UserLevelEditorController::SetDecorationID(std::int32_t id)
{
    _decorationID = id;
    _decorationAngle = 0.0f;
}

// The registry is keyed by start cell alone, so a plain lookup would miss a press on another cell
// of a larger footprint; hence the scan. The result is the key to use with the registry, not the
// pressed cell.
std::optional<Platform::Vector2Int>
UserLevelEditorController::TryGetDecorationOnGrid(Platform::Vector2Int cell) const
{
    for (const auto& [key, decoration] : _registries.Decorations)
    {
        if (Covers(decoration, cell))
        {
            return key;
        }
    }
    return std::nullopt;
}

// The selection is only a key and can outlive its entry, for example after an erase, so it is
// checked against the registry when read.
std::optional<Platform::Vector2Int> UserLevelEditorController::SelectedDecoration() const
{
    if (_selectedDecoration && _registries.Decorations.contains(*_selectedDecoration))
    {
        return _selectedDecoration;
    }
    return std::nullopt;
}

void UserLevelEditorController::HandleDecorationControl(UserEditorInputMode mode, Platform::Vector3 position)
{
    const Cell cell = GetGridOnScreenPosition(position);
    switch (mode)
    {
    case UserEditorInputMode::TouchOn:
    {
        _isDecorationSelected = false;
        if (TryGetDecorationOnGrid(cell))
        {
            _isGestureCaptureOn = true; // a long press selects, a drag moves
            _gestureCaptureDuration = MaxGestureCaptureDuration;
            _decorationDragStart = cell;
            return;
        }
        const DecorationData* data = _theme != nullptr ? _theme->FindDecoration(_decorationID) : nullptr;
        if (data == nullptr)
        {
            return;
        }
        // Centred on the pressed cell; the record stays when the placement is refused.
        const Cell start =
            _grid.GetGridOnWorldPosition({static_cast<float>(cell.x) * _grid.CellSize().x,
                                          static_cast<float>(cell.y) * _grid.CellSize().y, 0.0f},
                                         data->Size);
        _startGrid = start;
        // Made before the registry changes and held to the end of the case, so that it spans the
        // edit.
        const EditRecording recording = RecordDecorationPlacement(_decorationID, start, data->Size);
        InstantiateDecorationById(_decorationID, start, data->Size);
        break;
    }
    case UserEditorInputMode::OnDrag:
        if (_isGestureCaptureOn)
        {
            _gestureCaptureDuration -= _frameTime;
            if (_gestureCaptureDuration <= 0.0f)
            {
                // The hold has run out. A successful selection returns at once, so the same call
                // cannot go on to the distance test and start a move.
                _isGestureCaptureOn = false;
                if (SelectDecorationOnScreenPosition(position))
                {
                    return;
                }
                _isDecorationSelected = true; // the panel over the free cell
                _prevPos = position;
            }
            const Platform::Vector3 start = _pointerInput.TouchCapturePosition();
            const float dx = position.x - start.x;
            const float dy = position.y - start.y;
            if (std::sqrt(dx * dx + dy * dy) > EditorPointerInput::TouchCaptureOffDistance)
            {
                _isGestureCaptureOn = false;
                // The moved decoration is looked up under the pressed cell, since the pointer may
                // by now be over a free cell or another decoration.
                _decorationReplacement = TryGetDecorationOnGrid(_decorationDragStart);
            }
        }
        if (_decorationReplacement && !_grid.CheckMapLimit(cell) && _ui != nullptr)
        {
            _ui->ShowPopupRangeLimit();
        }
        break;
    case UserEditorInputMode::TouchOff:
        // ReplaceDecorationOnTargetGrid dereferences this optional without a test, so the check
        // here is its precondition and the reset has to follow the call.
        if (_decorationReplacement)
        {
            ReplaceDecorationOnTargetGrid(cell);
        }
        _isGestureCaptureOn = false;
        _decorationReplacement.reset();
        break;
    default:
        break;
    }
}

void UserLevelEditorController::ReplaceDecorationOnTargetGrid(Platform::Vector2Int cell)
{
    const auto found = _registries.Decorations.find(*_decorationReplacement);
    if (found == _registries.Decorations.end())
    {
        return;
    }
    if (!_grid.CheckMapLimit(cell))
    {
        if (_ui != nullptr)
        {
            _ui->ShowPopupRangeLimit(); // the move is cancelled, nothing recorded
        }
        return;
    }
    // A copy, because the erase below destroys the entry that found points to.
    DecorationInfo moved = found->second;
    const Cell previous = moved.StartGrid;
    const EditRecording recording = RecordDecorationReplace(moved.ID, previous, cell, moved.Size);
    moved.StartGrid = cell;
    moved.EndGrid = previous;
    // The old entry goes first. A 2 by 2 decoration moved from (0, 0) to (1, 0) overlaps its old
    // footprint, so clearing the target first would erase it and leave found invalid.
    _registries.Decorations.erase(found);
    ClearDecorationBySize(cell, moved.Size);
    _registries.Decorations.insert_or_assign(cell, moved);
    // The selection is a start cell too, so it has to follow the move or it would name an empty
    // key.
    if (_selectedDecoration == previous)
    {
        _selectedDecoration = cell;
    }
}

bool UserLevelEditorController::InstantiateDecorationById(std::int32_t id, Platform::Vector2Int start,
                                                          Platform::Vector2Int size)
{
    if (!_grid.CheckMapLimit(start) || !_grid.CheckMapLimit(start + size))
    {
        if (_ui != nullptr)
        {
            _ui->ShowPopupRangeLimit();
        }
        return false;
    }
    if (static_cast<std::int32_t>(_registries.Decorations.size()) >= GetLimitDecorationCount())
    {
        if (_ui != nullptr)
        {
            _ui->ShowPopupWarningLimit();
        }
        return false;
    }
    ClearDecorationBySize(start, size);
    CreateDecorationPlacement(id, start, _decorationAngle);
    return true;
}

bool UserLevelEditorController::SelectDecorationOnScreenPosition(Platform::Vector3 position)
{
    const auto key = TryGetDecorationOnGrid(GetGridOnScreenPosition(position));
    if (!key)
    {
        return false;
    }
    _selectedDecoration = key;
    _startGrid = *key;
    _isDecorationSelected = true;
    // The next turn then steps on from this decoration's own angle.
    _decorationAngle = _registries.Decorations.at(*key).Angle;
    return true;
}

void UserLevelEditorController::RotateSelectedDecoration()
{
    const auto selected = SelectedDecoration();
    if (!selected)
    {
        return;
    }
    // Steps of 45 degrees that wrap below zero: 45 becomes 0, and 0 becomes -45 and then 315.
    float angle = _decorationAngle - 45.0f;
    if (angle < 0.0f)
    {
        angle += 360.0f;
    }
    _decorationAngle = angle;
    _registries.Decorations.at(*selected).Angle = angle; // a turn takes no record
    _history.NoteUnrecordedEdit();
}

} // namespace Vantrel::Engine::UserLevelEditor
