#include "ui/lobby/FrameComponentClasses.h"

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
    registry.Register<LocalizationInspector>("LocalizationInspector");
    registry.Register<ScreenTouchEffectUI>("ScreenTouchEffectUI");
    registry.Register<LobbyVirtualCamera>("LobbyVirtualCamera");
}

} // namespace Vantrel::UI
