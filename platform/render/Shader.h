#pragma once

#include "platform/engine/math/Color.h"

#include <string_view>

namespace Vantrel::Platform
{

// The engine's way of setting global shader values, on the current engine's ShaderGlobals (so two engines
// in one process keep their own). Throws std::logic_error without a current engine.
class Shader
{
public:
    Shader() = delete;

    static void SetGlobalColor(std::string_view name, const Color& value);
    static Color GetGlobalColor(std::string_view name);
    static void SetGlobalFloat(std::string_view name, float value);
    static float GetGlobalFloat(std::string_view name);
};

} // namespace Vantrel::Platform
