#include "ui/lobby/MatchmakingComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "ui/lobby/MatchMakingUI.h"
#include "ui/lobby/MatchmakingTipBgUI.h"
#include "ui/lobby/MatchmakingTipUI.h"

namespace Vantrel::UI::Lobby
{

void MatchmakingComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<MatchMakingUI>("MatchMakingUI");
    registry.Register<MatchmakingTipUI>("MatchmakingTipUI");
    registry.Register<MatchmakingTipBgUI>("MatchmakingTipBgUI");
    // The scene's screen list names the screen by class.
    (void)Tools::SystemType::Of<MatchMakingUI>();
}

} // namespace Vantrel::UI::Lobby
