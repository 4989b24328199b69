#pragma once

#include "platform/anim/Animator.h"
#include "platform/anim/IAnimationEventHandler.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "ui/rewards/LootBoxSequenceEvent.h"

namespace Vantrel::UI::Rewards
{

// The model of one box tier. While enabled it plays the state of each box step it hears (appear, idle, open,
// disappear) and shows its idle and acquire effects; its animations report their start and end back through
// the sequence event (the appear and disappear states must end with TriggerAnimationFinish).
class LootBoxModel final : public Platform::Behaviour,
                           public Platform::EventListener<LootBoxSequenceEvent>,
                           public Platform::IAnimationEventHandler
{
public:
    void TriggerAnimationStart();
    void TriggerAnimationFinish();
    void ActivateAcquireEffect() { SetActive(_acquireEffectLayer.Get(), true); }
    void DeactivateAcquireEffect() { SetActive(_acquireEffectLayer.Get(), false); }
    void SetIdleEffectLayerState(bool state) { SetActive(_idleBoxEffectLayer.Get(), state); }

    void OnEvent(const LootBoxSequenceEvent& event) override;
    bool OnAnimationEvent(const Platform::AnimationEvent& animationEvent) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void SetActive(Platform::GameObject* object, bool active);

    Platform::Ref<Platform::GameObject> _acquireEffectLayer;
    VANTREL_FIELD(LootBoxModel, _acquireEffectLayer);
    Platform::Ref<Platform::GameObject> _idleBoxEffectLayer;
    VANTREL_FIELD(LootBoxModel, _idleBoxEffectLayer);
    Platform::Ref<Platform::Animator> _animator;
    VANTREL_FIELD(LootBoxModel, _animator);
};

} // namespace Vantrel::UI::Rewards
