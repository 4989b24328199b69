#pragma once

#include "editor/history/EditorHistory.h"
#include "editor/history/EditorLevelSnapshot.h"
#include "editor/history/LevelEditorRecord.h"
#include "editor/registry/EditorRegistries.h"

#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// The recording of one edit: made before the edit touches the level (it takes the level's snapshot then),
// it compares the level with that snapshot when it ends and pushes the record of the differences to the
// history, also when the edit was refused (its record then changes nothing) or failed part way. An erase's
// record keeps no decorations: undoing an erase brings back its blocks and objects only.
class EditRecording
{
public:
    // A block region limits the blocks compared to it (see EditorLevelSnapshot::Take).
    EditRecording(EditorHistory& history, const EditorRegistries& registries, LevelEditorRecord record,
                  std::optional<CellRect> blockRegion = std::nullopt);
    ~EditRecording();

    EditRecording(const EditRecording&) = delete;
    EditRecording& operator=(const EditRecording&) = delete;

    // Pushes the record now; later calls and the destructor do nothing.
    void Finish();

private:
    EditorHistory& _history;
    const EditorRegistries& _registries;
    LevelEditorRecord _record;
    std::optional<CellRect> _blockRegion;
    EditorLevelSnapshot _before;
    bool _finished = false;
};

} // namespace Vantrel::Engine::UserLevelEditor
