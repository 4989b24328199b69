/*
 * Carries out a camera's render commands on OpenGL: it makes and releases temporary targets by id,
 * copies and clears them, and runs full-screen blur passes. SetCameraRect comes first, then
 * BeginCamera, Execute for the commands in order, and EndCamera; the camera target is a rectangle
 * of framebuffer 0. Clears of temporary targets, and copies between them from a bilinear source,
 * are only noted on the destination as ClearPending or ShownBy, and Settle performs them when the
 * pixels are needed. Code that touches a target's pixels must therefore go through BeforeRead or
 * BeforeWrite first.
 */
#include "platform/render/gl/GlRenderBackend.h"

#include "platform/render/Material.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/features/GaussianblurRenderFeature.h"

#include <cstddef>
#include <string_view>

namespace Vantrel::Platform
{

namespace
{

// One triangle over the whole target, its texture coordinates running 0..1 across the target.
constexpr const char* kFullScreenVertex = R"(#version 330 core
out vec2 uv;
void main()
{
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The screen blur: four samples "_offset" texels away on the diagonals.
constexpr const char* kOffsetBlurFragment = R"(#version 330 core
uniform sampler2D _MainTex;
uniform vec2 _TexelSize;
uniform float _offset;
in vec2 uv;
out vec4 color;
void main()
{
    vec2 o = _TexelSize * _offset;
    color = 0.25 * (texture(_MainTex, uv + vec2(o.x, o.y)) + texture(_MainTex, uv + vec2(-o.x, o.y)) +
                    texture(_MainTex, uv + vec2(o.x, -o.y)) + texture(_MainTex, uv + vec2(-o.x, -o.y)));
    color.a = 1.0;
}
)";

// One direction of a 9-tap Gaussian (across for pass 0, down for pass 1), read texel by texel and clamped at
// the edges. The pass draws between buffers of one size, so each fragment's own texel is the centre tap.
// Nine plain fetches cost a software rasteriser less than the five filtered ones of the paired-tap form
// (each of those reads four texels and blends them).
constexpr const char* kGaussianFragment = R"(#version 330 core
uniform sampler2D _MainTex;
uniform vec2 _TexelSize;
uniform vec2 _Direction;
in vec2 uv;
out vec4 color;
void main()
{
    const float weight[5] = float[](0.2270270270, 0.1945945946, 0.1216216216, 0.0540540541, 0.0162162162);
    ivec2 last = textureSize(_MainTex, 0) - 1;
    ivec2 at = ivec2(uv * vec2(last + 1));
    ivec2 step = ivec2(_Direction);
    vec4 sum = texelFetch(_MainTex, at, 0) * weight[0];
    for (int i = 1; i < 5; ++i)
    {
        sum += (texelFetch(_MainTex, clamp(at + i * step, ivec2(0), last), 0) +
                texelFetch(_MainTex, clamp(at - i * step, ivec2(0), last), 0)) * weight[i];
    }
    color = vec4(sum.rgb, 1.0);
}
)";

// Neither result is a mipmap filter: the targets have level 0 only, and a mipmapped minifying
// filter would leave their textures incomplete.
GLint FilterOf(FilterMode filter)
{
    return filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
}

} // namespace

GlRenderBackend::GlRenderBackend(const GlFunctions& gl) : _gl(gl), _blur(gl), _gaussian(gl) {}

// Building the programs can fail, so it is done here and not in the constructor; on failure the
// half-made backend is destroyed and the caller gets null with the reason in error.
std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(const GlFunctions& gl, std::string& error)
{
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend(gl));
    if (!backend->_blur.Build(kFullScreenVertex, kOffsetBlurFragment, {}, error) ||
        !backend->_gaussian.Build(kFullScreenVertex, kGaussianFragment, {}, error))
    {
        error = "render pass programs: " + error;
        return nullptr;
    }
    // A core profile draws nothing without a vertex array bound. This one stays empty, as the
    // vertex shader works its corners out from gl_VertexID.
    gl.GenVertexArrays(1, &backend->_vertexArray);
    return backend;
}

// The GL names are deleted through the function table, so the context they were made in must still
// be current here.
GlRenderBackend::~GlRenderBackend()
{
    for (Target& target : _targets)
    {
        _gl.DeleteFramebuffers(1, &target.Framebuffer);
        _gl.DeleteTextures(1, &target.Texture);
    }
    for (Target& scratch : _scratches)
    {
        _gl.DeleteFramebuffers(1, &scratch.Framebuffer);
        _gl.DeleteTextures(1, &scratch.Texture);
    }
    _gl.DeleteVertexArrays(1, &_vertexArray);
}

