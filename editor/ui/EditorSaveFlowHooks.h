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
};

} // namespace Vantrel::Engine::UserLevelEditor
