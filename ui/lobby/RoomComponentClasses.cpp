/*
 * Enters the room screen, its popups, their rows and the room's controllers into a component
 * registry that the caller passes in, each class under a name string. It keeps no state of its own
 * and runs straight through once. The last step asks for RoomUI's SystemType and drops the result,
 * so that call is there for its effect alone.
 */
#include "ui/lobby/RoomComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "ui/lobby/RoomActiveRunnerSlotUI.h"
#include "ui/lobby/RoomActiveSetOptionSlotUI.h"
#include "ui/lobby/RoomPopUpSelectRunners.h"
#include "ui/lobby/RoomPopUpSetOptions.h"
#include "ui/lobby/RoomPopUpSponsorship.h"
#include "ui/lobby/RoomPopUpUpgrade.h"
#include "ui/lobby/RoomRunnerSelectedSlotUI.h"
#include "ui/lobby/RoomRunnerSetOptionSlotUI.h"
#include "ui/lobby/RoomRunnerSlotUI.h"
#include "ui/lobby/RoomSetOptionBonusSlotUI.h"
#include "ui/lobby/RoomSetOptionRunnerSlotUI.h"
#include "ui/lobby/RoomSetOptionSlotUI.h"
#include "ui/lobby/RoomSponsorshipButton.h"
#include "ui/lobby/RoomSponsorshipRewardSlotUI.h"
#include "ui/lobby/RoomSponsorshipSlotUI.h"
#include "ui/lobby/RoomUI.h"
#include "ui/shop/RoomController.h"
#include "ui/shop/RoomObjectController.h"
#include "ui/shop/RoomRunnerController.h"
#include "ui/shop/SocialPlatformsHolder.h"

namespace Vantrel::UI
{

// Each string repeats its class's name but is not derived from it: renaming a class in C++ leaves
// the registered name as it was, and the two have to be kept in step by hand. A new room component
// needs both its include above and a line here.
void RoomComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<RoomUI>("RoomUI");
    registry.Register<RoomActiveRunnerSlotUI>("RoomActiveRunnerSlotUI");
    registry.Register<RoomActiveSetOptionSlotUI>("RoomActiveSetOptionSlotUI");
    registry.Register<RoomSponsorshipButton>("RoomSponsorshipButton");
    registry.Register<RoomPopUpSelectRunners>("RoomPopUpSelectRunners");
    registry.Register<RoomRunnerSlotUI>("RoomRunnerSlotUI");
    registry.Register<RoomRunnerSelectedSlotUI>("RoomRunnerSelectedSlotUI");
    registry.Register<RoomRunnerSetOptionSlotUI>("RoomRunnerSetOptionSlotUI");
    registry.Register<RoomPopUpSetOptions>("RoomPopUpSetOptions");
    registry.Register<RoomSetOptionSlotUI>("RoomSetOptionSlotUI");
    registry.Register<RoomSetOptionRunnerSlotUI>("RoomSetOptionRunnerSlotUI");
    registry.Register<RoomSetOptionBonusSlotUI>("RoomSetOptionBonusSlotUI");
    registry.Register<RoomPopUpSponsorship>("RoomPopUpSponsorship");
    registry.Register<RoomSponsorshipSlotUI>("RoomSponsorshipSlotUI");
    registry.Register<RoomSponsorshipRewardSlotUI>("RoomSponsorshipRewardSlotUI");
    registry.Register<RoomPopUpUpgrade>("RoomPopUpUpgrade");
    // These four are declared under ui/shop, not ui/lobby, yet are registered together with the
    // screen's own classes.
    registry.Register<SocialPlatformsHolder>("SocialPlatformsHolder");
    registry.Register<RoomController>("RoomController");
    registry.Register<RoomObjectController>("RoomObjectController");
    registry.Register<RoomRunnerController>("RoomRunnerController");
    // The hub's my-room button opens the screen by class.
    (void)Tools::SystemType::Of<RoomUI>();
}

} // namespace Vantrel::UI
