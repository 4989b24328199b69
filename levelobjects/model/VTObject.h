#pragma once

#include "hero/movement/GameplayAction.h"
#include "levelobjects/model/VTAbility.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/net/PlayerRef.h"

#include <set>
#include <string>
#include <vector>

namespace Vantrel::Engine
{

class IAgent;
class INetworked;
class IObjectAnimEventHandler;

// The object model of a networked object (a runner's body): it caches the abilities on its object and below
// when it is created, initialises them at every spawn and drives them in the owner's ticks and frames.
// PlayerRef and PlayerID (the reference's text, the key of the player's skills) name the owning player.
class VTObject : public Platform::Cloneable<VTObject>
{
public:
    static constexpr const char* kLayerName = "Player";

    VTObject() = default;
    VTObject(const VTObject& other);

    // Puts the object on the layer "Player" and caches the abilities (every VTAbility on the object or below,
    // inactive ones included). Runs when the model is created.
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
        for (const Platform::Ref<VTAbility>& ability : _abilities)
        {
            if (auto* found = dynamic_cast<T*>(ability.Get()))
            {
                return found;
            }
        }
        return nullptr;
    }
    // The cached abilities that still exist, in the order they were found.
    std::vector<VTAbility*> Abilities() const;

    Platform::Net::PlayerRef PlayerRef() const { return _playerRef; }
    // Also sets PlayerID to the reference's text.
    void SetPlayerRef(Platform::Net::PlayerRef playerRef);
    const std::string& PlayerID() const { return _playerId; }

    // The networked owner above the model (or on its object); null when there is none.
    INetworked* Networked() const;
    // The agent above the model (or on its object); null when there is none.
    IAgent* Agent() const;

    // The hashes of the animator parameters the abilities registered and the animator has.
    std::set<int>& AnimatorParameters() { return _animatorParameters; }
    const std::set<int>& AnimatorParameters() const { return _animatorParameters; }

    IObjectAnimEventHandler* AnimEventHandler() const { return _animEventHandler.Get(); }
    // Keeps the handler of the model's animation events.
    void InitializeAnimationEvent(IObjectAnimEventHandler* handler);

protected:
    void Awake() override;

private:
    std::vector<Platform::Ref<VTAbility>> _abilities;
    Platform::Net::PlayerRef _playerRef;
    std::string _playerId;
    Platform::Ref<IObjectAnimEventHandler> _animEventHandler;
    std::set<int> _animatorParameters;
};

} // namespace Vantrel::Engine
