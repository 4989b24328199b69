#pragma once

namespace Vantrel::Core
{

// What the camera manager needs of the scene's virtual follow camera (the camera rig of the hero layer).
class IVirtualCamera
{
public:
    virtual ~IVirtualCamera() = default;

    // The next frame jumps to the target instead of blending from the previous state.
    virtual void InvalidatePreviousState() = 0;
    // The camera has a framing component (the follow camera's distance control).
    virtual bool HasFraming() const = 0;
    virtual void SetCameraDistance(float distance) = 0;
};

} // namespace Vantrel::Core
