/*
 * Binds component classes to name strings in a registry handed in by the caller. The work is one
 * flat pass: the runners, skins, upgrade and stat classes first, then three SystemType lookups
 * whose results are discarded, and last the deck classes through their own registrar, which gets
 * the same registry.
 */
#include "ui/shop/RunnersComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "ui/shop/DeckComponentClasses.h"
#include "ui/shop/GalleryController.h"
#include "ui/shop/RunnerSkillInformationUI.h"
#include "ui/shop/RunnerSlot.h"
#include "ui/shop/RunnerStarUI.h"
#include "ui/shop/RunnerStarsIndicatorUI.h"
#include "ui/shop/RunnerUpgradeBasicUI.h"
#include "ui/shop/RunnerUpgradeCost.h"
#include "ui/shop/RunnerUpgradeStatSlotUI.h"
#include "ui/shop/RunnerUpgradeStatUI.h"
#include "ui/shop/RunnerUpgradeUI.h"
#include "ui/shop/RunnersBackground.h"
#include "ui/shop/RunnersListUI.h"
#include "ui/shop/RunnersScrollUI.h"
#include "ui/shop/RunnersUI.h"
#include "ui/shop/SkillViewStatListUI.h"
#include "ui/shop/SkillViewStatUI.h"
#include "ui/shop/SkinScrollUI.h"
#include "ui/shop/SkinSlotUI.h"
#include "ui/shop/SkinUI.h"

namespace Vantrel::UI
{

void RunnersComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    // The name is a literal separate from the C++ class, so renaming the class does not rename the
    // component. Prefab descriptions refer to the literal, and both must change together.
    registry.Register<RunnersUI>("RunnersUI");
    registry.Register<RunnersListUI>("RunnersListUI");
    // RunnersListUI holds its scroll as a reference to VTScrollListUIBase, not to this class, and
    // that base is the second type named here.
    registry.Register<RunnersScrollUI, Core::UI::VTScrollListUIBase>("RunnersScrollUI");
    // The slot base is instantiated with RunnerSlotData, the row type RunnersListUI builds and
    // adds to the scroll.
    registry.Register<RunnerSlot, Core::UI::VTScrollSlotUIBase<RunnerSlotData>>("RunnerSlot");
    registry.Register<RunnersBackground>("RunnersBackground");
    registry.Register<SkinUI>("SkinUI");
    registry.Register<SkinScrollUI, Core::UI::VTScrollListUIBase>("SkinScrollUI");
    registry.Register<SkinSlotUI, Core::UI::VTScrollSlotUIBase<CharacterSkinSlotData>>("SkinSlotUI");
    registry.Register<RunnerUpgradeUI>("RunnerUpgradeUI");
    registry.Register<RunnerUpgradeBasicUI>("RunnerUpgradeBasicUI");
    registry.Register<RunnerUpgradeCost>("RunnerUpgradeCost");
    registry.Register<RunnerUpgradeStatUI>("RunnerUpgradeStatUI");
    registry.Register<RunnerUpgradeStatSlotUI>("RunnerUpgradeStatSlotUI");
    registry.Register<RunnerStarsIndicatorUI>("RunnerStarsIndicatorUI");
    registry.Register<RunnerStarUI>("RunnerStarUI");
    registry.Register<RunnerSkillInformationUI>("RunnerSkillInformationUI");
    registry.Register<SkillViewStatListUI>("SkillViewStatListUI");
    registry.Register<SkillViewStatUI>("SkillViewStatUI");
    registry.Register<GalleryController>("GalleryController");
    (void)Tools::SystemType::Of<RunnersUI>();
    (void)Tools::SystemType::Of<RunnerUpgradeUI>();
    (void)Tools::SystemType::Of<RunnerSkillInformationUI>();
    // The power-up deck belongs with the runners among the player's collection screens.
    DeckComponentClasses::Register(registry);
}

} // namespace Vantrel::UI
