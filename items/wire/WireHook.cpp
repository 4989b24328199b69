#include "items/wire/WireHook.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace Vantrel::Engine::Item
{

void WireHook::Awake()
{
    _collider = gameObject().GetComponent<Platform::Collider>();
    // Off unless the wire has already shot the hook.
    EnableCollider(_enabled);
}

void WireHook::EnableCollider(bool enable)
{
    _enabled = enable;
    if (Platform::Collider* collider = _collider.Get())
    {
        collider->SetEnabled(enable);
    }
}

} // namespace Vantrel::Engine::Item
