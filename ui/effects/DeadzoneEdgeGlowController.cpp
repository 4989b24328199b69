/*
 * Start stores the image's colour, and Update writes a freshly dimmed version of it every frame.
 */
#include "ui/effects/DeadzoneEdgeGlowController.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/math/Random.h"
#include "platform/ui/Image.h"

namespace Vantrel::Effects
{

void DeadzoneEdgeGlowController::Start()
{
    Platform::Image* image = _DeadzoneEdgeObject.Get();
    if (image == nullptr)
    {
        Platform::Debug::LogError("DeadzoneVFX: FlickerObject is null!");
        return;
    }
    _originColor = image->GetColor();
}

void DeadzoneEdgeGlowController::Update()
{
    Platform::Image* image = _DeadzoneEdgeObject.Get();
    if (image == nullptr)
    {
        return;
    }
    Platform::Random& random = Platform::Random::Of(Platform::Engine::Require());
    // Each frame starts again from the stored colour, so the factors never pile up: a starting
    // alpha of 0.5 with the default range stays between 0.4 and 0.5.
    _tempColor = _originColor;
    _tempColor.a *= random.Range(_flickerRange.x, _flickerRange.y);
    image->SetColor(_tempColor);
}

} // namespace Vantrel::Effects
