#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/render/AntialiasingMode.h"

namespace Vantrel::Platform
{

// The render settings of a camera's object that go beyond the camera itself: its anti-aliasing mode.
class CameraRenderData : public Cloneable<CameraRenderData, Behaviour>
{
public:
    CameraRenderData() = default;
    CameraRenderData(const CameraRenderData& other) = default;

    AntialiasingMode Antialiasing() const { return _antialiasing; }
    void SetAntialiasing(AntialiasingMode mode) { _antialiasing = mode; }

private:
    AntialiasingMode _antialiasing = AntialiasingMode::None;
};

} // namespace Vantrel::Platform
