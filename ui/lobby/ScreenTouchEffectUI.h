#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIParticle.h"

#include <optional>

namespace Vantrel::UI
{

// Plays a particle effect in the UI where the player touches or clicks: in the frame a touch begins (the
// first touch only; a held touch or a second finger starts nothing) or, with no touch present, in the frame
// the primary mouse button goes down. The effect's pivot moves to that point of this component's rectangle.
class ScreenTouchEffectUI final : public Platform::Cloneable<ScreenTouchEffectUI>
{
public:
    ScreenTouchEffectUI() = default;
    ScreenTouchEffectUI(const ScreenTouchEffectUI& other);

    // The effects played since the component was made.
    int Plays() const { return _plays; }

protected:
    void Awake() override;
    void Update() override;

private:
    // The screen point that starts an effect this frame, if any.
    static std::optional<Platform::Vector2> PressThisFrame();
    // The camera that sees this component's canvas: null for a screen-space canvas.
    const Platform::Camera* CanvasCamera() const;

    Platform::Ref<Platform::RectTransform> _uiParticlePivot;
    VANTREL_FIELD(ScreenTouchEffectUI, _uiParticlePivot);
    Platform::Ref<Platform::UIParticle> _uiParticle;
    VANTREL_FIELD(ScreenTouchEffectUI, _uiParticle);
    Platform::Ref<Platform::Camera> _uiCamera;
    int _plays = 0;
};

} // namespace Vantrel::UI
