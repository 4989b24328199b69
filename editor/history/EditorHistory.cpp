/*
 * Keeps undo and redo as two stacks, stepping by moving a record from the back of one to the back
 * of the other, and detects unsaved work by comparing serials.
 */
#include "editor/history/EditorHistory.h"

#include <utility>

namespace Vantrel::Engine::UserLevelEditor
{

void EditorHistory::Push(LevelEditorRecord record)
{
    // Serials are not reused: after saving at 3 and undoing, a new edit gets 4 and cannot pass for
    // the saved record.
    record.Serial = _nextSerial++;
    _undoRecords.push_back(std::move(record));
    _redoRecords.clear();
}

const LevelEditorRecord* EditorHistory::StepBack()
{
    if (_undoRecords.empty())
    {
        return nullptr;
    }
    _redoRecords.push_back(std::move(_undoRecords.back()));
    _undoRecords.pop_back();
    // Points into the vector, so a later Push or step can invalidate it.
    return &_redoRecords.back();
}

const LevelEditorRecord* EditorHistory::StepForward()
{
    if (_redoRecords.empty())
    {
        return nullptr;
    }
    _undoRecords.push_back(std::move(_redoRecords.back()));
    _redoRecords.pop_back();
    return &_undoRecords.back();
}

bool EditorHistory::IsRequireSave() const
{
    return _unrecordedSinceSave || NewestSerial() != _savedSerial;
}

void EditorHistory::SaveRecord()
{
    _savedSerial = NewestSerial();
    _unrecordedSinceSave = false;
}

std::uint64_t EditorHistory::NewestSerial() const
{
    return _undoRecords.empty() ? 0 : _undoRecords.back().Serial;
}

} // namespace Vantrel::Engine::UserLevelEditor
