/*
 * Subscribes the marker to strike and phase events while it is enabled and forgets its references
 * when disabled. Update and both handlers end the marker by deactivating its object, which leaves
 * the cleanup to OnDisable.
 */
#include "skills/heroes/RivudSkillMarker.h"

#include "match/core/modes/GamePhase.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine
{

void RivudSkillMarker::OnEnable()
{
    Platform::EventBus::Register<RivudActiveSkillEvent>(*this);
    Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
}

void RivudSkillMarker::OnDisable()
{
    _target = nullptr;
    _targetPlayerRef = RivudActiveSkillEvent::NoPlayer();
    _ownerPlayerRef = RivudActiveSkillEvent::NoPlayer();
    Platform::EventBus::Unregister<RivudActiveSkillEvent>(*this);
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
}

void RivudSkillMarker::Update()
{
    // The target has to be set before the first Update, since an empty reference hides the marker
    // at once.
    const Platform::GameObject* target = _target.Get();
    if (target == nullptr || !target->ActiveInHierarchy())
    {
        gameObject().SetActive(false);
    }
}

void RivudSkillMarker::OnEvent(const RivudActiveSkillEvent& e)
{
    if (e.Event == RivudActiveSkillEvent::E::FindTarget)
    {
        // The request's owner is not compared here; the answer carries this marker's owner for the
        // listener to match. Trigger refills the shared event instance, so read nothing of the
        // request after it.
        RivudActiveSkillEvent::Trigger(RivudActiveSkillEvent::E::ReceiveTarget, _ownerPlayerRef,
                                       _targetPlayerRef);
    }
    else if (e.Event == RivudActiveSkillEvent::E::Deactivate && e.TargetPlayerRef == _targetPlayerRef)
    {
        gameObject().SetActive(false);
    }
}

void RivudSkillMarker::OnEvent(const GamePhaseChangedEvent& e)
{
    if (e.Phase == GamePhase::Countdown)
    {
        gameObject().SetActive(false);
    }
}

} // namespace Vantrel::Engine
