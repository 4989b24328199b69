#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/toolkit/FeedbackPlayer.h"
#include "platform/ui/UIParticle.h"

namespace Vantrel::Engine::Data
{
struct EffectUIData;
}
namespace Vantrel::Platform
{
class Camera;
}

namespace Vantrel::UI
{

// A pooled screen overlay that belongs to a place or a runner of the race. Enabled, it takes the main camera
// and scale 1 and, when its taker gave it a screen-effect row, takes the row's particle scale and plays its
// feedback player with the removal step waiting the row's life. Disabled, it forgets the row, so a pooled
// copy never shows stale data.
class EffectUIObject : public Platform::Behaviour
{
public:
    void SetEffectUIData(const Engine::Data::EffectUIData* data) { _effectUIData = data; }
    const Engine::Data::EffectUIData* EffectUIData() const { return _effectUIData; }

    // The UI particle renderer's three-axis scale (nothing without one).
    virtual void SetParticleScale(const Platform::Vector3& scale);
    // Plays the feedback player with its removal step after `delay` seconds (nothing without one).
    virtual void SetDestroyDelay(float delay);
    // The main camera's screen point of a world place; the origin without a camera.
    Platform::Vector3 GetScreenPosition(const Platform::Vector3& world) const;

    const Platform::UIParticle* Particle() const { return _uiParticle.Get(); }

protected:
    EffectUIObject() = default;
    EffectUIObject(const EffectUIObject& other);

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const Platform::CloneMap& map) override;

    // The enable step every kind shares.
    void EnableStep();
    // The disable step every kind shares.
    void DisableStep() { _effectUIData = nullptr; }

    Platform::Camera* MainCamera() const { return _mainCamera.Get(); }
    void TakeMainCamera();

private:
    Platform::Ref<Platform::FeedbackPlayer> _mmfPlayer;
    VANTREL_FIELD(EffectUIObject, _mmfPlayer);
    Platform::Ref<Platform::UIParticle> _uiParticle;
    VANTREL_FIELD(EffectUIObject, _uiParticle);
    Platform::Ref<Platform::Camera> _mainCamera;
    const Engine::Data::EffectUIData* _effectUIData = nullptr;
};

} // namespace Vantrel::UI
