#include "ui/effects/EffectTarget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/Collider.h"

namespace Vantrel::Effects
{

void EffectTarget::OnTriggerEnter(Platform::Collider& other)
{
    const Platform::GameObject* touching = target.Get();
    const Platform::GameObject* effect = effectTemplate.Get();
    if (touching == nullptr || effect == nullptr || &other.gameObject() != touching)
    {
        return;
    }
    // The template may be kept switched off inside the zone's own prefab; its copy plays.
    Platform::GameObject::Instantiate(*effect, transform().Position(), Platform::Quaternion::Identity())
        .SetActive(true);
}

} // namespace Vantrel::Effects
