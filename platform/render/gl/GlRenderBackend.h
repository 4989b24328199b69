#pragma once

#include "platform/engine/math/Color32.h"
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

    // The texture a temporary target was last made with (0 when never): what a material sampling a published
    // target reads, its camera ended or not.
    GLuint TextureOf(RenderTargetIdentifier target) const;
    // A made temporary target's pixels, bottom row first (empty when it is not made).
    std::vector<Color32> ReadPixels(RenderTargetIdentifier target, int& width, int& height) const;

private:
    struct Target
    {
        int Id = 0;
        RenderTextureDescriptor Descriptor;
        GLuint Texture = 0;
        GLuint Framebuffer = 0;
        bool Live = false;
    };

    explicit GlRenderBackend(const GlFunctions& gl);

    Target* Find(int id);
    const Target* Find(int id) const;
    Target& Make(int id, const RenderTextureDescriptor& descriptor, FilterMode filter);
    // Binds the target for drawing and sets its viewport; false when it names nothing drawable.
    bool BindDraw(RenderTargetIdentifier target);
    // The texture to sample for a source (the camera's picture copied into a scratch target first).
    GLuint SourceTexture(RenderTargetIdentifier source, int& width, int& height);
    void Copy(RenderTargetIdentifier source, RenderTargetIdentifier destination);
    void Draw(const RenderCommand& command, const ShaderGlobals& globals);

    const GlFunctions& _gl;
    GlShader _blur;
    GlShader _gaussian;
    GLuint _vertexArray = 0;
    std::vector<Target> _targets;
    Target _scratch;
    int _cameraX = 0;
    int _cameraY = 0;
    int _cameraWidth = 0;
    int _cameraHeight = 0;
};

} // namespace Vantrel::Platform
