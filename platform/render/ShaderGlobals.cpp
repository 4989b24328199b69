/*
 * Stores global shader values in three independent lists, one per type, so one name can hold a
 * colour, a float and a texture at once. Writes go by name. Reads by name first turn it into its
 * property number and then use the same Find methods as callers that already hold the number. The
 * object itself lives among the engine's services.
 */
#include "platform/render/ShaderGlobals.h"

#include "platform/engine/Engine.h"
#include "platform/render/Material.h"

#include <memory>

namespace Vantrel::Platform
{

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
    _colors.Set(name, value);
}

const Color* ShaderGlobals::FindColor(int id) const
{
    return _colors.Find(id);
}

// The fallback looks the same as a stored transparent black; HasColor tells the two apart.
Color ShaderGlobals::GetColor(std::string_view name) const
{
    const Color* value = FindColor(Material::PropertyToID(name));
    return value != nullptr ? *value : Color(0.0f, 0.0f, 0.0f, 0.0f);
}

bool ShaderGlobals::HasColor(std::string_view name) const
{
    return FindColor(Material::PropertyToID(name)) != nullptr;
}

void ShaderGlobals::SetFloat(std::string_view name, float value)
{
    _floats.Set(name, value);
}

const float* ShaderGlobals::FindFloat(int id) const
{
    return _floats.Find(id);
}

// Likewise, 0 can be a stored value or a missing one; HasFloat tells which.
float ShaderGlobals::GetFloat(std::string_view name) const
{
    const float* value = FindFloat(Material::PropertyToID(name));
    return value != nullptr ? *value : 0.0f;
}

bool ShaderGlobals::HasFloat(std::string_view name) const
{
    return FindFloat(Material::PropertyToID(name)) != nullptr;
}

void ShaderGlobals::SetTexture(std::string_view name, RenderTargetIdentifier texture)
{
    _textures.Set(name, texture);
}

const RenderTargetIdentifier* ShaderGlobals::FindTexture(int id) const
{
    return _textures.Find(id);
}

RenderTargetIdentifier ShaderGlobals::GetTexture(std::string_view name) const
{
    const RenderTargetIdentifier* value = FindTexture(Material::PropertyToID(name));
    // A default-constructed identifier has the kind None and the id 0.
    return value != nullptr ? *value : RenderTargetIdentifier();
}

// Tests whether the name has an entry, not what the entry holds.
bool ShaderGlobals::HasTexture(std::string_view name) const
{
    return FindTexture(Material::PropertyToID(name)) != nullptr;
}

} // namespace Vantrel::Platform
