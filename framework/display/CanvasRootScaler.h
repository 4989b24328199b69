#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Platform
{
class CanvasScaler;
}

namespace Vantrel::Core
{

// Chooses how the UI canvas scales with the screen's proportions: the width on wide screens, the height on
// squarer ones (optionally blended).
class CanvasRootScaler : public Platform::Behaviour
{
public:
    void SetCanvasScalerTarget(Platform::CanvasScaler* scaler);
    void SetUseLerp(bool useLerp) { _useLerp = useLerp; }
    void SetCriteria(float ratioMin, float ratioMax)
    {
        _ratioCriteriaMin = ratioMin;
        _ratioCriteriaMax = ratioMax;
    }
    void SetScalers(float scalerMin, float scalerMax)
    {
        _scalerMin = scalerMin;
        _scalerMax = scalerMax;
    }

    // Screen height ÷ width, clamped to 0..1, and the criteria interval.
    void InitializeRaito();
    // The same from given pixel sizes.
    void InitializeRaito(int screenWidth, int screenHeight);
    void CalcCanvasScaler();
    void SetCanvasScaler();

    float ScreenRatio() const { return _screenRatio; }
    float CurScaler() const { return _curScaler; }

protected:
    void Start() override;

private:
    float _screenRatio = 1.0f;
    float _curScaler = 0.0f;
    float _ratioInterval = 1.0f;
    Platform::Ref<Platform::CanvasScaler> _canvasScaler;
    bool _useLerp = false;
    float _ratioCriteriaMin = 0.5f;
    float _ratioCriteriaMax = 0.75f;
    float _scalerMin = 0.0f;
    float _scalerMax = 1.0f;
};

} // namespace Vantrel::Core
