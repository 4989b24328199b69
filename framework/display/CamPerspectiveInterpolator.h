#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"

namespace Vantrel::Platform
{
class Camera;
}

namespace Vantrel::Core
{

// Fakes perspective: turns and shrinks its object by the object's horizontal place on the screen.
class CamPerspectiveInterpolator : public Platform::Behaviour
{
public:
    enum class Axis
    {
        X = 0,
        Y = 1,
        Z = 2,
    };

    // The value at t of the straight line through a and b (not clamped).
    static float Interpolate(const Platform::Vector2& a, const Platform::Vector2& b, float t);

    void SetPositionAxis(Axis axis) { _positionAxis = axis; }
    void SetRotationAxis(Axis axis) { _rotationAxis = axis; }
    void SetRotationLine(const Platform::Vector2& r0, const Platform::Vector2& r1)
    {
        _r0 = r0;
        _r1 = r1;
    }
    void SetScaleLine(const Platform::Vector2& s0, const Platform::Vector2& s1)
    {
        _s0 = s0;
        _s1 = s1;
    }
    void SetCamera(Platform::Camera* camera);

    // One frame's work (also run by Update): std::out_of_range for a position axis outside X, Y, Z.
    void Apply();

protected:
    void OnEnable() override;
    void Update() override;

private:
    Axis _positionAxis = Axis::X;
    Axis _rotationAxis = Axis::Y;
    Platform::Vector2 _r0{0.0f, 0.0f};
    Platform::Vector2 _r1{0.5f, 25.0f};
    Platform::Vector2 _s0{0.0f, 1.0f};
    Platform::Vector2 _s1{0.5f, 0.85f};
    Platform::Ref<Platform::Camera> _cam;
};

} // namespace Vantrel::Core
