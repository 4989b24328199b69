/*
 * Hands the runner to an EffectTarget and, on each late update, turns the overhead point it gives
 * into the marker's screen position through the base class's camera.
 */
#include "ui/hud/BuffEffectUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Vantrel::UI
{

void BuffEffectUI::SetTarget(Engine::IAgent* target)
{
    _targetAgent.Set(target);
    gameObject().SetActive(true);
    // Activation comes first because OnEnable takes the camera this placement needs; placing at
    // once avoids a frame at the previous spot.
    LateUpdate();
}

void BuffEffectUI::OnDisable()
{
    EffectUIObject::OnDisable();
    _targetAgent.Clear();
}

void BuffEffectUI::LateUpdate()
{
    if (!_targetAgent.Alive())
    {
        return;
    }
    if (const std::optional<Platform::Vector3> over = _targetAgent.OverheadPoint())
    {
        transform().SetPosition(GetScreenPosition(*over));
    }
}

} // namespace Vantrel::UI
