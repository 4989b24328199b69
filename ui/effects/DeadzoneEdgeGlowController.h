#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/Image.h"

namespace Vantrel::Effects
{

// Flickers the dead zone's edge image: each frame its colour is the colour it had at start with the alpha
// multiplied by a draw between _flickerRange.x and .y (both included) from the engine's seedable source.
class DeadzoneEdgeGlowController : public Platform::Cloneable<DeadzoneEdgeGlowController>
{
public:
    DeadzoneEdgeGlowController() = default;
    DeadzoneEdgeGlowController(const DeadzoneEdgeGlowController& other) = default;

    Platform::Ref<Platform::Image> _DeadzoneEdgeObject;
    VANTREL_FIELD_NAMED(DeadzoneEdgeGlowController, _DeadzoneEdgeObject, "DeadzoneEdgeObject");
    Platform::Vector2 _flickerRange{0.8f, 1.0f};
    VANTREL_FIELD(DeadzoneEdgeGlowController, _flickerRange);

    const Platform::Color& OriginColor() const { return _originColor; }

protected:
    void Start() override;
    void Update() override;

private:
    Platform::Color _originColor;
    Platform::Color _tempColor;
};

} // namespace Vantrel::Effects
