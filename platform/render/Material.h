#pragma once

#include "platform/engine/math/Color.h"
#include "platform/render/NamedValueList.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{

class Texture2D;

// The look a renderer draws with: a shader name, named float and colour values, enabled keywords and a
// render queue. A plain value: copying one gives an independent material. Renderers share a material
// through std::shared_ptr and make their own copy when asked for it (Renderer::GetMaterial). The names the
// built-in shaders read are listed in ShaderPropertyNames.h; other names are kept and read back as they are.
class Material
{
public:
    // Queues: opaque geometry draws up to kLastOpaqueQueue; later queues draw after it, blended with their
    // alpha, farthest first.
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kLastOpaqueQueue = 2500;
    static constexpr int kTransparentQueue = 3000;

    explicit Material(std::string shaderName = "Standard", std::string name = {});

    // The number a property name is looked up by (the same in every build). Two names of one material
    // (or of the global values) that share a number are refused when the second is set.
    static constexpr int PropertyToID(std::string_view name) { return NamedValueList<float>::IdOf(name); }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& ShaderName() const { return _shader; }
    void SetShaderName(std::string shader) { _shader = std::move(shader); }

    // The queue set on the material, or kGeometryQueue when none was set.
    int RenderQueue() const { return _renderQueue < 0 ? kGeometryQueue : _renderQueue; }
    // -1 goes back to the shader's queue (kGeometryQueue).
    void SetRenderQueue(int queue) { _renderQueue = queue < 0 ? -1 : queue; }
    bool IsTransparentQueue() const { return RenderQueue() > kLastOpaqueQueue; }

    // Reading a value the material does not have gives 0 (a float) or transparent black (a colour). Setting
    // a name whose number another name of the material already has throws std::invalid_argument.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    // Integers are kept as floats, as shaders read them.
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetColor(std::string_view name, const Color& value);
    Color GetColor(std::string_view name) const;
    bool HasColor(std::string_view name) const;
    // The value under a property number, or null.
    const float* FindFloat(int id) const;
    const Color* FindColor(int id) const;
    // The material's own textures by property name (a ramp baked for it, say). Reading a name the material
    // does not set gives null.
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
    bool HasTexture(std::string_view name) const;
    const std::vector<std::pair<std::string, std::shared_ptr<Texture2D>>>& Textures() const
    {
        return _textures.Entries();
    }
    // Whether the material has a float or a colour of that name.
    bool HasProperty(std::string_view name) const { return HasFloat(name) || HasColor(name); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& ShaderKeywords() const { return _keywords; }

    // The textures the material's shader samples, by property name. A name the material does not set itself
    // is read from the engine's global textures (ShaderGlobals), such as a blurred copy of the picture that a
    // render pass publishes; without one there, the shader samples plain white.
    void SampleTexture(std::string_view name);
    bool SamplesTexture(std::string_view name) const;
    const std::vector<std::string>& SampledTextures() const { return _sampledTextures; }

    const std::vector<std::pair<std::string, float>>& Floats() const { return _floats.Entries(); }
    const std::vector<std::pair<std::string, Color>>& Colors() const { return _colors.Entries(); }

    friend bool operator==(const Material&, const Material&) = default;

private:
    std::string _shader;
    std::string _name;
    int _renderQueue = -1;
    NamedValueList<float> _floats;
    NamedValueList<Color> _colors;
    NamedValueList<std::shared_ptr<Texture2D>> _textures;
    std::vector<std::string> _keywords;
    std::vector<std::string> _sampledTextures;
};

} // namespace Vantrel::Platform
