/*
 * Enters the skill and effect component classes in the registry it is handed, each under a string
 * equal to its class name.
 */
#include "skills/SkillComponentClasses.h"

#include "match/core/levelobjects/model/Ability.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "skills/AnimationEventHandler.h"
#include "skills/SkillAbility.h"
#include "skills/SkillTrigger.h"
#include "skills/SkillsStartup.h"
#include "skills/effect/RotateByParentVelocity.h"
#include "skills/effects/EffectPoolManager.h"

namespace Vantrel::Engine
{

void SkillComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    // SkillAbility is the one entry registered together with a second type, Ability. Prefab
    // descriptions name classes by these strings, so changing one means changing the descriptions
    // too.
    registry.Register<SkillAbility, Ability>("SkillAbility");
    registry.Register<SkillTrigger>("SkillTrigger");
    registry.Register<AnimationEventHandler>("AnimationEventHandler");
    registry.Register<RotateByParentVelocity>("RotateByParentVelocity");
    registry.Register<SkillsStartup>("SkillsStartup");
    registry.Register<EffectPoolManager>("EffectPoolManager");
}

} // namespace Vantrel::Engine
