#pragma once

namespace Vantrel::Engine::UserLevelEditor
{

// How a recorded edit acted: it placed something, moved something, or changed it where it stands. Block
// drags and erases are None.
enum class LevelEditorRecordType
{
    None = 0,
    Placement = 1,
    Replace = 2,
    Edit = 3,
};

} // namespace Vantrel::Engine::UserLevelEditor
