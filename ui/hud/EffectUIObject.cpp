/*
 * Prepares an overlay each time it is enabled and turns world points into screen points for the
 * derived kinds. The row must be set before the object is enabled, because EnableStep reads it
 * only then. Disabling clears it, so each use needs its row set again.
 */
#include "ui/hud/EffectUIObject.h"

#include "data/tables/EffectUIData.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/toolkit/RemovalFeedback.h"

namespace Vantrel::UI
{

// The camera and the row are not copied: a copy takes its own camera when enabled and starts
// without a row.
EffectUIObject::EffectUIObject(const EffectUIObject& other)
    : Behaviour(other), _mmfPlayer(other._mmfPlayer), _uiParticle(other._uiParticle)
{
}

// The copy constructor took over the source's references; without this mapping the copy would go
// on driving the source's player and particle renderer.
void EffectUIObject::OnCloned(const Platform::CloneMap& map)
{
    _mmfPlayer = map.Map(_mmfPlayer);
    _uiParticle = map.Map(_uiParticle);
}

void EffectUIObject::TakeMainCamera()
{
    _mainCamera = Platform::Ref<Platform::Camera>(Platform::Camera::Main());
}

void EffectUIObject::OnEnable()
{
    EnableStep();
}

void EffectUIObject::OnDisable()
{
    DisableStep();
}

void EffectUIObject::EnableStep()
{
    TakeMainCamera();
    transform().SetLocalScale(Platform::Vector3(1.0f, 1.0f, 1.0f));
    if (const Engine::Data::EffectUIData* data = _effectUIData)
    {
        SetParticleScale(data->ParticleScale);
        SetDestroyDelay(data->LifeTime);
    }
}

void EffectUIObject::SetParticleScale(const Platform::Vector3& scale)
{
    if (Platform::UIParticle* particle = _uiParticle.Get())
    {
        particle->Scale3D = scale;
    }
}

void EffectUIObject::SetDestroyDelay(float delay)
{
    Platform::FeedbackPlayer* player = _mmfPlayer.Get();
    if (player == nullptr)
    {
        return;
    }
    if (Platform::RemovalFeedback* removal = player->GetComponentInChildren<Platform::RemovalFeedback>(true))
    {
        // Set before Play so that this run already uses the new delay; a player without a removal
        // step still plays.
        removal->Delay = delay;
    }
    player->Play();
}

Platform::Vector3 EffectUIObject::GetScreenPosition(const Platform::Vector3& world) const
{
    const Platform::Camera* camera = _mainCamera.Get();
    return camera != nullptr ? camera->WorldToScreenPoint(world) : Platform::Vector3();
}

} // namespace Vantrel::UI
