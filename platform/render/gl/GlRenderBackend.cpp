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

// One direction of a 9-tap Gaussian: across for pass 0, down for pass 1.
constexpr const char* kGaussianFragment = R"(#version 330 core
uniform sampler2D _MainTex;
uniform vec2 _TexelSize;
uniform vec2 _Direction;
in vec2 uv;
out vec4 color;
void main()
{
    const float weights[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
    vec2 step = _TexelSize * _Direction;
    vec4 sum = texture(_MainTex, uv) * weights[0];
    for (int i = 1; i < 5; ++i)
    {
        sum += texture(_MainTex, uv + step * float(i)) * weights[i];
        sum += texture(_MainTex, uv - step * float(i)) * weights[i];
    }
    color = vec4(sum.rgb, 1.0);
}
)";

GLint FilterOf(FilterMode filter)
{
    return filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
}

} // namespace

GlRenderBackend::GlRenderBackend(const GlFunctions& gl) : _gl(gl), _blur(gl), _gaussian(gl) {}

std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(const GlFunctions& gl, std::string& error)
{
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend(gl));
    if (!backend->_blur.Build(kFullScreenVertex, kOffsetBlurFragment, {}, error) ||
        !backend->_gaussian.Build(kFullScreenVertex, kGaussianFragment, {}, error))
    {
        error = "render pass programs: " + error;
        return nullptr;
    }
    gl.GenVertexArrays(1, &backend->_vertexArray);
    return backend;
}

GlRenderBackend::~GlRenderBackend()
{
    for (Target& target : _targets)
    {
        _gl.DeleteFramebuffers(1, &target.Framebuffer);
        _gl.DeleteTextures(1, &target.Texture);
    }
    if (_scratch.Texture != 0)
    {
        _gl.DeleteFramebuffers(1, &_scratch.Framebuffer);
        _gl.DeleteTextures(1, &_scratch.Texture);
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

void GlRenderBackend::BeginCamera(const RenderTextureDescriptor&)
{
    _gl.Disable(GL_SCISSOR_TEST);
}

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
        target->Descriptor = RenderTextureDescriptor{};
    }
    const int width = descriptor.Width > 0 ? descriptor.Width : 1;
    const int height = descriptor.Height > 0 ? descriptor.Height : 1;
    _gl.BindTexture(GL_TEXTURE_2D, target->Texture);
    if (target->Descriptor.Width != width || target->Descriptor.Height != height)
    {
        _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        _gl.BindFramebuffer(GL_FRAMEBUFFER, target->Framebuffer);
        _gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->Texture, 0);
        _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, FilterOf(filter));
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, FilterOf(filter));
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    target->Descriptor = descriptor;
    target->Descriptor.Width = width;
    target->Descriptor.Height = height;
    target->Live = true;
    return *target;
}

bool GlRenderBackend::BindDraw(RenderTargetIdentifier target)
{
    if (target.IsCameraTarget())
    {
        _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        _gl.Viewport(_cameraX, _cameraY, _cameraWidth, _cameraHeight);
        return _cameraWidth > 0 && _cameraHeight > 0;
    }
    const Target* found = target.IsTemporary() ? Find(target.PropertyId()) : nullptr;
    if (found == nullptr || !found->Live)
    {
        return false;
    }
    _gl.BindFramebuffer(GL_FRAMEBUFFER, found->Framebuffer);
    _gl.Viewport(0, 0, found->Descriptor.Width, found->Descriptor.Height);
    return true;
}

