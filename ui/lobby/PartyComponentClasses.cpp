/*
 * Makes the party and friends components of the lobby known to the component registry, with one
 * Register call per class under a string key. Control runs straight through and no state is kept
 * here; the registry belongs to the caller and is filled by reference. After the registrations it
 * asks for the type records of two screens and drops the results, so those calls matter for their
 * effect alone.
 */
#include "ui/lobby/PartyComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "ui/lobby/GroupRunner.h"
#include "ui/lobby/GroupRunnerAlarmUI.h"
#include "ui/lobby/GroupRunnerAlertUI.h"
#include "ui/lobby/GroupRunnerInviteSlotUI.h"
#include "ui/lobby/GroupRunnerInviteUI.h"
#include "ui/lobby/GroupRunnerLocation.h"
#include "ui/lobby/GroupRunnerMainSlotUI.h"
#include "ui/lobby/GroupRunnerMainUI.h"
#include "ui/lobby/GroupRunnerPartySlotUI.h"
#include "ui/lobby/GroupRunnerPartyUI.h"
#include "ui/lobby/GroupRunnerRequestSlotUI.h"
#include "ui/lobby/GroupRunnerRequestUI.h"
#include "ui/lobby/GroupRunnerScrollListUI.h"
#include "ui/lobby/GroupRunnerToastUI.h"
#include "ui/lobby/GroupRunnerUI.h"

namespace Vantrel::UI::Lobby
{

void PartyComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    // The key repeats the class name letter by letter, here and in the calls below. Prefab
    // descriptions refer to components by these names, so renaming a class must leave its key
    // alone unless the descriptions change with it.
    registry.Register<GroupRunner>("GroupRunner");
    registry.Register<GroupRunnerAlarmUI>("GroupRunnerAlarmUI");
    registry.Register<GroupRunnerAlertUI>("GroupRunnerAlertUI");
    registry.Register<GroupRunnerLocation>("GroupRunnerLocation");
    registry.Register<GroupRunnerMainSlotUI>("GroupRunnerMainSlotUI");
    registry.Register<GroupRunnerPartySlotUI>("GroupRunnerPartySlotUI");
    registry.Register<GroupRunnerInviteSlotUI>("GroupRunnerInviteSlotUI");
    registry.Register<GroupRunnerRequestSlotUI>("GroupRunnerRequestSlotUI");
    registry.Register<GroupRunnerToastUI>("GroupRunnerToastUI");
    registry.Register<GroupRunnerUI>("GroupRunnerUI");
    registry.Register<GroupRunnerPartyUI>("GroupRunnerPartyUI");
    registry.Register<GroupRunnerMainUI>("GroupRunnerMainUI");
    registry.Register<GroupRunnerInviteUI>("GroupRunnerInviteUI");
    registry.Register<GroupRunnerRequestUI>("GroupRunnerRequestUI");
    // Unlike the calls above, this one passes a second type argument, the list base class, beside
    // the component itself.
    registry.Register<GroupRunnerScrollListUI, Core::UI::VTScrollListUIBase>("GroupRunnerScrollListUI");
    // The hub opens the friends and party screens by class.
    (void)Tools::SystemType::Of<GroupRunnerUI>();
    (void)Tools::SystemType::Of<GroupRunnerPartyUI>();
}

} // namespace Vantrel::UI::Lobby
