#include "platform/render/Material.h"

#include <algorithm>

namespace Vantrel::Platform
{

namespace
{

template <class V> auto Find(std::vector<std::pair<std::string, V>>& values, std::string_view name)
{
    return std::find_if(values.begin(), values.end(),
                        [name](const auto& entry) { return entry.first == name; });
}

template <class V> auto Find(const std::vector<std::pair<std::string, V>>& values, std::string_view name)
{
    return std::find_if(values.begin(), values.end(),
                        [name](const auto& entry) { return entry.first == name; });
}

template <class V>
void Set(std::vector<std::pair<std::string, V>>& values, std::string_view name, const V& value)
{
    if (auto it = Find(values, name); it != values.end())
    {
        it->second = value;
        return;
    }
    values.emplace_back(std::string(name), value);
}

} // namespace

Material::Material(std::string shaderName, std::string name)
    : _shader(std::move(shaderName)), _name(std::move(name))
{
}

void Material::SetFloat(std::string_view name, float value)
{
    Set(_floats, name, value);
}

float Material::GetFloat(std::string_view name) const
{
    const auto it = Find(_floats, name);
    return it != _floats.end() ? it->second : 0.0f;
}

bool Material::HasFloat(std::string_view name) const
{
    return Find(_floats, name) != _floats.end();
}

void Material::SetColor(std::string_view name, const Color& value)
{
    Set(_colors, name, value);
}

Color Material::GetColor(std::string_view name) const
{
    const auto it = Find(_colors, name);
    return it != _colors.end() ? it->second : Color(0.0f, 0.0f, 0.0f, 0.0f);
}

bool Material::HasColor(std::string_view name) const
{
    return Find(_colors, name) != _colors.end();
}

void Material::EnableKeyword(std::string_view keyword)
{
    if (!IsKeywordEnabled(keyword))
    {
        _keywords.emplace_back(keyword);
    }
}

void Material::DisableKeyword(std::string_view keyword)
{
    std::erase(_keywords, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const
{
    return std::find(_keywords.begin(), _keywords.end(), keyword) != _keywords.end();
}

} // namespace Vantrel::Platform
