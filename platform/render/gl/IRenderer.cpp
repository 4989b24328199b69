/*
 * Saves the latest frame in three stages, capture, PNG encoding and file writing, and stops at the
 * first that fails with a reason in the error string.
 */
#include "platform/render/gl/IRenderer.h"

#include "platform/render/Texture2D.h"

#include <fstream>
#include <system_error>

namespace Vantrel::Platform
{

bool IRenderer::SaveScreenshot(const std::filesystem::path& path, std::string& error)
{
    const std::shared_ptr<Texture2D> frame = CaptureFrame();
    if (!frame)
    {
        error = "no frame to capture";
        return false;
    }
    const std::vector<std::uint8_t> png = frame->EncodeToPNG();
    if (png.empty())
    {
        error = "the frame could not be encoded";
        return false;
    }
    std::error_code ec;
    if (path.has_parent_path())
    {
        // The error code overload does not throw; if the folder could not be made, the stream
        // below fails to open and the write reports it.
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size())))
    {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace Vantrel::Platform
