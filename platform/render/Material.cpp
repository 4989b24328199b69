#include "platform/render/Material.h"

#include <algorithm>

namespace Vantrel::Platform
{

Material::Material(std::string shaderName, std::string name)
    : _shader(std::move(shaderName)), _name(std::move(name))
{
}

void Material::SetFloat(std::string_view name, float value)
{
    _floats.Set(name, value);
}

const float* Material::FindFloat(int id) const
{
    return _floats.Find(id);
}

float Material::GetFloat(std::string_view name) const
{
    const float* value = FindFloat(PropertyToID(name));
    return value != nullptr ? *value : 0.0f;
}

bool Material::HasFloat(std::string_view name) const
{
    return FindFloat(PropertyToID(name)) != nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture)
{
    _textures.Set(name, texture);
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const
{
    const std::shared_ptr<Texture2D>* texture = _textures.Find(name);
    return texture != nullptr ? *texture : nullptr;
}

bool Material::HasTexture(std::string_view name) const
{
    return _textures.Find(name) != nullptr;
}

void Material::SetColor(std::string_view name, const Color& value)
{
    _colors.Set(name, value);
}

const Color* Material::FindColor(int id) const
{
    return _colors.Find(id);
}

Color Material::GetColor(std::string_view name) const
{
    const Color* value = FindColor(PropertyToID(name));
    return value != nullptr ? *value : Color(0.0f, 0.0f, 0.0f, 0.0f);
}

bool Material::HasColor(std::string_view name) const
{
    return FindColor(PropertyToID(name)) != nullptr;
}

void Material::SampleTexture(std::string_view name)
{
    if (!SamplesTexture(name))
    {
        _sampledTextures.emplace_back(name);
    }
}

bool Material::SamplesTexture(std::string_view name) const
{
    return std::find(_sampledTextures.begin(), _sampledTextures.end(), name) != _sampledTextures.end();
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
