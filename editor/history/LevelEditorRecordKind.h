#pragma once

namespace Vantrel::Engine::UserLevelEditor
{

// The tool whose edit a record holds.
enum class LevelEditorRecordKind
{
    Block,
    Erase,
    Interaction,
    Decoration,
};

} // namespace Vantrel::Engine::UserLevelEditor
