/*
 * Ties component classes to string names in the registry the caller passes in, then requests the
 * type objects of the three that serve as screens. It keeps no state of its own.
 */
#include "ui/lobby/MatchmakingComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "ui/lobby/MMRSubTierSlotUI.h"
#include "ui/lobby/MMRTierInfoPageUI.h"
#include "ui/lobby/MMRTierUI.h"
#include "ui/lobby/MatchMakingUI.h"
#include "ui/lobby/MatchmakingTipBgUI.h"
#include "ui/lobby/MatchmakingTipUI.h"
#include "ui/lobby/MmrTierIncreasePopupUI.h"

namespace Vantrel::UI::Lobby
{

void MatchmakingComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    // These strings have to match the names in the prefab descriptions exactly; changing one side
    // alone leaves that prefab's component without its class.
    registry.Register<MatchMakingUI>("MatchMakingUI");
    registry.Register<MatchmakingTipUI>("MatchmakingTipUI");
    registry.Register<MatchmakingTipBgUI>("MatchmakingTipBgUI");
    registry.Register<MMRTierUI>("MMRTierUI");
    registry.Register<MMRTierInfoPageUI>("MMRTierInfoPageUI");
    registry.Register<MMRSubTierSlotUI>("MMRSubTierSlotUI");
    registry.Register<MmrTierIncreasePopupUI>("MmrTierIncreasePopupUI");
    // The scene's screen list names the screens by class.
    (void)Tools::SystemType::Of<MatchMakingUI>();
    (void)Tools::SystemType::Of<MMRTierUI>();
    (void)Tools::SystemType::Of<MmrTierIncreasePopupUI>();
}

} // namespace Vantrel::UI::Lobby
