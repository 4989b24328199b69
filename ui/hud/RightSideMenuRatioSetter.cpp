/*
 * Sets the fitter's ratio once, at start, and leaves it as it was when the fitter or main camera
 * is missing.
 */
#include "ui/hud/RightSideMenuRatioSetter.h"

#include "platform/render/Camera.h"

namespace Vantrel::UI::Widgets
{

void RightSideMenuRatioSetter::Start()
{
    Platform::AspectRatioFitter* fitter = ratioFitter.Get();
    const Platform::Camera* camera = Platform::Camera::Main();
    if (fitter != nullptr && camera != nullptr)
    {
        // With the default fields, an aspect of 2.0 gives 1.075269 + 0.125 = 1.200269.
        fitter->SetAspectRatio(RatioFor(camera->Aspect()));
    }
}

} // namespace Vantrel::UI::Widgets
