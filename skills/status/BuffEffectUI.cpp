/*
 * Keeps a marker at a fixed offset from its target by copying the position on each late update.
 */
#include "skills/status/BuffEffectUI.h"

#include "platform/engine/Transform.h"

namespace Vantrel::UI
{

void BuffEffectUI::SetTarget(Platform::Transform* target)
{
    _target = Platform::Ref<Platform::Transform>(target);
    // Places the marker at once, so it does not wait at its old spot for the next update.
    LateUpdate();
}

void BuffEffectUI::LateUpdate()
{
    if (const Platform::Transform* target = _target.Get())
    {
        transform().SetPosition(target->Position() + Offset);
    }
}

} // namespace Vantrel::UI
