/*
 * Passes global shader values to and from the ShaderGlobals of the current engine, which every
 * call fetches again through Engine::Require. Nothing is cached here, so a change of current
 * engine takes effect at the next call.
 */
#include "platform/render/Shader.h"

#include "platform/engine/Engine.h"
#include "platform/render/ShaderGlobals.h"

namespace Vantrel::Platform
{

void Shader::SetGlobalColor(std::string_view name, const Color& value)
{
    ShaderGlobals::Of(Engine::Require()).SetColor(name, value);
}

Color Shader::GetGlobalColor(std::string_view name)
{
    // Goes through Of, not Find, so even a read creates the engine's globals when there are none
    // yet.
    return ShaderGlobals::Of(Engine::Require()).GetColor(name);
}

void Shader::SetGlobalFloat(std::string_view name, float value)
{
    ShaderGlobals::Of(Engine::Require()).SetFloat(name, value);
}

float Shader::GetGlobalFloat(std::string_view name)
{
    return ShaderGlobals::Of(Engine::Require()).GetFloat(name);
}

void Shader::SetGlobalTexture(std::string_view name, RenderTargetIdentifier texture)
{
    ShaderGlobals::Of(Engine::Require()).SetTexture(name, texture);
}

RenderTargetIdentifier Shader::GetGlobalTexture(std::string_view name)
{
    return ShaderGlobals::Of(Engine::Require()).GetTexture(name);
}

} // namespace Vantrel::Platform
