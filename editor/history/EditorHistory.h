#pragma once

#include "editor/history/LevelEditorRecord.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's undo and redo lists (newest last, never trimmed) and the save mark. The mark remembers which
// record was newest at the last save, so the level reads as saved exactly while the undo list ends with that
// record again and no edit outside the history happened since: a save, an undo and a new edit read unsaved,
// whatever the lists' lengths.
class EditorHistory
{
public:
    // Appends the record to the undo list and empties the redo list.
    void Push(LevelEditorRecord record);
    // Moves the newest undo record to the redo list and returns it there; null when there is none.
    const LevelEditorRecord* StepBack();
    // Moves the newest redo record to the undo list and returns it there; null when there is none.
    const LevelEditorRecord* StepForward();

    std::span<const LevelEditorRecord> UndoRecords() const { return _undoRecords; }
    std::span<const LevelEditorRecord> RedoRecords() const { return _redoRecords; }

    // An edit the history holds no record of (a link made by a drop, values applied from the panel).
    void NoteUnrecordedEdit() { _unrecordedSinceSave = true; }
    bool IsRequireSave() const;
    // The level as it stands is the saved one.
    void SaveRecord();

private:
    std::uint64_t NewestSerial() const;

    std::vector<LevelEditorRecord> _undoRecords;
    std::vector<LevelEditorRecord> _redoRecords;
    std::uint64_t _nextSerial = 1;
    std::uint64_t _savedSerial = 0;
    bool _unrecordedSinceSave = false;
};

} // namespace Vantrel::Engine::UserLevelEditor
