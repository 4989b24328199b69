/*
 * Binds two component classes to the names the registry knows them by; prefab descriptions must
 * spell them exactly like this.
 */
#include "platform/anim/AnimComponentClasses.h"

#include "platform/anim/Animator.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Platform
{

void AnimComponentClasses::Register(ComponentClassRegistry& registry)
{
    registry.Register<Animator>("Animator");
    registry.Register<PlayableDirector>("PlayableDirector");
}

} // namespace Vantrel::Platform
