/*
 * Turns the screen's height-to-width ratio into the canvas scaler's match value, once at Start.
 */
#include "framework/display/CanvasRootScaler.h"

#include "platform/engine/math/Mathf.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasScaler.h"

namespace Vantrel::Core
{

void CanvasRootScaler::SetCanvasScalerTarget(Platform::CanvasScaler* scaler)
{
    _canvasScaler = Platform::Ref<Platform::CanvasScaler>(scaler);
}

void CanvasRootScaler::Start()
{
    InitializeRaito();
    SetCanvasScaler();
}

void CanvasRootScaler::InitializeRaito()
{
    InitializeRaito(Platform::Screen::Width(), Platform::Screen::Height());
}

void CanvasRootScaler::InitializeRaito(int screenWidth, int screenHeight)
{
    // A portrait screen is clamped to 1.
    _screenRatio =
        Platform::Mathf::Clamp01(static_cast<float>(screenHeight) / static_cast<float>(screenWidth));
    // The interval is cached, so new criteria need another call here before CalcCanvasScaler.
    _ratioInterval = _ratioCriteriaMax - _ratioCriteriaMin;
}

void CanvasRootScaler::CalcCanvasScaler()
{
    // With the default criteria, 1920x1080 gives (0.5625 - 0.5) / 0.25 = 0.25, so the match value
    // is 0, or 0.25 when blending; 4:3 gives 1 either way.
    const float t = Platform::Mathf::Clamp01((_screenRatio - _ratioCriteriaMin) / _ratioInterval);
    if (_useLerp)
    {
        _curScaler = _scalerMin + t * (_scalerMax - _scalerMin);
    }
    else
    {
        _curScaler = t <= 0.5f ? _scalerMin : _scalerMax;
    }
}

void CanvasRootScaler::SetCanvasScaler()
{
    CalcCanvasScaler();
    if (Platform::CanvasScaler* scaler = _canvasScaler.Get())
    {
        scaler->SetMatchWidthOrHeight(_curScaler);
    }
}

} // namespace Vantrel::Core