void GlRenderBackend::SetCameraRect(int x, int y, int width, int height)
{
    _cameraX = x;
    _cameraY = y;
    _cameraWidth = width;
    _cameraHeight = height;
}

// The scissor test would also clip the framebuffer blits and the clears that Settle makes, so it
// is off while the commands run.
void GlRenderBackend::BeginCamera(const RenderTextureDescriptor&)
{
    _gl.Disable(GL_SCISSOR_TEST);
}

// Released targets are found too. Make relies on that to revive one with its texture, and Settle
// to copy from a source that was released after the copy was recorded.
GlRenderBackend::Target* GlRenderBackend::Find(int id)
{
    for (Target& target : _targets)
    {
        if (target.Id == id)
        {
            return &target;
        }
    }
    return nullptr;
}

const GlRenderBackend::Target* GlRenderBackend::Find(int id) const
{
    for (const Target& target : _targets)
    {
        if (target.Id == id)
        {
            return &target;
        }
    }
    return nullptr;
}

// Gives null for the camera target, for an id that was never made and for one that has been
// released, so callers treat these alike.
GlRenderBackend::Target* GlRenderBackend::FindLive(RenderTargetIdentifier target)
{
    Target* found = target.IsTemporary() ? Find(target.PropertyId()) : nullptr;
    return found != nullptr && found->Live ? found : nullptr;
}

// Gives the texture storage of this size, reusing what it has when the size is unchanged. Fresh
// storage has undefined contents. The descriptor must still hold the old size on entry, and is
// updated last because both tests compare against it.
void GlRenderBackend::Allocate(Target& target, int width, int height, FilterMode filter)
{
    _gl.BindTexture(GL_TEXTURE_2D, target.Texture);
    if (target.Descriptor.Width != width || target.Descriptor.Height != height)
    {
        _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        _gl.BindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer);
        _gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Texture, 0);
        _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // A size change sets the parameters as well, which covers a new target whose Filter already
    // equals the wanted one. Clamping makes blur samples beyond the border repeat the edge texel
    // instead of wrapping to the opposite side.
    if (target.Filter != filter || target.Descriptor.Width != width || target.Descriptor.Height != height)
    {
        _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, FilterOf(filter));
        _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, FilterOf(filter));
        _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    target.Filter = filter;
    target.Descriptor.Width = width;
    target.Descriptor.Height = height;
}

// Makes the target of this id live. At an unchanged size the texture, its pixels and any deferred
// copy or clear stay; a new size starts over with undefined contents.
GlRenderBackend::Target& GlRenderBackend::Make(int id, const RenderTextureDescriptor& descriptor,
                                               FilterMode filter)
{
    Target* target = Find(id);
    if (target == nullptr)
    {
        target = &_targets.emplace_back();
        target->Id = id;
        _gl.GenTextures(1, &target->Texture);
        _gl.GenFramebuffers(1, &target->Framebuffer);
        // No real size is 0, so this makes the comparisons below, and those in Allocate, see a
        // change and create the storage.
        target->Descriptor.Width = 0;
        target->Descriptor.Height = 0;
    }
    // Sizes below 1 are raised to 1, so a request for 0 by 270 gives 1 by 270.
    const int width = descriptor.Width > 0 ? descriptor.Width : 1;
    const int height = descriptor.Height > 0 ? descriptor.Height : 1;
    if (target->Descriptor.Width != width || target->Descriptor.Height != height)
    {
        // A new texture: what it showed goes.
        BeforeWrite(*target, true);
    }
    Allocate(*target, width, height, filter);
    // The whole descriptor is taken over, then the raised size is put back: viewports, blits and
    // later size comparisons need the texture's real size.
    target->Descriptor = descriptor;
    target->Descriptor.Width = width;
    target->Descriptor.Height = height;
    target->Live = true;
    return *target;
}

