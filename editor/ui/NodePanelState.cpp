/*
 * Maps a path tool state to the visibility of the node panel and its buttons.
 */
#include "editor/ui/NodePanelState.h"

namespace Vantrel::Engine::UserLevelEditor
{

NodePanelState NodePanelState::For(PathEditorMode mode, bool shownBefore)
{
    switch (mode)
    {
    case PathEditorMode::None:
        return {};
    case PathEditorMode::Create:
        return {true, true, false, false};
    case PathEditorMode::Move:
        return {shownBefore, true, false, false};
    case PathEditorMode::Select:
        return {true, true, true, true};
    }
    // A value outside the named modes keeps the panel but hides its buttons.
    return {shownBefore, false, false, false};
}

} // namespace Vantrel::Engine::UserLevelEditor
