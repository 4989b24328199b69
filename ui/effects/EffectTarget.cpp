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
    Platform::GameObject::Instantiate(*effect, transform().Position(), Platform::Quaternion::Identity());
}

} // namespace Vantrel::Effects
