/*
 * Both constructors point _behaviour at the new object itself, never at the copied one; enabling
 * is left to the World.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/World.h"

namespace Vantrel::Platform
{

Behaviour::Behaviour()
{
    _behaviour = this;
}

Behaviour::Behaviour(const Behaviour& other) : Component(other), _enabled(other._enabled)
{
    _behaviour = this;
}

void Behaviour::SetEnabled(bool enabled)
{
    World::Current().SetBehaviourEnabled(*this, enabled);
}

} // namespace Vantrel::Platform
