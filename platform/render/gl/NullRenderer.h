#pragma once

#include "platform/render/gl/IRenderer.h"

namespace Vantrel::Platform
{

// The renderer of the headless server: frames are counted, nothing is drawn or captured.
class NullRenderer final : public IRenderer
{
public:
    void Render() override { ++_frames; }
    std::shared_ptr<Texture2D> CaptureFrame() override { return nullptr; }
    int FrameCount() const override { return _frames; }

private:
    int _frames = 0;
};

} // namespace Vantrel::Platform
