#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/render/FilterMode.h"
#include "platform/render/IRenderBackend.h"
#include "platform/render/RenderTargetIdentifier.h"
#include "platform/render/gl/GlFunctions.h"
#include "platform/render/gl/GlShader.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{

// The render passes' backend in the window: temporary targets are textures with framebuffer objects (kept
// for reuse by size once released), the camera's colour target is its rectangle of the window's frame, a
// copy is a framebuffer blit and a draw through a material runs its shader's program over the whole target:
// "Hidden/CustomRenderFeature/Gaussianblur" (pass 0 across, pass 1 down) or, for any other shader, the
// screen blur that samples four corners "_offset" texels away. The context must be current.
//
// Software GL pays for every pixel, so the backend does no full-size work a frame does not need:
// - a draw from the camera's picture into a smaller target samples a bilinear copy of the picture at the
//   target's size (offsets still count in the picture's texels), not a full-size copy;
// - a copy of a whole bilinear target into another is deferred: the destination shows the source's texture,
//   scaled, until one of the two is written again, when the copy is made for real (or when its pixels are
//   read). A published blur then costs no full-size copy;
// - a clear of a temporary target waits until the target is read or drawn in part; a whole copy into it
//   makes it needless.
class GlRenderBackend final : public IRenderBackend
{
public:
    // Null with a reason when a program does not build.
    static std::unique_ptr<GlRenderBackend> Create(const GlFunctions& gl, std::string& error);
    ~GlRenderBackend() override;
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;

    // The camera's rectangle in the window's frame, in pixels from the bottom left; set before BeginCamera.
    void SetCameraRect(int x, int y, int width, int height);

    void BeginCamera(const RenderTextureDescriptor& cameraTarget) override;
    void Execute(const RenderCommand& command, const ShaderGlobals& globals) override;
    void EndCamera() override;

    // The texture that shows a temporary target's picture (0 when it was never made): what a material
    // sampling a published target reads, its camera ended or not. A deferred copy's source texture stands in
    // for its destination.
    GLuint TextureOf(RenderTargetIdentifier target);
    // A made temporary target's pixels, bottom row first (empty when it is not made); deferred work on it is
    // done first.
    std::vector<Color32> ReadPixels(RenderTargetIdentifier target, int& width, int& height);

private:
    struct Target
    {
        int Id = 0;
        RenderTextureDescriptor Descriptor;
        GLuint Texture = 0;
        GLuint Framebuffer = 0;
        FilterMode Filter = FilterMode::Bilinear;
        bool Live = false;
        // Deferred work: the id of the target whose texture shows this one's picture (0: none), and a clear
        // not yet done.
        int ShownBy = 0;
        bool ClearPending = false;
        Color PendingColor;
    };

    explicit GlRenderBackend(const GlFunctions& gl);

    Target* Find(int id);
    const Target* Find(int id) const;
    // A temporary target by its property id when it is made and not released.
    Target* FindLive(RenderTargetIdentifier target);
    // Sizes the target's texture (kept when the size holds) and sets its filter.
    void Allocate(Target& target, int width, int height, FilterMode filter);
    Target& Make(int id, const RenderTextureDescriptor& descriptor, FilterMode filter);
    // Binds the target for drawing and sets its viewport; false when it names nothing drawable.
    bool BindDraw(RenderTargetIdentifier target);
    // The texture to sample for a source drawn into a target of `targetWidth` x `targetHeight` (the camera's
    // picture copied into the scratch target first, at the target's size when that is smaller); `width` and
    // `height` are the source's own size.
    GLuint SourceTexture(RenderTargetIdentifier source, int targetWidth, int targetHeight, int& width,
                         int& height);
    void Copy(RenderTargetIdentifier source, RenderTargetIdentifier destination);
    void Blit(GLuint readBuffer, int sx, int sy, int sw, int sh, GLuint drawBuffer, int dx, int dy, int dw,
              int dh);
    // Deferred work: done on a target about to be read; done on the targets shown by one about to be written,
    // and dropped from the written one (`whole`: the write covers it all, so a pending clear goes too).
    void Settle(Target& target);
    void BeforeRead(Target& target);
    void BeforeWrite(Target& target, bool whole);
    void Draw(const RenderCommand& command, const ShaderGlobals& globals);

    const GlFunctions& _gl;
    GlShader _blur;
    GlShader _gaussian;
    GLuint _vertexArray = 0;
    std::vector<Target> _targets;
    // Copies of the camera's picture for draws that sample it, one per size.
    std::vector<Target> _scratches;
    int _cameraX = 0;
    int _cameraY = 0;
    int _cameraWidth = 0;
    int _cameraHeight = 0;
};

} // namespace Vantrel::Platform
