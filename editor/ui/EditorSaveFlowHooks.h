#pragma once

#include <functional>
#include <string_view>

namespace Vantrel::Engine::UserLevelEditor
{

// What the HUD's save flow shows around the save: each unset one does nothing.
struct EditorSaveFlowHooks
{
    std::function<void(std::string_view)> SendAnalyticsEvent;
    std::function<void(bool)> SetWaitingPopupVisible;
    std::function<void(bool)> SetBackgroundEnabled;
    // The save failed with an error: the failed-to-save message.
    std::function<void()> ShowSaveFailed;
    // Save-as only: the name is one of the player's own levels; the text is the name popups' message.
    std::function<void(std::string_view)> ShowNameTaken;
};

} // namespace Vantrel::Engine::UserLevelEditor
