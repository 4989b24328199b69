#include "platform/render/ShaderGlobals.h"

#include "platform/engine/Engine.h"

#include <algorithm>
#include <memory>

namespace Vantrel::Platform
{

namespace
{

template <class V> auto Find(const std::vector<std::pair<std::string, V>>& values, std::string_view name)
{
    return std::find_if(values.begin(), values.end(),
                        [name](const auto& entry) { return entry.first == name; });
}

template <class V>
void Set(std::vector<std::pair<std::string, V>>& values, std::string_view name, const V& value)
{
    for (auto& entry : values)
    {
        if (entry.first == name)
        {
            entry.second = value;
            return;
        }
    }
    values.emplace_back(std::string(name), value);
}

} // namespace

ShaderGlobals& ShaderGlobals::Of(Engine& engine)
{
    return engine.Services().GetOr<ShaderGlobals>([] { return std::make_unique<ShaderGlobals>(); });
}

const ShaderGlobals* ShaderGlobals::Find(Engine& engine)
{
    return engine.Services().Find<ShaderGlobals>();
}

void ShaderGlobals::SetColor(std::string_view name, const Color& value)
{
    Set(_colors, name, value);
}

Color ShaderGlobals::GetColor(std::string_view name) const
{
    const auto it = Platform::Find(_colors, name);
    return it != _colors.end() ? it->second : Color(0.0f, 0.0f, 0.0f, 0.0f);
}

bool ShaderGlobals::HasColor(std::string_view name) const
{
    return Platform::Find(_colors, name) != _colors.end();
}

void ShaderGlobals::SetFloat(std::string_view name, float value)
{
    Set(_floats, name, value);
}

float ShaderGlobals::GetFloat(std::string_view name) const
{
    const auto it = Platform::Find(_floats, name);
    return it != _floats.end() ? it->second : 0.0f;
}

bool ShaderGlobals::HasFloat(std::string_view name) const
{
    return Platform::Find(_floats, name) != _floats.end();
}

} // namespace Vantrel::Platform
