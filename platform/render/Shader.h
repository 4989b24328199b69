#pragma once

#include "platform/engine/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTargetIdentifier.h"

#include <string_view>

namespace Vantrel::Platform
{

// The engine's way of setting global shader values, on the current engine's ShaderGlobals (so two engines
// in one process keep their own). Throws std::logic_error without a current engine.
class Shader
{
public:
    Shader() = delete;

    // The id a shader property (or a temporary target) is known by: the same number for the same name in
    // every build and engine.
    static constexpr int PropertyToID(std::string_view name) { return Material::PropertyToID(name); }

    static void SetGlobalColor(std::string_view name, const Color& value);
    static Color GetGlobalColor(std::string_view name);
    static void SetGlobalFloat(std::string_view name, float value);
    static float GetGlobalFloat(std::string_view name);
    static void SetGlobalTexture(std::string_view name, RenderTargetIdentifier texture);
    static RenderTargetIdentifier GetGlobalTexture(std::string_view name);
};

} // namespace Vantrel::Platform
