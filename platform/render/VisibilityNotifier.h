#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"

#include <functional>

namespace Vantrel::Platform
{

class Camera;

// Reports when what its object's renderer draws comes into or goes out of every enabled camera's view.
// After each frame's updates it tests a sphere of Radius around the object against the cameras' views: the
// object is visible while its renderer is enabled on an active object and the sphere reaches into some view.
// The first check reports the state found; later checks report changes only.
class VisibilityNotifier : public Cloneable<VisibilityNotifier, Behaviour>
{
public:
    VisibilityNotifier() = default;
    VisibilityNotifier(const VisibilityNotifier& other) : Cloneable(other), _radius(other._radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    bool IsVisible() const { return _visible; }

    std::function<void()> OnBecameVisible;
    std::function<void()> OnBecameInvisible;

    // Whether a sphere at the object's place reaches into the camera's view.
    bool IsSeenBy(const Camera& camera) const;
    // Runs the test now (after the frame's updates it runs by itself).
    void Check();

protected:
    void LateUpdate() override { Check(); }
    void OnDisable() override;

private:
    bool SeenByAnyCamera() const;

    float _radius = 1.0f;
    bool _visible = false;
    bool _checked = false;
};

} // namespace Vantrel::Platform
