#pragma once

#include "framework/display/IVirtualCamera.h"
#include "hero/camera/FramingBody.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Camera.h"

namespace Vantrel::Platform
{
class Camera;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

// The follow camera rig: a virtual camera with a framing body that places the scene camera, keeping its own
// rotation, so that the followed point stands at the body's screen position at the body's distance. It
// places the camera every frame after the updates; a snap places it at once, without blending.
class FollowCameraRig : public Platform::Cloneable<FollowCameraRig, Platform::Behaviour>,
                        public Core::IVirtualCamera
{
public:
    FollowCameraRig() = default;
    FollowCameraRig(const FollowCameraRig& other) = default;

    void SetCamera(Platform::Camera* camera) { _camera = camera; }
    VANTREL_SETTER_FIELD(FollowCameraRig, "camera", SetCamera);
    Platform::Camera* Camera() const { return _camera; }
    void SetFollow(Platform::Transform* follow) { _follow = follow; }
    VANTREL_SETTER_FIELD(FollowCameraRig, "follow", SetFollow);
    Platform::Transform* Follow() const { return _follow; }

    // The framing body; null when the rig has none.
    FramingBody* Body() { return _hasBody ? &_body : nullptr; }
    void SetHasBody(bool hasBody) { _hasBody = hasBody; }

    // Places the camera for the followed point at `position`.
    void SnapTo(const Platform::Vector3& position);
    // Where the camera stands for the followed point at `position` with the current framing.
    Platform::Vector3 CameraPositionFor(const Platform::Vector3& position) const;
    // Whether the next placement is a jump (always so: the rig places without damping).
    bool PreviousStateInvalid() const { return _invalid; }

    // IVirtualCamera
    void InvalidatePreviousState() override { _invalid = true; }
    bool HasFraming() const override { return _hasBody; }
    void SetCameraDistance(float distance) override { _body.CameraDistance = distance; }

protected:
    void LateUpdate() override;

private:
    Platform::Camera* _camera = nullptr;
    Platform::Transform* _follow = nullptr;
    FramingBody _body;
    bool _hasBody = true;
    bool _invalid = false;
};

} // namespace Vantrel::Engine
