#include "ui/hud/OverlayComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "ui/hud/FeverTimeUI.h"

namespace Vantrel::UI
{

void OverlayComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<FeverTimeUI>("FeverTimeUI");
}

} // namespace Vantrel::UI
