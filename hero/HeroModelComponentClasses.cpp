/*
 * Ties four component classes to the names that prefab descriptions use for them, so renaming a
 * string here also means changing those descriptions.
 */
#include "hero/HeroModelComponentClasses.h"

#include "hero/VTHero.h"
#include "hero/anim/TimelineSignalReceiver.h"
#include "match/core/levelobjects/model/OrbAcquireDelayTimer.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine
{

void HeroModelComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<VTObject>("VTObject");
    // VTObject, passed as the second type, is already registered by the line above.
    registry.Register<VTHero, VTObject>("VTHero");
    registry.Register<OrbAcquireDelayTimer>("OrbAcquireDelayTimer");
    registry.Register<TimelineSignalReceiver>("TimelineSignalReceiver");
}

} // namespace Vantrel::Engine
