#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"

#include <functional>

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::Engine
{

class VTObject;

// Marks an object that damage-on-touch volumes treat as damageable. A runner's hit points live in its
// networked agent, so taking damage or health here changes nothing; reviving calls OnRevive.
class VTHealth : public Platform::Cloneable<VTHealth>
{
public:
    Platform::Ref<VTObject> Owner;
    std::function<void()> OnHit;
    std::function<void()> OnRevive;
    std::function<void()> OnDeath;

    VTHealth() = default;
    VTHealth(const VTHealth& other) : Cloneable(other), Owner(other.Owner) {}

    virtual void ReceiveHealth(int amount, Platform::GameObject* instigator)
    {
        (void)amount;
        (void)instigator;
    }
    virtual void Damage(int amount, Platform::GameObject* instigator, float flickerDuration,
                        float invincibilityDuration, const Platform::Vector3& damageDirection,
                        bool isCritical)
    {
        (void)amount;
        (void)instigator;
        (void)flickerDuration;
        (void)invincibilityDuration;
        (void)damageDirection;
        (void)isCritical;
    }
    virtual void UpdateHealthBar(bool show) { (void)show; }

    void Revive()
    {
        if (OnRevive)
        {
            OnRevive();
        }
    }
    void Kill() {}
};

} // namespace Vantrel::Engine
