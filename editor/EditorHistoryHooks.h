#pragma once

namespace Vantrel::Engine::UserLevelEditor
{

// The steps of an edit that belong to the checkpoint line, called where the edit takes them. Until the line
// is drawn, each does nothing.
class EditorHistoryHooks
{
public:
    // The line through the checkpoints in race order, redrawn after the order changed.
    static void UpdateCheckPointPath() {}
};

} // namespace Vantrel::Engine::UserLevelEditor
