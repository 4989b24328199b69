/*
 * Enters the battle-pass component classes in the registry it is given, each under a fixed string
 * name, then calls SystemType::Of for the two screens that are opened by class. It keeps no state
 * of its own.
 */
#include "ui/rewards/BattlePassComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "ui/rewards/BattlePassAdvertiseReward.h"
#include "ui/rewards/BattlePassExtraTrackTip.h"
#include "ui/rewards/BattlePassIndicator.h"
#include "ui/rewards/BattlePassInfoUI.h"
#include "ui/rewards/BattlePassMissionListUI.h"
#include "ui/rewards/BattlePassMissionPageUI.h"
#include "ui/rewards/BattlePassMissionSlotUI.h"
#include "ui/rewards/BattlePassProductPopupUI.h"
#include "ui/rewards/BattlePassProductSlotUI.h"
#include "ui/rewards/BattlePassRewardSlotUI.h"
#include "ui/rewards/BattlePassSkipPanel.h"
#include "ui/rewards/BattlePassStockIndicator.h"
#include "ui/rewards/BattlePassTrackPageUI.h"
#include "ui/rewards/BattlePassTrackScrollListUI.h"
#include "ui/rewards/BattlePassTrackSlotUI.h"
#include "ui/rewards/BattlePassUI.h"
#include "ui/rewards/BattlePassWeeklyPointsIndicator.h"

namespace Vantrel::UI::Lobby::BattlePass
{

// The registry is borrowed for the length of the call. A class is named as a template argument, so
// its header has to be included above.
void BattlePassComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    // The names are plain strings that repeat the class names. Renaming a class does not change
    // its string, so the two must be kept in step by hand, and whatever looks a component up by
    // name depends on the string.
    registry.Register<BattlePassUI>("BattlePassUI");
    registry.Register<BattlePassIndicator>("BattlePassIndicator");
    registry.Register<BattlePassInfoUI>("BattlePassInfoUI");
    registry.Register<BattlePassMissionPageUI>("BattlePassMissionPageUI");
    // The mission list and the mission slot also name a base class; for the slot that is the base
    // template filled with its own record type, which must match the one the slot derives from.
    registry.Register<BattlePassMissionListUI, Core::UI::VTScrollListUIBase>("BattlePassMissionListUI");
    registry.Register<BattlePassMissionSlotUI, Core::UI::VTScrollSlotUIBase<BattlePassMissionSlotData>>(
        "BattlePassMissionSlotUI");
    registry.Register<BattlePassWeeklyPointsIndicator>("BattlePassWeeklyPointsIndicator");
    registry.Register<BattlePassStockIndicator>("BattlePassStockIndicator");
    registry.Register<BattlePassTrackPageUI>("BattlePassTrackPageUI");
    registry.Register<BattlePassTrackScrollListUI>("BattlePassTrackScrollListUI");
    registry.Register<BattlePassTrackSlotUI>("BattlePassTrackSlotUI");
    registry.Register<BattlePassRewardSlotUI>("BattlePassRewardSlotUI");
    registry.Register<BattlePassProductPopupUI>("BattlePassProductPopupUI");
    registry.Register<BattlePassProductSlotUI>("BattlePassProductSlotUI");
    registry.Register<BattlePassSkipPanel>("BattlePassSkipPanel");
    registry.Register<BattlePassAdvertiseReward>("BattlePassAdvertiseReward");
    registry.Register<BattlePassExtraTrackTip>("BattlePassExtraTrackTip");
    // The hub opens the window by class.
    (void)Tools::SystemType::Of<BattlePassUI>();
    // The shop's pass card opens the purchase popup by class.
    (void)Tools::SystemType::Of<BattlePassProductPopupUI>();
}

} // namespace Vantrel::UI::Lobby::BattlePass
