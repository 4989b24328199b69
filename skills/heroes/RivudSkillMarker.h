#pragma once

#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "skills/heroes/RivudActiveSkillEvent.h"

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::Engine
{

// The mark Rivud leaves on a target, a local visual under the target: it answers its owner's strike with the
// target, and hides once its target is gone, a strike on its target has ended, or a countdown starts.
class RivudSkillMarker final : public Platform::Cloneable<RivudSkillMarker, Platform::Behaviour>,
                               public Platform::EventListener<RivudActiveSkillEvent>,
                               public Platform::EventListener<GamePhaseChangedEvent>
{
public:
    RivudSkillMarker() = default;
    RivudSkillMarker(const RivudSkillMarker& other)
        : Cloneable(other), Platform::EventListener<RivudActiveSkillEvent>(),
          Platform::EventListener<GamePhaseChangedEvent>()
    {
    }

    void SetTarget(Platform::GameObject* target) { _target = target; }
    Platform::Net::PlayerRef TargetPlayerRef() const { return _targetPlayerRef; }
    void SetTargetPlayerRef(Platform::Net::PlayerRef player) { _targetPlayerRef = player; }
    Platform::Net::PlayerRef OwnerPlayerRef() const { return _ownerPlayerRef; }
    void SetOwnerPlayerRef(Platform::Net::PlayerRef player) { _ownerPlayerRef = player; }

    void OnEvent(const RivudActiveSkillEvent& e) override;
    void OnEvent(const GamePhaseChangedEvent& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Platform::Ref<Platform::GameObject> _target;
    Platform::Net::PlayerRef _targetPlayerRef = RivudActiveSkillEvent::NoPlayer();
    Platform::Net::PlayerRef _ownerPlayerRef = RivudActiveSkillEvent::NoPlayer();
};

} // namespace Vantrel::Engine
