/*
 * Enters the overlay, runner, widget and loading panel components into the class registry, each
 * under a text name equal to its class name without the namespace. One call of Register does it
 * all, and its templates are the reason the component headers are included here. A new overlay
 * component needs its include and its own line in the list.
 */
#include "ui/hud/OverlayComponentClasses.h"

#include "framework/tools/SystemType.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "ui/hud/BlindEffectUI.h"
#include "ui/hud/BuffEffectUI.h"
#include "ui/hud/CharacterNameColorPalette.h"
#include "ui/hud/ClickHandler.h"
#include "ui/hud/DraggableConfigButton.h"
#include "ui/hud/EffectUIObject.h"
#include "ui/hud/EmojiUI.h"
#include "ui/hud/EmojiUISyncManager.h"
#include "ui/hud/EnvQuallitySetter.h"
#include "ui/hud/FeverTimeUI.h"
#include "ui/hud/HighlightGridEffectUI.h"
#include "ui/hud/HpBarUI.h"
#include "ui/hud/InGameConfigUI.h"
#include "ui/hud/InGameSettingUI.h"
#include "ui/hud/LifeOrbAcquireEffectUI.h"
#include "ui/hud/LoadingGameInfoCharacterSlot.h"
#include "ui/hud/LoadingGameInfoUI.h"
#include "ui/hud/LoadingPowerUpSlotUI.h"
#include "ui/hud/ManaOrbAcquireEffectUI.h"
#include "ui/hud/OrbAcquireEffectUIHandler.h"
#include "ui/hud/ParryButtonUI.h"
#include "ui/hud/RightSideMenuRatioSetter.h"
#include "ui/hud/SliderScrollbar.h"
#include "ui/hud/SnipeCrosshairEffectUI.h"
#include "ui/hud/SnipeShotEffectUI.h"
#include "ui/hud/UpdateSlider.h"
#include "ui/hud/WorldEffectTextUI.h"
#include "ui/hud/WorldEffectTextUIHandler.h"

namespace Vantrel::UI
{

// The names are plain strings that the compiler does not check against the types, so renaming a
// class leaves its old name registered until the string is changed too.
void OverlayComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<FeverTimeUI>("FeverTimeUI");
    registry.Register<WorldEffectTextUI>("WorldEffectTextUI");
    registry.Register<WorldEffectTextUIHandler>("WorldEffectTextUIHandler");
    // The two orb icons are registered as concrete classes; their shared base OrbAcquireEffectUI
    // has pure virtual methods, cannot be instantiated and has no entry.
    registry.Register<ManaOrbAcquireEffectUI>("ManaOrbAcquireEffectUI");
    registry.Register<LifeOrbAcquireEffectUI>("LifeOrbAcquireEffectUI");
    registry.Register<OrbAcquireEffectUIHandler>("OrbAcquireEffectUIHandler");
    // The pooled overlays over runners and places of the race.
    registry.Register<BlindEffectUI, EffectUIObject>("BlindEffectUI");
    // The overlays of this group pass EffectUIObject as a second type, unlike the other entries; a
    // new overlay of the same family should follow that form.
    registry.Register<BuffEffectUI, EffectUIObject>("BuffEffectUI");
    registry.Register<SnipeCrosshairEffectUI, EffectUIObject>("SnipeCrosshairEffectUI");
    registry.Register<HighlightGridEffectUI, EffectUIObject>("HighlightGridEffectUI");
    registry.Register<SnipeShotEffectUI, EffectUIObject>("SnipeShotEffectUI");
    registry.Register<ParryButtonUI>("ParryButtonUI");
    registry.Register<InGameSettingUI>("InGameSettingUI");
    // The level scene names the settings screen by class, for the openers that find it so.
    (void)Tools::SystemType::Of<InGameSettingUI>();
    registry.Register<InGameConfigUI>("InGameConfigUI");
    registry.Register<DraggableConfigButton>("DraggableConfigButton");

    // Runner overlays (the runner prefab carries the HP bar and the emoji bubble): the bar, the bubble and
    // its networked record, the name palette; then the scenes' small widgets.
    registry.Register<HpBarUI>("HpBarUI");
    registry.Register<EmojiUI>("EmojiUI");
    registry.Register<EmojiUISyncManager>("EmojiUISyncManager");
    registry.Register<CharacterNameColorPalette>("CharacterNameColorPalette");
    // The namespace is dropped from the names of the Widgets classes, so a class of the same name
    // in Vantrel::UI would ask for the same entry.
    registry.Register<Widgets::ClickHandler>("ClickHandler");
    // The spelling of this name follows the class; correcting only one of the two would make them
    // differ.
    registry.Register<Widgets::EnvQuallitySetter>("EnvQuallitySetter");
    registry.Register<Widgets::RightSideMenuRatioSetter>("RightSideMenuRatioSetter");
    registry.Register<Widgets::SliderScrollbar>("SliderScrollbar");
    registry.Register<Widgets::UpdateSlider>("UpdateSlider");

    // The match loading panel.
    registry.Register<LoadingGameInfoUI>("LoadingGameInfoUI");
    // The panel's classes nest by reference: the panel holds the runner cards, and each card holds
    // its deck slots, which is why the three are registered together.
    registry.Register<LoadingGameInfoCharacterSlot>("LoadingGameInfoCharacterSlot");
    registry.Register<LoadingPowerUpSlotUI>("LoadingPowerUpSlotUI");
}

} // namespace Vantrel::UI