void GlRenderBackend::Copy(RenderTargetIdentifier source, RenderTargetIdentifier destination)
{
    GLuint readBuffer = 0;
    int sx = _cameraX, sy = _cameraY, sw = _cameraWidth, sh = _cameraHeight;
    if (!source.IsCameraTarget())
    {
        const Target* found = source.IsTemporary() ? Find(source.PropertyId()) : nullptr;
        if (found == nullptr || !found->Live)
        {
            return;
        }
        readBuffer = found->Framebuffer;
        sx = sy = 0;
        sw = found->Descriptor.Width;
        sh = found->Descriptor.Height;
    }
    GLuint drawBuffer = 0;
    int dx = _cameraX, dy = _cameraY, dw = _cameraWidth, dh = _cameraHeight;
    if (!destination.IsCameraTarget())
    {
        const Target* found = destination.IsTemporary() ? Find(destination.PropertyId()) : nullptr;
        if (found == nullptr || !found->Live)
        {
            return;
        }
        drawBuffer = found->Framebuffer;
        dx = dy = 0;
        dw = found->Descriptor.Width;
        dh = found->Descriptor.Height;
    }
    if (readBuffer == drawBuffer)
    {
        return;
    }
    _gl.BindFramebuffer(GL_READ_FRAMEBUFFER, readBuffer);
    _gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, drawBuffer);
    _gl.BlitFramebuffer(sx, sy, sx + sw, sy + sh, dx, dy, dx + dw, dy + dh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

GLuint GlRenderBackend::SourceTexture(RenderTargetIdentifier source, int& width, int& height)
{
    if (source.IsCameraTarget())
    {
        if (_cameraWidth <= 0 || _cameraHeight <= 0)
        {
            return 0;
        }
        if (_scratch.Texture == 0)
        {
            _gl.GenTextures(1, &_scratch.Texture);
            _gl.GenFramebuffers(1, &_scratch.Framebuffer);
        }
        _gl.BindTexture(GL_TEXTURE_2D, _scratch.Texture);
        if (_scratch.Descriptor.Width != _cameraWidth || _scratch.Descriptor.Height != _cameraHeight)
        {
            _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _cameraWidth, _cameraHeight, 0, GL_RGBA,
                           GL_UNSIGNED_BYTE, nullptr);
            _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            _gl.BindFramebuffer(GL_FRAMEBUFFER, _scratch.Framebuffer);
            _gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _scratch.Texture,
                                     0);
            _scratch.Descriptor.Width = _cameraWidth;
            _scratch.Descriptor.Height = _cameraHeight;
        }
        _gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        _gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, _scratch.Framebuffer);
        _gl.BlitFramebuffer(_cameraX, _cameraY, _cameraX + _cameraWidth, _cameraY + _cameraHeight, 0, 0,
                            _cameraWidth, _cameraHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        width = _cameraWidth;
        height = _cameraHeight;
        return _scratch.Texture;
    }
    const Target* found = source.IsTemporary() ? Find(source.PropertyId()) : nullptr;
    if (found == nullptr || !found->Live)
    {
        return 0;
    }
    width = found->Descriptor.Width;
    height = found->Descriptor.Height;
    return found->Texture;
}

void GlRenderBackend::Draw(const RenderCommand& command, const ShaderGlobals& globals)
{
    int width = 0;
    int height = 0;
    const GLuint texture = SourceTexture(command.Source, width, height);
    if (texture == 0 || !BindDraw(command.Target))
    {
        return;
    }
    const Material& material = *command.DrawMaterial;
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
        if (BindDraw(command.Target))
        {
            if (command.Target.IsCameraTarget())
            {
                _gl.Enable(GL_SCISSOR_TEST);
                _gl.Scissor(_cameraX, _cameraY, _cameraWidth, _cameraHeight);
            }
            _gl.ClearColor(command.ClearColor.r, command.ClearColor.g, command.ClearColor.b,
                           command.ClearColor.a);
            _gl.Clear(GL_COLOR_BUFFER_BIT);
            _gl.Disable(GL_SCISSOR_TEST);
            _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        break;
    case RenderCommandKind::SetGlobalFloat:
    case RenderCommandKind::SetGlobalTexture:
        // Written into the globals by the context; read when a material samples them.
        break;
    }
}

void GlRenderBackend::EndCamera()
{
    // Targets still made end with the camera, their textures kept for the next frame.
    for (Target& target : _targets)
    {
        target.Live = false;
    }
    _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    _gl.Viewport(_cameraX, _cameraY, _cameraWidth, _cameraHeight);
}

GLuint GlRenderBackend::TextureOf(RenderTargetIdentifier target) const
{
    const Target* found = target.IsTemporary() ? Find(target.PropertyId()) : nullptr;
    return found != nullptr ? found->Texture : 0;
}

std::vector<Color32> GlRenderBackend::ReadPixels(RenderTargetIdentifier target, int& width, int& height) const
{
    const Target* found = target.IsTemporary() ? Find(target.PropertyId()) : nullptr;
    if (found == nullptr || !found->Live)
    {
        width = height = 0;
        return {};
    }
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
