/*
 * Creates a new registry on each call, has seven classes add their kinds to it, and returns it as
 * const, so no more kinds can be registered through the result.
 */
#include "levelobjects/registry/MatchInteractionKinds.h"

#include "levelobjects/area/AreaObjectClasses.h"
#include "levelobjects/laser/LaserObjectClasses.h"
#include "levelobjects/managers/LevelObjectPrefabs.h"
#include "levelobjects/registry/InteractionKindRegistry.h"
#include "levelobjects/shooter/ShooterObjectClasses.h"
#include "levelobjects/switch/SwitchObjectClasses.h"
#include "levelobjects/trigger/TriggerObjectClasses.h"
#include "levelobjects/windmill/WindmillObjectClasses.h"

namespace Vantrel::Engine::LevelObjects
{

std::shared_ptr<const InteractionKindRegistry> MatchInteractionKinds::Create()
{
    // The order of the calls below does not decide placement: the registry keeps its kinds in a
    // map by type, and spawning follows PassOrder().
    auto kinds = std::make_shared<InteractionKindRegistry>();
    LevelObjectPrefabs::RegisterKinds(*kinds);
    WindmillObjectClasses::RegisterKinds(*kinds);
    SwitchObjectClasses::RegisterKinds(*kinds);
    ShooterObjectClasses::RegisterKinds(*kinds);
    LaserObjectClasses::RegisterKinds(*kinds);
    AreaObjectClasses::RegisterKinds(*kinds);
    TriggerObjectClasses::RegisterKinds(*kinds);
    return kinds;
}

} // namespace Vantrel::Engine::LevelObjects
