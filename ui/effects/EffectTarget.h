#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/physics/ITriggerHandler.h"

namespace Vantrel::Effects
{

// Spawns an effect where `target` touches this object's trigger: a new copy of effectTemplate at this
// object's position, unrotated, at the scene's root, switched on (the template may be kept off inside the
// zone's prefab). Contacts of any other object do nothing.
class EffectTarget : public Platform::Cloneable<EffectTarget>, public Platform::ITriggerHandler
{
public:
    EffectTarget() = default;
    EffectTarget(const EffectTarget& other) = default;

    Platform::Ref<Platform::GameObject> effectTemplate;
    VANTREL_FIELD(EffectTarget, effectTemplate);
    Platform::Ref<Platform::GameObject> target;
    VANTREL_FIELD(EffectTarget, target);

    void OnTriggerEnter(Platform::Collider& other) override;
};

} // namespace Vantrel::Effects
