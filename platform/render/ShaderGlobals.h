#pragma once

#include "platform/engine/math/Color.h"
#include "platform/render/NamedValueList.h"
#include "platform/render/RenderTargetIdentifier.h"

#include <string>
#include <string_view>

namespace Vantrel::Platform
{

class Engine;

// The global shader values of one engine: colours, floats and textures that every material reads for a name
// it does not set itself (such as the two runner outline colours, or a blurred copy of the picture that a
// render pass publishes). Plain values, kept the same headless. As in a
// material, two names that share a property number are refused (std::invalid_argument).
class ShaderGlobals
{
public:
    ShaderGlobals() = default;

    // The engine's globals, made on first use.
    static ShaderGlobals& Of(Engine& engine);
    // The engine's globals, or null when none were set yet (readers that must not create them).
    static const ShaderGlobals* Find(Engine& engine);

    void SetColor(std::string_view name, const Color& value);
    // Transparent black for a name never set.
    Color GetColor(std::string_view name) const;
    bool HasColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // 0 for a name never set.
    float GetFloat(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    // A texture is a colour target of the render pipeline (RenderTargetIdentifier).
    void SetTexture(std::string_view name, RenderTargetIdentifier texture);
    // None for a name never set.
    RenderTargetIdentifier GetTexture(std::string_view name) const;
    bool HasTexture(std::string_view name) const;
    // The value under a property number (Material::PropertyToID), or null.
    const Color* FindColor(int id) const;
    const float* FindFloat(int id) const;
    const RenderTargetIdentifier* FindTexture(int id) const;

private:
    NamedValueList<Color> _colors;
    NamedValueList<float> _floats;
    NamedValueList<RenderTargetIdentifier> _textures;
};

} // namespace Vantrel::Platform
