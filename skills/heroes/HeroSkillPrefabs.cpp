/*
 * Ties the C++ hero skill effect types to the string names under which a component registry knows
 * them. The registry comes in from the caller and nothing is kept here, so the one function is the
 * whole path from name to class.
 */
#include "skills/heroes/HeroSkillPrefabs.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "skills/heroes/DazodiSlidingEffect.h"
#include "skills/heroes/PullingEffect.h"
#include "skills/heroes/RivudActiveSkillA.h"
#include "skills/heroes/RivudActiveSkillB.h"
#include "skills/heroes/RivudSkillMarker.h"
#include "skills/heroes/RoduraActiveSkill.h"
#include "skills/heroes/RoduraFireEffect.h"
#include "skills/heroes/RuzaviActiveSkillEffect.h"
#include "skills/heroes/RuzaviGhostEffect.h"
#include "skills/heroes/RuzaviSkillRootEffect.h"
#include "skills/heroes/VovoActiveSkillEffect.h"
#include "skills/heroes/VuvaActiveSkillA.h"
#include "skills/heroes/VuvaActiveSkillB.h"
#include "skills/heroes/ZozuActiveSkill.h"

namespace Vantrel::Engine
{

// The string, not the C++ type name, is the key, so a class can be renamed in code while its
// string stays as it is. Changing a string cuts off the prefab descriptions that still use the old
// one. A new effect kind needs its include as well as its entry here.
void HeroSkillPrefabs::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    registry.Register<VuvaActiveSkillA>("VuvaActiveSkillA");
    registry.Register<VuvaActiveSkillB>("VuvaActiveSkillB");
    registry.Register<ZozuActiveSkill>("ZozuActiveSkill");
    registry.Register<DazodiSlidingEffect>("DazodiSlidingEffect");
    registry.Register<VovoActiveSkillEffect>("VovoActiveSkillEffect");
    registry.Register<PullingEffect>("PullingEffect");
    registry.Register<RivudActiveSkillA>("RivudActiveSkillA");
    registry.Register<RivudActiveSkillB>("RivudActiveSkillB");
    registry.Register<RivudSkillMarker>("RivudSkillMarker");
    registry.Register<RuzaviActiveSkillEffect>("RuzaviActiveSkillEffect");
    registry.Register<RuzaviSkillRootEffect>("RuzaviSkillRootEffect");
    registry.Register<RuzaviGhostEffect>("RuzaviGhostEffect");
    registry.Register<RoduraActiveSkill>("RoduraActiveSkill");
    registry.Register<RoduraFireEffect>("RoduraFireEffect");
}

} // namespace Vantrel::Engine