// Binds the target and sets the viewport to cover it. False means there is nothing to draw into;
// with an empty camera rectangle framebuffer 0 is bound all the same. The caller unbinds after
// drawing.
bool GlRenderBackend::BindDraw(RenderTargetIdentifier target)
{
    if (target.IsCameraTarget())
    {
        _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        _gl.Viewport(_cameraX, _cameraY, _cameraWidth, _cameraHeight);
        return _cameraWidth > 0 && _cameraHeight > 0;
    }
    const Target* found = FindLive(target);
    if (found == nullptr)
    {
        return false;
    }
    _gl.BindFramebuffer(GL_FRAMEBUFFER, found->Framebuffer);
    _gl.Viewport(0, 0, found->Descriptor.Width, found->Descriptor.Height);
    return true;
}

void GlRenderBackend::Blit(GLuint readBuffer, int sx, int sy, int sw, int sh, GLuint drawBuffer, int dx,
                           int dy, int dw, int dh)
{
    _gl.BindFramebuffer(GL_READ_FRAMEBUFFER, readBuffer);
    _gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, drawBuffer);
    // Equal sizes map texel to texel, so nearest is exact; 1920 by 1080 into 960 by 540 is scaled
    // with linear filtering.
    const GLenum filter = sw == dw && sh == dh ? GL_NEAREST : GL_LINEAR;
    _gl.BlitFramebuffer(sx, sy, sx + sw, sy + sh, dx, dy, dx + dw, dy + dh, GL_COLOR_BUFFER_BIT, filter);
    _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Performs what was put off for this target. Copy and the clear command both go through
