#pragma once

#include "hero/VTNetworkObjectController.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/SnapshotInterpolation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ITriggerHandler.h"

#include <vector>

namespace Vantrel::Engine::LevelObjects
{

// The base of the obstacles that level assets place as networked objects of their own (a breakable block,
// boost areas, a damage volume, an item box, a timing drop block). While a runner of the session overlaps
// the object's trigger, the state authority asks the kind's OnHit; a hit that counts turns the trigger off,
// so no runner is hit again until the kind turns it back on. The kinds' networked timers carry the outcome to
// every peer, whose TickStep (once per simulation tick: on the state authority in its ticks, on a client in
// the ticks it runs forward) shows it.
//
// T is the effect record the kinds are made for; the base does not read it.
template <class T>
class VTOnHitboxBase : public Platform::Net::NetworkBehaviour, public Platform::ITriggerHandler
{
public:
    // The object takes part now.
    virtual bool IsActivated() const = 0;
    // A touch by `object`; true when it counted.
    virtual bool OnHit(Platform::GameObject& object) = 0;

    // A runner's touch: the kind's OnHit, and the trigger off when it counted.
    virtual void Collide(VTNetworkObjectController& runner)
    {
        if (OnHit(runner.gameObject()))
        {
            if (Platform::Collider* collider = _collider.Get())
            {
                collider->SetEnabled(false);
            }
        }
    }

    void OnTriggerStay(Platform::Collider& other) override
    {
        if (VTNetworkObjectController* runner = TouchingRunner(other))
        {
            Collide(*runner);
        }
    }

    void FixedUpdateNetwork() override
    {
        if (HasStateAuthority())
        {
            TickStep();
        }
    }

    void FollowTick(const Platform::Net::SnapshotInterpolation&) override
    {
        const Platform::Net::NetworkRunner* runner = Runner();
        if (runner != nullptr && runner->IsClient() && runner->IsForward())
        {
            TickStep();
        }
    }

    Platform::Collider* HitCollider() const { return _collider.Get(); }

protected:
    VTOnHitboxBase() = default;
    VTOnHitboxBase(const VTOnHitboxBase& other) : NetworkBehaviour(other), Platform::ITriggerHandler(other) {}

    // Kinds that must not take hits (none of the shipped ones).
    virtual bool DisableOnHit() const { return false; }
    // Once per simulation tick on every peer.
    virtual void TickStep() {}

    void Awake() override { _collider = GetComponent<Platform::Collider>(); }
    void OnEnable() override
    {
        if (Platform::Collider* collider = _collider.Get())
        {
            collider->SetEnabled(true);
        }
    }

    // The runner of this session behind the collider, when the touch is one the state authority takes.
    VTNetworkObjectController* TouchingRunner(Platform::Collider& other) const
    {
        if (DisableOnHit() || Object() == nullptr || !HasStateAuthority())
        {
            return nullptr;
        }
        auto* runner = other.GetComponentInParent<VTNetworkObjectController>(true);
        // Peers sharing a process share one physics world: only this session's runners count.
        return runner != nullptr && runner->Runner() == Runner() ? runner : nullptr;
    }

    static IAgent* AgentOf(Platform::GameObject& object) { return object.GetComponentInParent<IAgent>(true); }

    std::vector<BuffApplication> _buffData;

private:
    Platform::Ref<Platform::Collider> _collider;
};

} // namespace Vantrel::Engine::LevelObjects
