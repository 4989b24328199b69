#include "ui/hud/OverlayComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "ui/hud/DraggableConfigButton.h"
#include "ui/hud/FeverTimeUI.h"
#include "ui/hud/InGameConfigUI.h"
#include "ui/hud/InGameSettingUI.h"
#include "ui/hud/LifeOrbAcquireEffectUI.h"
#include "ui/hud/LoadingGameInfoCharacterSlot.h"
#include "ui/hud/LoadingGameInfoUI.h"
#include "ui/hud/LoadingPowerUpSlotUI.h"
#include "ui/hud/ManaOrbAcquireEffectUI.h"
#include "ui/hud/OrbAcquireEffectUIHandler.h"
#include "ui/hud/ParryButtonUI.h"
#include "ui/hud/WorldEffectTextUI.h"
#include "ui/hud/WorldEffectTextUIHandler.h"

namespace Vantrel::UI
{

void OverlayComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<FeverTimeUI>("FeverTimeUI");
    registry.Register<WorldEffectTextUI>("WorldEffectTextUI");
    registry.Register<WorldEffectTextUIHandler>("WorldEffectTextUIHandler");
    registry.Register<ManaOrbAcquireEffectUI>("ManaOrbAcquireEffectUI");
    registry.Register<LifeOrbAcquireEffectUI>("LifeOrbAcquireEffectUI");
    registry.Register<OrbAcquireEffectUIHandler>("OrbAcquireEffectUIHandler");
    registry.Register<ParryButtonUI>("ParryButtonUI");
    registry.Register<InGameSettingUI>("InGameSettingUI");
    registry.Register<InGameConfigUI>("InGameConfigUI");
    registry.Register<DraggableConfigButton>("DraggableConfigButton");
    // The match loading panel.
    registry.Register<LoadingGameInfoUI>("LoadingGameInfoUI");
    registry.Register<LoadingGameInfoCharacterSlot>("LoadingGameInfoCharacterSlot");
    registry.Register<LoadingPowerUpSlotUI>("LoadingPowerUpSlotUI");
}

} // namespace Vantrel::UI
