#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Platform
{
class Collider;
}

namespace Vantrel::Engine::Item
{

// The hook object of a runner's wire, a child of the runner. Its collider is found and switched off when the
// object is created; while the hook flies it is on, and the wire's flight step reads its flag to know that
// the hook has not struck anything yet. An object without a collider keeps the flag by itself.
class WireHook final : public Platform::Cloneable<WireHook, Platform::Behaviour>
{
public:
    WireHook() = default;
    WireHook(const WireHook& other) : Cloneable(other) {}

    Platform::Collider* Collider() const { return _collider.Get(); }
    void EnableCollider(bool enable);
    // The hook flies: its collider is on.
    bool Flying() const { return _enabled; }

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::Collider> _collider;
    bool _enabled = false;
};

} // namespace Vantrel::Engine::Item
