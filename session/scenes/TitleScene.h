#pragma once

#include "match/core/ui/title/ITitleUI.h"
#include "platform/engine/Ref.h"
#include "session/scenes/GameSceneBase.h"

#include <memory>

namespace Vantrel::Platform::Services
{
class IAnalytics;
}

namespace Vantrel::Engine
{

// The handler of the title scene, the first scene of the process and the one the player returns to after
// signing out. It loads the title screens (those the cross-scene screen cache holds survive from an earlier
// visit and are skipped), the scene's atlases and the game's fonts, completes the title screen's loading
// bar, and when entered through the loading sequence reports the app opening and marks the scene type.
class TitleScene : public GameSceneBase
{
public:
    static constexpr const char* kHandlerName = "TitleScene";
    static constexpr const char* kLoadStopwatch = "TitleScene.Load";
    static constexpr const char* kAppOpenEvent = "app_open";

    explicit TitleScene(SceneHandlerContents contents);

    // Where the app-open event and the user properties go (none: not sent; never in the headless build).
    void SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics);

    Platform::Routine Init() override;
    Platform::Task<void> LoadUIObjects() override;
    // The screens of the list that name their class, the ones the screen cache keeps (the notice, the
    // dialog, the loading overlay, the web view, the region choice); Load skips them once they stand.
    Platform::Task<void> LoadStartupScreens() override;
    // Screens and atlases together, then the fonts when none is loaded, then the title bar at complete.
    Platform::Task<void> Load() override;
    // The base count, 2 when no font is loaded yet, and 2 per UI object (cached screens included).
    std::int32_t TotalLoadCount() override;

private:
    Platform::Task<void> LoadScreen(UIObjectAssetData record);
    static bool HasFonts();

    Platform::Ref<UI::ITitleUI> _titleUI;
    std::shared_ptr<Platform::Services::IAnalytics> _analytics;
};

} // namespace Vantrel::Engine
