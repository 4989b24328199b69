/*
 * Finds the abilities of an object model when it wakes and passes spawns, ticks and frames on to
 * them. PreInitialization fills the list that the other calls walk, so it has to run before
 * InitData, EveryFrame or EveryRender can reach an ability. The list holds references that are
 * resolved anew at each use, and an ability that is gone is passed over. The queries about owner,
 * agent, activation and death store nothing and search the parents on every call.
 */
#include "levelobjects/model/VTObject.h"

#include "hero/IAgent.h"
#include "hero/INetworked.h"
#include "levelobjects/model/IObjectAnimEventHandler.h"
#include "levelobjects/model/ObjectOrientation.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/LayerMask.h"

namespace Vantrel::Engine
{
namespace
{
// What the tick and frame passes drive: abilities that still exist, are active and enabled, and have run
// their initialisation.
VTAbility* Driven(const Platform::Ref<VTAbility>& ability)
{
    // An ability that fails a test stays cached, so it is driven again from the first pass in
    // which it meets all of them.
    VTAbility* live = ability.Get();
    return live != nullptr && live->IsActiveAndEnabled() && live->AbilityInitialized() ? live : nullptr;
}
} // namespace

VTObject::VTObject(const VTObject& other)
    : Cloneable(other), AdditionalAbilityNodes(other.AdditionalAbilityNodes), _playerRef(other._playerRef),
      _playerId(other._playerId)
{
    // The copy caches its own abilities (those of the copied tree) when it is created.
}

void VTObject::Awake()
{
    PreInitialization();
}

void VTObject::PreInitialization()
{
    const int layer = Platform::LayerMask::NameToLayer(kLayerName);
    // A negative number means that no layer has this name; the object then keeps the layer it has.
    if (layer >= 0)
    {
        gameObject().SetLayer(layer);
    }
    // Emptying the list first lets a second run rebuild it instead of adding to it.
    _abilities.clear();
    auto cache = [this](VTAbility* ability)
    {
        // An ability can be found twice, for example when an additional node lies below the model
        // itself. Without this check it would be processed twice per tick.
        for (const Platform::Ref<VTAbility>& cached : _abilities)
        {
            if (cached.Get() == ability)
            {
                return;
            }
        }
        ability->AttachTo(this);
        _abilities.emplace_back(ability);
    };
    for (VTAbility* ability : GetComponentsInChildren<VTAbility>(true))
    {
        cache(ability);
    }
    // These come after the model's own abilities, so FindAbility prefers one of the model's own
    // when both match.
    for (const Platform::Ref<Platform::GameObject>& node : AdditionalAbilityNodes)
    {
        if (Platform::GameObject* live = node.Get())
        {
            for (VTAbility* ability : live->GetComponentsInChildren<VTAbility>(true))
            {
                cache(ability);
            }
        }
    }
}

void VTObject::InitData(int dataId)
{
    // Unlike the tick passes this also reaches abilities that are inactive, disabled or not yet
    // initialised.
    for (VTAbility* ability : Abilities())
    {
        ability->InitData(dataId);
    }
}

// The tick and frame paths walk the cached handles in place: nothing is allocated per tick.
void VTObject::EveryFrame()
{
    for (const Platform::Ref<VTAbility>& ability : _abilities)
    {
        if (VTAbility* live = Driven(ability))
        {
            live->EarlyProcessAbility();
        }
    }
    // A second loop, so that with abilities A and B the order is early A, early B, process A,
    // process B. The state is tested again because an early step may have disabled or removed an
    // ability.
    for (const Platform::Ref<VTAbility>& ability : _abilities)
    {
        if (VTAbility* live = Driven(ability))
        {
            live->ProcessAbility();
        }
    }
}

void VTObject::EveryRender()
{
    for (const Platform::Ref<VTAbility>& ability : _abilities)
    {
        if (VTAbility* live = Driven(ability))
        {
            live->RenderProcessAbility();
        }
    }
}

bool VTObject::SkillAction(GameplayAction action)
{
    (void)action;
    return false;
}

void VTObject::SkillComboAction() {}

std::vector<VTAbility*> VTObject::Abilities() const
{
    std::vector<VTAbility*> live;
    live.reserve(_abilities.size());
    for (const Platform::Ref<VTAbility>& ability : _abilities)
    {
        if (VTAbility* found = ability.Get())
        {
            live.push_back(found);
        }
    }
    return live;
}

void VTObject::SetPlayerRef(Platform::Net::PlayerRef playerRef)
{
    _playerRef = playerRef;
    // Set together with the reference, so the text key always names the same player.
    _playerId = playerRef.ToString();
}

INetworked* VTObject::Networked() const
{
    return GetComponentInParent<INetworked>(true);
}

IAgent* VTObject::Agent() const
{
    return GetComponentInParent<IAgent>(true);
}

bool VTObject::IsActivated() const
{
    const INetworked* networked = Networked();
    // A model without a networked owner counts as not activated.
    return networked != nullptr && networked->IsActivated();
}

bool VTObject::IsDead() const
{
    const IAgent* agent = Agent();
    // A model without an agent counts as alive.
    return agent != nullptr && agent->IsDead();
}

ObjectOrientation* VTObject::Orientation() const
{
    return FindAbility<ObjectOrientation>();
}

void VTObject::SetAnimatorWithAnimEventHandler(Platform::Animator* animator, IObjectAnimEventHandler* handler)
{
    _animator = animator;
    _animEventHandler = handler;
}

void VTObject::InitializeAnimationEvent(IObjectAnimEventHandler* handler)
{
    _animEventHandler = handler;
}

} // namespace Vantrel::Engine
