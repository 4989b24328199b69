#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Effects
{

// A sphere that grows when started: its local scale is zero for `delay` seconds, then Size x Curve(t) each
// frame as t runs from 0 to 1 over `duration` seconds, and finally exactly Size.
class ShockWaveSphere : public Platform::Cloneable<ShockWaveSphere>
{
public:
    ShockWaveSphere() = default;
    ShockWaveSphere(const ShockWaveSphere& other) = default;

    Platform::Vector3 Size = Platform::Vector3::One();
    VANTREL_FIELD(ShockWaveSphere, Size);
    Platform::AnimationCurve Curve = Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    VANTREL_FIELD(ShockWaveSphere, Curve);
    float delay = 0.0f;
    VANTREL_FIELD(ShockWaveSphere, delay);
    float duration = 1.0f;
    VANTREL_FIELD(ShockWaveSphere, duration);

    // Starts (or restarts) the growth.
    void StartScaling();
    bool IsScaling() const { return _stage != Stage::Idle; }

protected:
    void Update() override;

private:
    enum class Stage
    {
        Idle,
        Waiting,
        Growing,
    };

    Stage _stage = Stage::Idle;
    float _waited = 0.0f;
    float _t = 0.0f;
};

} // namespace Vantrel::Effects
