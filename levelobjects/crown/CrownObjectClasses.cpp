/*
 * Binds the class name "VTCrown" to its component type in whichever registry the caller passes in.
 */
#include "levelobjects/crown/CrownObjectClasses.h"

#include "levelobjects/crown/VTCrown.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine::LevelObjects
{

void CrownObjectClasses::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    registry.Register<VTCrown>("VTCrown");
}

} // namespace Vantrel::Engine::LevelObjects
