/*
 * Borrows the scene's camera for one picture and scales the result to the thumbnail's size. Render
 * saves the camera's settings in a scoped CameraState, applies the view, calls the draw function
 * and lets the scope restore everything. Only then does it check the frame and sample its pixels.
 */
#include "editor/save/CameraThumbnailRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture2D.h"

#include <exception>
#include <stdexcept>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

// What the thumbnail changes on the camera, put back when it goes.
class CameraState
{
public:
    explicit CameraState(Platform::Camera& camera)
        : _camera(camera), _position(camera.gameObject().Transform().Position()),
          _orthographic(camera.Orthographic()), _fieldOfView(camera.FieldOfView()),
          _cullingMask(camera.CullingMask()), _clearFlags(camera.ClearFlags()),
          _background(camera.BackgroundColor())
    {
    }
    // Runs on a normal exit and on an exception alike, so a draw function that throws still leaves
    // the camera as it was.
    ~CameraState()
    {
        _camera.gameObject().Transform().SetPosition(_position);
        _camera.SetOrthographic(_orthographic);
        _camera.SetFieldOfView(_fieldOfView);
        _camera.SetCullingMask(_cullingMask);
        _camera.SetClearFlags(_clearFlags);
        _camera.SetBackgroundColor(_background);
    }
    CameraState(const CameraState&) = delete;
    CameraState& operator=(const CameraState&) = delete;

private:
    Platform::Camera& _camera;
    Platform::Vector3 _position;
    bool _orthographic;
    float _fieldOfView;
    int _cullingMask;
    Platform::CameraClearFlags _clearFlags;
    Platform::Color _background;
};

} // namespace

CameraThumbnailRenderer::CameraThumbnailRenderer(Platform::Camera& camera, DrawFrame drawFrame)
    : _camera(camera), _drawFrame(std::move(drawFrame))
{
}

Platform::Task<std::vector<Platform::Color32>> CameraThumbnailRenderer::Render(const LevelThumbnailView& view)
{
    std::shared_ptr<Platform::Texture2D> frame;
    {
        // Must be built before the first setter below, since it records the values current at this
        // moment. The enclosing braces end its life before the frame is read.
        const CameraState kept(_camera);
        _camera.gameObject().Transform().SetPosition(view.CameraPosition);
        _camera.SetOrthographic(false);
        _camera.SetFieldOfView(view.FieldOfView);
        const int hidden = Platform::LayerMask::NameToLayer(kHiddenLayer);
        // A negative index means no such layer exists; shifting by it would be undefined, so the
        // mask then stays as it is.
        if (hidden >= 0)
        {
            // Clears one bit and keeps the rest: for layer 8 the mask loses 256.
            _camera.SetCullingMask(_camera.CullingMask() & ~(1 << hidden));
        }
        _camera.SetClearFlags(Platform::CameraClearFlags::SolidColor);
        _camera.SetBackgroundColor(view.ClearColor);
        frame = _drawFrame ? _drawFrame() : nullptr;
    }
    if (frame == nullptr || frame->Width() < 1 || frame->Height() < 1)
    {
        throw std::runtime_error("the thumbnail's frame was not drawn");
    }
    // Nearest pixel, rows bottom-up as the frame holds them.
    std::vector<Platform::Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(view.Width) * static_cast<std::size_t>(view.Height));
    for (int y = 0; y < view.Height; ++y)
    {
        // Multiplies before dividing, in 64 bits, to keep precision without overflow. For a frame
        // 1080 high and a view 256 high, row 255 reads 275400 / 256 = 1075; the result stays below
        // the frame's height because y is below the view's.
        const int sourceY = static_cast<int>((static_cast<long long>(y) * frame->Height()) / view.Height);
        for (int x = 0; x < view.Width; ++x)
        {
            const int sourceX = static_cast<int>((static_cast<long long>(x) * frame->Width()) / view.Width);
            Platform::Color32 pixel = frame->GetPixel32(sourceX, sourceY);
            // Forces the pixel opaque, whatever alpha the frame holds.
            pixel.a = 255;
            pixels.push_back(pixel);
        }
    }
    co_return pixels;
}

} // namespace Vantrel::Engine::UserLevelEditor
