#include "ui/lobby/PartyComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "ui/lobby/GroupRunner.h"
#include "ui/lobby/GroupRunnerAlarmUI.h"
#include "ui/lobby/GroupRunnerAlertUI.h"
#include "ui/lobby/GroupRunnerInviteSlotUI.h"
#include "ui/lobby/GroupRunnerLocation.h"
#include "ui/lobby/GroupRunnerMainSlotUI.h"
#include "ui/lobby/GroupRunnerPartySlotUI.h"
#include "ui/lobby/GroupRunnerRequestSlotUI.h"
#include "ui/lobby/GroupRunnerToastUI.h"

namespace Vantrel::UI::Lobby
{

void PartyComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<GroupRunner>("GroupRunner");
    registry.Register<GroupRunnerAlarmUI>("GroupRunnerAlarmUI");
    registry.Register<GroupRunnerAlertUI>("GroupRunnerAlertUI");
    registry.Register<GroupRunnerLocation>("GroupRunnerLocation");
    registry.Register<GroupRunnerMainSlotUI>("GroupRunnerMainSlotUI");
    registry.Register<GroupRunnerPartySlotUI>("GroupRunnerPartySlotUI");
    registry.Register<GroupRunnerInviteSlotUI>("GroupRunnerInviteSlotUI");
    registry.Register<GroupRunnerRequestSlotUI>("GroupRunnerRequestSlotUI");
    registry.Register<GroupRunnerToastUI>("GroupRunnerToastUI");
}

} // namespace Vantrel::UI::Lobby
