#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Vantrel::Platform
{

class Texture2D;

// What draws a frame: the GL renderer of the client, the null renderer of the headless server and of tests.
class IRenderer
{
public:
    virtual ~IRenderer() = default;

    // Draws every camera's view of the world and every active canvas into the frame.
    virtual void Render() = 0;
    // The frame drawn last (before it is presented), bottom row first; null when nothing is drawn.
    virtual std::shared_ptr<Texture2D> CaptureFrame() = 0;
    virtual int FrameCount() const = 0;

    // CaptureFrame written as a PNG file (its folder is made when missing); false with a reason otherwise.
    bool SaveScreenshot(const std::filesystem::path& path, std::string& error);
};

} // namespace Vantrel::Platform
