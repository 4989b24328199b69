/*
 * Places the crosshair at the target's position plus Offset after each frame's updates.
 * SetEffectUIData and Show fill it in, and Hide clears both the row and the target.
 */
#include "items/kinds/SnipeCrosshairEffectUI.h"

#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Vantrel::UI
{

void SnipeCrosshairEffectUI::Show(Engine::IAgent& target)
{
    _target = Platform::Ref<Platform::Transform>(&target.AgentTransform());
    gameObject().SetActive(true);
    // Placed at once, so it does not wait at its previous spot for the next LateUpdate.
    LateUpdate();
}

void SnipeCrosshairEffectUI::Hide()
{
    _target = Platform::Ref<Platform::Transform>();
    _data = nullptr;
    gameObject().SetActive(false);
}

void SnipeCrosshairEffectUI::LateUpdate()
{
    if (const Platform::Transform* target = _target.Get())
    {
        transform().SetPosition(target->Position() + Offset);
    }
}

} // namespace Vantrel::UI
