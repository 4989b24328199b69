#pragma once

#include "editor/grid/TileType.h"
#include "editor/history/EditorLevelChanges.h"
#include "editor/history/LevelEditorRecordKind.h"
#include "editor/history/LevelEditorRecordType.h"
#include "level/InteractionType.h"
#include "platform/engine/math/Vector2Int.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// One edit of the level in the history: the tool and what it was asked to do (its cells, and the block shape,
// object kind or decoration id), and what the edit changed. Undo brings the changed cells back to their
// earlier content, redo to their later one.
struct LevelEditorRecord
{
    LevelEditorRecordKind Kind = LevelEditorRecordKind::Block;
    LevelEditorRecordType RecordType = LevelEditorRecordType::None;
    // The decoration id of a decoration record.
    std::int32_t ID = 0;
    Platform::Vector2Int StartGrid{0, 0};
    Platform::Vector2Int EndGrid{0, 0};
    Platform::Vector2Int Size{1, 1};
    UserLevelEditor::TileType TileType = UserLevelEditor::TileType::Block;
    UserLevelEditor::InteractionType InteractionType = UserLevelEditor::InteractionType::SpawnPoint;
    // Given by the history when the record joins it; never 0 there.
    std::uint64_t Serial = 0;
    EditorLevelChanges Changes;
};

} // namespace Vantrel::Engine::UserLevelEditor