// BeforeWrite with whole set before they record anything, so at most one of the two is waiting.
void GlRenderBackend::Settle(Target& target)
{
    if (target.ShownBy != 0)
    {
        const Target* source = Find(target.ShownBy);
        // A ShownBy of 0 means no source. The source's own texture is up to date here: Copy
        // settled it first, and BeforeWrite settles its dependants before it changes.
        target.ShownBy = 0;
        if (source != nullptr)
        {
            Blit(source->Framebuffer, 0, 0, source->Descriptor.Width, source->Descriptor.Height,
                 target.Framebuffer, 0, 0, target.Descriptor.Width, target.Descriptor.Height);
        }
    }
    if (target.ClearPending)
    {
        target.ClearPending = false;
        _gl.BindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer);
        _gl.ClearColor(target.PendingColor.r, target.PendingColor.g, target.PendingColor.b,
                       target.PendingColor.a);
        _gl.Clear(GL_COLOR_BUFFER_BIT);
        _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

void GlRenderBackend::BeforeRead(Target& target)
{
    Settle(target);
}

// Call this before changing a target's pixels. Targets that merely show this one get their real
// copy first, while the old pixels still exist. With whole set, the target's own deferred work is
// dropped, since it would be overwritten; otherwise it is performed, because the pixels around the
// write remain.
void GlRenderBackend::BeforeWrite(Target& target, bool whole)
{
    for (Target& other : _targets)
    {
        if (other.ShownBy == target.Id)
        {
            Settle(other);
        }
    }
    if (whole)
    {
        target.ShownBy = 0;
        target.ClearPending = false;
    }
    else
    {
        Settle(target);
    }
}

void GlRenderBackend::Copy(RenderTargetIdentifier source, RenderTargetIdentifier destination)
{
    Target* from = source.IsCameraTarget() ? nullptr : FindLive(source);
    Target* to = destination.IsCameraTarget() ? nullptr : FindLive(destination);
    // A copy with a target that is not live, from the camera to itself or from a target to itself
    // does nothing.
    if ((!source.IsCameraTarget() && from == nullptr) || (!destination.IsCameraTarget() && to == nullptr) ||
        (source.IsCameraTarget() && destination.IsCameraTarget()) || (from != nullptr && from == to))
    {
        return;
    }
    if (from != nullptr)
    {
        // Reading comes before writing. After a copy from A to B, B shows A; copying B back to A
        // first gives B its own pixels, so two targets never show each other.
        BeforeRead(*from);
    }
    if (to != nullptr)
    {
        BeforeWrite(*to, true);
    }
    // Only a bilinear source can stand in for its copy. A point-filtered one would look blocky
    // when sampled at another size, where Blit scales linearly, so it is copied at once below.
    if (from != nullptr && to != nullptr && from->Filter == FilterMode::Bilinear)
    {
        // Deferred: the source's texture, scaled as the copy would scale it, shows the destination.
        to->ShownBy = from->Id;
        return;
    }
    // No source here means the camera, and the destination is then a temporary target, as camera
    // to camera has already returned.
    if (from == nullptr)
    {
        Blit(0, _cameraX, _cameraY, _cameraWidth, _cameraHeight, to->Framebuffer, 0, 0, to->Descriptor.Width,
             to->Descriptor.Height);
    }
    else if (to == nullptr)
    {
        Blit(from->Framebuffer, 0, 0, from->Descriptor.Width, from->Descriptor.Height, 0, _cameraX, _cameraY,
             _cameraWidth, _cameraHeight);
    }
    else
    {
        Blit(from->Framebuffer, 0, 0, from->Descriptor.Width, from->Descriptor.Height, to->Framebuffer, 0, 0,
             to->Descriptor.Width, to->Descriptor.Height);
    }
}

GLuint GlRenderBackend::SourceTexture(RenderTargetIdentifier source, int targetWidth, int targetHeight,
                                      int& width, int& height)
{
    if (source.IsCameraTarget())
    {
        if (_cameraWidth <= 0 || _cameraHeight <= 0)
        {
            return 0;
        }
        // Framebuffer 0 cannot be sampled, so the camera's pixels are first copied into a scratch
        // texture no larger than the target. A 1920 by 1080 camera drawn into 480 by 270 uses a
        // 480 by 270 scratch; a larger target gets the camera's size.
        const int w = targetWidth < _cameraWidth ? targetWidth : _cameraWidth;
        const int h = targetHeight < _cameraHeight ? targetHeight : _cameraHeight;
        Target* scratch = nullptr;
        for (Target& candidate : _scratches)
        {
            if (candidate.Descriptor.Width == w && candidate.Descriptor.Height == h)
            {
                scratch = &candidate;
            }
        }
        if (scratch == nullptr)
        {
            scratch = &_scratches.emplace_back();
            _gl.GenTextures(1, &scratch->Texture);
            _gl.GenFramebuffers(1, &scratch->Framebuffer);
            scratch->Descriptor.Width = 0;
            scratch->Descriptor.Height = 0;
            Allocate(*scratch, w, h, FilterMode::Bilinear);
        }
        Blit(0, _cameraX, _cameraY, _cameraWidth, _cameraHeight, scratch->Framebuffer, 0, 0, w, h);
        // The size reported is the camera's, not the scratch's, so the blur's offset is measured
        // in camera pixels: 1/1920 across in that example.
        width = _cameraWidth;
        height = _cameraHeight;
        return scratch->Texture;
    }
    Target* found = FindLive(source);
    if (found == nullptr)
    {
        return 0;
    }
    BeforeRead(*found);
    width = found->Descriptor.Width;
    height = found->Descriptor.Height;
    return found->Texture;
}

void GlRenderBackend::Draw(const RenderCommand& command, const ShaderGlobals& globals)
{
    int targetWidth = _cameraWidth;
    int targetHeight = _cameraHeight;
    Target* into = nullptr;
    if (!command.Target.IsCameraTarget())
    {
        into = FindLive(command.Target);
        if (into == nullptr)
        {
            return;
        }
        targetWidth = into->Descriptor.Width;
        targetHeight = into->Descriptor.Height;
    }
    int width = 0;
    int height = 0;
    // This may blit and leave framebuffer 0 bound, and so may BeforeWrite, so BindDraw has to
    // follow both.
    const GLuint texture = SourceTexture(command.Source, targetWidth, targetHeight, width, height);
    if (texture == 0)
    {
        return;
    }
    if (into != nullptr)
    {
        // The triangle covers the whole target with blending off, so nothing waiting on it needs
        // to be performed.
        BeforeWrite(*into, true);
    }
    if (!BindDraw(command.Target))
    {
        return;
    }
    const Material& material = *command.DrawMaterial;
    // A material with any other shader name is drawn with the four-sample blur.
    const bool gaussian = material.ShaderName() == RenderFeatures::GaussianblurRenderFeature::SHADER_NAME;
    const GlShader& program = gaussian ? _gaussian : _blur;
    program.Use();
    _gl.ActiveTexture(GL_TEXTURE0);
    _gl.BindTexture(GL_TEXTURE_2D, texture);
    _gl.Uniform1i(program.Uniform("_MainTex"), 0);
    _gl.Uniform2f(program.Uniform("_TexelSize"), 1.0f / static_cast<float>(width),
                  1.0f / static_cast<float>(height));
    if (gaussian)
    {
        const bool down = command.PassIndex == 1;
        _gl.Uniform2f(program.Uniform("_Direction"), down ? 0.0f : 1.0f, down ? 1.0f : 0.0f);
    }
    else
    {
        // The material's own value first, else the global one.
        const float* own = material.FindFloat(Material::PropertyToID("_offset"));
        _gl.Uniform1f(program.Uniform("_offset"), own != nullptr ? *own : globals.GetFloat("_offset"));
    }
    _gl.Disable(GL_DEPTH_TEST);
    _gl.Disable(GL_BLEND);
    _gl.Disable(GL_CULL_FACE);
    _gl.BindVertexArray(_vertexArray);
    // Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), which covers the target; the
    // parts outside are clipped.
    _gl.DrawArrays(GL_TRIANGLES, 0, 3);
    _gl.BindVertexArray(0);
    _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderBackend::Execute(const RenderCommand& command, const ShaderGlobals& globals)
{
    switch (command.Kind)
    {
    case RenderCommandKind::GetTemporaryTarget:
        Make(command.PropertyId, command.Descriptor, command.Filter);
        break;
    case RenderCommandKind::ReleaseTemporaryTarget:
        if (Target* target = Find(command.PropertyId))
        {
            // Only the mark changes. The texture stays for the next Make of this id and for
            // targets still showing it.
            target->Live = false;
        }
        break;
    case RenderCommandKind::Blit:
        if (command.DrawMaterial != nullptr)
        {
            Draw(command, globals);
        }
        else
        {
            Copy(command.Source, command.Target);
        }
        break;
    case RenderCommandKind::ClearTarget:
        if (command.Target.IsCameraTarget())
        {
            if (BindDraw(command.Target))
            {
                // glClear ignores the viewport, so the scissor rectangle keeps the clear inside
                // the camera's part of the window.
                _gl.Enable(GL_SCISSOR_TEST);
                _gl.Scissor(_cameraX, _cameraY, _cameraWidth, _cameraHeight);
                _gl.ClearColor(command.ClearColor.r, command.ClearColor.g, command.ClearColor.b,
                               command.ClearColor.a);
                _gl.Clear(GL_COLOR_BUFFER_BIT);
                _gl.Disable(GL_SCISSOR_TEST);
            }
        }
        else if (Target* target = FindLive(command.Target))
        {
            BeforeWrite(*target, true);
            // The clear only waits: if a full draw or copy into the target comes next, it is never
            // performed.
            target->ClearPending = true;
            target->PendingColor = command.ClearColor;
        }
        break;
    case RenderCommandKind::SetGlobalFloat:
    case RenderCommandKind::SetGlobalTexture:
        // Written into the globals by the context; read when a material samples them.
        break;
    }
}

// Deferred copies are left as they are, because TextureOf can answer for them with the source's
// texture.
void GlRenderBackend::EndCamera()
{
    // Targets still made end with the camera, their textures kept for the next frame; clears still waiting
    // are done now, as what is drawn after the camera may sample the targets.
    for (Target& target : _targets)
    {
        if (target.ClearPending)
        {
            Settle(target);
        }
        target.Live = false;
    }
    _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    _gl.Viewport(_cameraX, _cameraY, _cameraWidth, _cameraHeight);
}

// Works after EndCamera, as it does not ask for a live target. One step through ShownBy is enough,
// since Copy settles a source before it is shown. The texture may then have the source's size; 0
// means the camera or an unknown id.
GLuint GlRenderBackend::TextureOf(RenderTargetIdentifier target)
{
    const Target* found = target.IsTemporary() ? Find(target.PropertyId()) : nullptr;
    if (found != nullptr && found->ShownBy != 0)
    {
        found = Find(found->ShownBy);
    }
    return found != nullptr ? found->Texture : 0;
}

// Needs a live target, so it returns nothing after EndCamera. Rows come bottom first, as OpenGL
// stores them, and Color32 must be four bytes in red, green, blue, alpha order.
std::vector<Color32> GlRenderBackend::ReadPixels(RenderTargetIdentifier target, int& width, int& height)
{
    Target* found = FindLive(target);
    if (found == nullptr)
    {
        width = height = 0;
        return {};
    }
    BeforeRead(*found);
    width = found->Descriptor.Width;
    height = found->Descriptor.Height;
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    _gl.BindFramebuffer(GL_READ_FRAMEBUFFER, found->Framebuffer);
    _gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    _gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    _gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return pixels;
}

} // namespace Vantrel::Platform
