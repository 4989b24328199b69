/*
 * Gathers the abilities of an object and passes the owner's spawn, tick and frame calls on to
 * them. Awake runs PreInitialization, which fills the cached list that the other passes walk.
 * InitData reaches each cached ability that still exists, while EveryFrame and EveryRender also
 * filter through Driven. Owner state such as activation or death is looked up in the parents on
 * demand.
 */
#include "match/core/levelobjects/model/VTObject.h"

#include "match/core/hero/IAgent.h"
#include "match/core/hero/INetworked.h"
#include "match/core/levelobjects/model/IObjectAnimEventHandler.h"
#include "match/core/levelobjects/model/ObjectOrientation.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/LayerMask.h"

namespace Vantrel::Engine
{
namespace
{
// What the tick and frame passes drive: abilities that still exist, are active and enabled, and have run
// their initialisation.
Ability* Driven(const Platform::Ref<Ability>& ability)
{
    Ability* live = ability.Get();
    return live != nullptr && live->IsActiveAndEnabled() && live->AbilityInitialized() ? live : nullptr;
}
} // namespace

// The model, animator, event handler and parameter hashes are not copied and start at their
// defaults.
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
    // A negative index means no usable layer, and the object then keeps the one it has.
    if (layer >= 0)
    {
        gameObject().SetLayer(layer);
    }
    // Without this, a second run would find the old entries and skip AttachTo for them.
    _abilities.clear();
    auto cache = [this](Ability* ability)
    {
        // An additional node may lie below this object or below another node, so the same ability
        // can turn up twice. A second entry would process it twice per tick.
        for (const Platform::Ref<Ability>& cached : _abilities)
        {
            if (cached.Get() == ability)
            {
                return;
            }
        }
        ability->AttachTo(this);
        _abilities.emplace_back(ability);
    };
    for (Ability* ability : GetComponentsInChildren<Ability>(true))
    {
        cache(ability);
    }
    for (const Platform::Ref<Platform::GameObject>& node : AdditionalAbilityNodes)
    {
        if (Platform::GameObject* live = node.Get())
        {
            for (Ability* ability : live->GetComponentsInChildren<Ability>(true))
            {
                cache(ability);
            }
        }
    }
}

void VTObject::InitData(int dataId)
{
    // Abilities() filters only on existence, so inactive or disabled abilities get their data too.
    for (Ability* ability : Abilities())
    {
        ability->InitData(dataId);
    }
}

// The tick and frame paths walk the cached handles in place: nothing is allocated per tick.
void VTObject::EveryFrame()
{
    // Two separate passes: with abilities A and B the order is early A, early B, process A,
    // process B. Driven is asked again in the second pass, so an ability disabled during the first
    // is not processed.
    for (const Platform::Ref<Ability>& ability : _abilities)
    {
        if (Ability* live = Driven(ability))
        {
            live->EarlyProcessAbility();
        }
    }
    for (const Platform::Ref<Ability>& ability : _abilities)
    {
        if (Ability* live = Driven(ability))
        {
            live->ProcessAbility();
        }
    }
}

void VTObject::EveryRender()
{
    for (const Platform::Ref<Ability>& ability : _abilities)
    {
        if (Ability* live = Driven(ability))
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

std::vector<Ability*> VTObject::Abilities() const
{
    std::vector<Ability*> live;
    live.reserve(_abilities.size());
    for (const Platform::Ref<Ability>& ability : _abilities)
    {
        if (Ability* found = ability.Get())
        {
            live.push_back(found);
        }
    }
    return live;
}

void VTObject::SetPlayerRef(Platform::Net::PlayerRef playerRef)
{
    _playerRef = playerRef;
    // The text is derived here, so set both together to keep them in step.
    _playerId = playerRef.ToString();
}

INetworked* VTObject::Networked() const
{
    // Searched anew on each call, so the result follows a change of parent.
    return GetComponentInParent<INetworked>(true);
}

IAgent* VTObject::Agent() const
{
    return GetComponentInParent<IAgent>(true);
}

bool VTObject::IsActivated() const
{
    const INetworked* networked = Networked();
    return networked != nullptr && networked->IsActivated();
}

bool VTObject::IsDead() const
{
    const IAgent* agent = Agent();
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
