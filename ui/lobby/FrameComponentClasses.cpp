#include "ui/lobby/FrameComponentClasses.h"

#include "framework/display/UILayoutGroupRebuild.h"
#include "framework/tools/SystemType.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "ui/lobby/LobbyVirtualCamera.h"
#include "ui/lobby/LocalizationInspector.h"
#include "ui/lobby/ScreenTouchEffectUI.h"
#include "ui/lobby/TopFrameUI.h"
#include "ui/lobby/WebViewUI.h"
#include "ui/shop/MoneyUI.h"

namespace Vantrel::UI
{

void FrameComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<TopFrameUI>("TopFrameUI");
    registry.Register<MoneyUI>("MoneyUI");
    registry.Register<WebViewUI>("WebViewUI");
    // The title and lobby scenes name the web view by class, for the screen cache and the openers.
    (void)Tools::SystemType::Of<WebViewUI>();
    registry.Register<LocalizationInspector>("LocalizationInspector");
    registry.Register<ScreenTouchEffectUI>("ScreenTouchEffectUI");
    registry.Register<LobbyVirtualCamera>("LobbyVirtualCamera");
    // The frame's bars and the labels' layouts are laid out again through it.
    registry.Register<Core::UILayoutGroupRebuild>("UILayoutGroupRebuild");
}

} // namespace Vantrel::UI
