/*
 * Turns whatever happens to the registries between construction and Finish into one history
 * record, by comparing two snapshots taken over the same block region. The history and registries
 * are held by reference and must outlive the recording.
 */
#include "editor/history/EditRecording.h"

#include "platform/engine/Debug.h"

#include <exception>
#include <string>
#include <utility>

namespace Vantrel::Engine::UserLevelEditor
{

EditRecording::EditRecording(EditorHistory& history, const EditorRegistries& registries,
                             LevelEditorRecord record, std::optional<CellRect> blockRegion)
    : _history(history), _registries(registries), _record(std::move(record)), _blockRegion(blockRegion),
      _before(EditorLevelSnapshot::Take(registries, blockRegion))
{
}

EditRecording::~EditRecording()
{
    // An exception leaving a destructor would end the program, so it is logged instead.
    try
    {
        Finish();
    }
    catch (const std::exception& error)
    {
        Platform::Debug::LogWarning(std::string("EditRecording: the edit was not recorded: ") + error.what());
    }
}

void EditRecording::Finish()
{
    if (_finished)
    {
        return;
    }
    // Set before the work, so a throw below does not make the destructor try again.
    _finished = true;
    _record.Changes =
        EditorLevelChanges::Between(_before, EditorLevelSnapshot::Take(_registries, _blockRegion));
    if (_record.Kind == LevelEditorRecordKind::Erase)
    {
        _record.Changes.Decorations.clear();
    }
    _history.Push(std::move(_record));
}

} // namespace Vantrel::Engine::UserLevelEditor
