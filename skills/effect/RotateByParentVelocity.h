#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Engine
{

class VTNetworkObjectController;

// Leans an attached effect along its runner's path: each frame the effect's local x angle follows the angle
// between the runner's velocity and its facing (mirrored when it faces -x). It switches itself off when the
// runner is gone, keeping the last tilt.
class RotateByParentVelocity final : public Platform::Cloneable<RotateByParentVelocity>
{
public:
    RotateByParentVelocity() = default;
    RotateByParentVelocity(const RotateByParentVelocity& other) : Cloneable(other) {}

    void SetController(VTNetworkObjectController* controller);
    void RotateByVelocity();

protected:
    void Update() override;
    void OnDisable() override;

private:
    Platform::Ref<VTNetworkObjectController> _controller;
};

} // namespace Vantrel::Engine
