/*
 * Files three wire classes in the caller's registry, each under a string equal to its class name;
 * only WireAbility is registered with a second type, Ability.
 */
#include "items/wire/WireComponentClasses.h"

#include "items/wire/WireAbility.h"
#include "items/wire/WireAbilityNetworkState.h"
#include "items/wire/WireHook.h"
#include "match/core/levelobjects/model/Ability.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine::Item
{

void WireComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<WireAbility, Ability>("WireAbility");
    registry.Register<WireAbilityNetworkState>("WireAbilityNetworkState");
    registry.Register<WireHook>("WireHook");
}

} // namespace Vantrel::Engine::Item
