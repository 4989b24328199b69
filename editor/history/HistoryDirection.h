#pragma once

namespace Vantrel::Engine::UserLevelEditor
{

// Which side of a recorded edit the level is brought to: the level before it (undo) or after it (redo).
enum class HistoryDirection
{
    Undo,
    Redo,
};

} // namespace Vantrel::Engine::UserLevelEditor
