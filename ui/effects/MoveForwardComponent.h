#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Effects
{

// Moves its object along its forward axis: setting isRunning puts the object back where it stood at start
// and runs one move, in which each frame the object goes speedCurve(t) units forward (a distance a frame,
// not scaled by the frame time) while t runs from 0 to 1 over `duration` seconds.
class MoveForwardComponent : public Platform::Cloneable<MoveForwardComponent>
{
public:
    MoveForwardComponent() = default;
    MoveForwardComponent(const MoveForwardComponent& other) = default;

    Platform::AnimationCurve speedCurve = Platform::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    VANTREL_FIELD(MoveForwardComponent, speedCurve);
    float duration = 1.0f;
    VANTREL_FIELD(MoveForwardComponent, duration);
    bool isRunning = false;
    VANTREL_FIELD(MoveForwardComponent, isRunning);

    bool IsMoving() const { return _moving; }

protected:
    void Start() override;
    void Update() override;

private:
    Platform::Vector3 _position;
    bool _moving = false;
    float _t = 0.0f;
};

} // namespace Vantrel::Effects
