#include "ui/hud/HudComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "platform/toolkit/ProgressBar.h"
#include "ui/hud/ItemUI.h"
#include "ui/hud/RacePositionPlayerUI.h"
#include "ui/hud/RacePositionUI.h"
#include "ui/hud/RespawnEffectComponent.h"
#include "ui/hud/TopBarUI.h"

namespace Vantrel::UI
{

void HudComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<Platform::ProgressBar>("ProgressBar");
    registry.Register<TopBarUI>("TopBarUI");
    registry.Register<RacePositionUI>("RacePositionUI");
    registry.Register<RacePositionPlayerUI>("RacePositionPlayerUI");
    registry.Register<ItemUI>("ItemUI");
    registry.Register<RespawnEffectComponent>("RespawnEffectComponent");
}

} // namespace Vantrel::UI
