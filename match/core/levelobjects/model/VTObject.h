#pragma once

#include "match/core/hero/movement/GameplayAction.h"
#include "match/core/levelobjects/model/Ability.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/net/PlayerRef.h"

#include <set>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
class Animator;
}

namespace Vantrel::Engine
{

class IAgent;
class INetworked;
class IObjectAnimEventHandler;
class ObjectOrientation;

// The object model of a networked object (a runner's body): it caches the abilities on its object and below
// when it is created, initialises them at every spawn and drives them in the owner's ticks and frames.
// PlayerRef and PlayerID (the reference's text, the key of the player's skills) name the owning player.
class VTObject : public Platform::Cloneable<VTObject>
{
public:
    static constexpr const char* kLayerName = "Player";

    // Objects elsewhere whose abilities (theirs and their children's) are cached after the object's own.
    std::vector<Platform::Ref<Platform::GameObject>> AdditionalAbilityNodes;
    VANTREL_FIELD(VTObject, AdditionalAbilityNodes);

    VTObject() = default;
    VTObject(const VTObject& other);

    // Puts the object on the layer "Player" and caches the abilities (every Ability on the object or below,
    // inactive ones included, then those of AdditionalAbilityNodes not cached yet). Runs when the model is
    // created.
    virtual void PreInitialization();
    // Every ability's InitData.
    virtual void InitData(int dataId);
    // Once per simulation tick: the early processing of every active, enabled and initialised ability, then
    // the processing of each.
    virtual void EveryFrame();
    // Once per rendered frame: the render processing of every active, enabled and initialised ability.
    virtual void EveryRender();
    // Whether the skill bound to the action started; false here.
    virtual bool SkillAction(GameplayAction action);
    // Advances a skill combo on request of an item use; nothing here.
    virtual void SkillComboAction();

    // The first cached ability of kind T, or null.
    template <class T> T* FindAbility() const
    {
        for (const Platform::Ref<Ability>& ability : _abilities)
        {
            if (auto* found = dynamic_cast<T*>(ability.Get()))
            {
                return found;
            }
        }
        return nullptr;
    }
    // The cached abilities that still exist, in the order they were found.
    std::vector<Ability*> Abilities() const;

    Platform::Net::PlayerRef PlayerRef() const { return _playerRef; }
    // Also sets PlayerID to the reference's text.
    void SetPlayerRef(Platform::Net::PlayerRef playerRef);
    const std::string& PlayerID() const { return _playerId; }

    // The networked owner above the model (or on its object); null when there is none.
    INetworked* Networked() const;
    // The agent above the model (or on its object); null when there is none.
    IAgent* Agent() const;
    // The networked owner is activated; false without one.
    bool IsActivated() const;
    // The agent is dead; false without one.
    bool IsDead() const;
    // The orientation ability, when the object has one.
    ObjectOrientation* Orientation() const;

    // The visible model and its animator, as the object's asset or the owner sets them.
    Platform::Transform* Model() const { return _model.Get(); }
    void SetModel(Platform::Transform* model) { _model = model; }
    Platform::Animator* Animator() const { return _animator.Get(); }
    // Keeps the animator and the handler of its animation events.
    void SetAnimatorWithAnimEventHandler(Platform::Animator* animator, IObjectAnimEventHandler* handler);

    // The hashes of the animator parameters the abilities registered and the animator has.
    std::set<int>& AnimatorParameters() { return _animatorParameters; }
    const std::set<int>& AnimatorParameters() const { return _animatorParameters; }

    IObjectAnimEventHandler* AnimEventHandler() const { return _animEventHandler.Get(); }
    // Keeps the handler of the model's animation events.
    void InitializeAnimationEvent(IObjectAnimEventHandler* handler);

protected:
    void Awake() override;

private:
    std::vector<Platform::Ref<Ability>> _abilities;
    Platform::Ref<Platform::Transform> _model;
    Platform::Ref<Platform::Animator> _animator;
    Platform::Net::PlayerRef _playerRef;
    std::string _playerId;
    Platform::Ref<IObjectAnimEventHandler> _animEventHandler;
    std::set<int> _animatorParameters;
};

} // namespace Vantrel::Engine
