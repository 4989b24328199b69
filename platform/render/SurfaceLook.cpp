#include "platform/render/SurfaceLook.h"

#include "platform/render/Material.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/ShaderPropertyNames.h"

namespace Vantrel::Platform
{

namespace
{

using Names = ShaderPropertyNames;

// A material's own value first, then the engine's global one.
class Values
{
public:
    Values(const Material& material, const ShaderGlobals* globals) : _material(material), _globals(globals) {}

    bool HasColor(std::string_view name) const
    {
        return _material.HasColor(name) || (_globals != nullptr && _globals->HasColor(name));
    }
    Color GetColor(std::string_view name, const Color& fallback) const
    {
        if (_material.HasColor(name))
        {
            return _material.GetColor(name);
        }
        return _globals != nullptr && _globals->HasColor(name) ? _globals->GetColor(name) : fallback;
    }
    float GetFloat(std::string_view name, float fallback) const
    {
        if (_material.HasFloat(name))
        {
            return _material.GetFloat(name);
        }
        return _globals != nullptr && _globals->HasFloat(name) ? _globals->GetFloat(name) : fallback;
    }
    bool IsOn(std::string_view name) const { return GetFloat(name, 0.0f) >= 0.5f; }

private:
    const Material& _material;
    const ShaderGlobals* _globals;
};

void AddCharacterLook(const Material& material, const Values& values, SurfaceLook& look)
{
    const std::string_view outlineName = values.IsOn(Names::UseMyCharacterOutlineColor)
                                             ? Names::MyCharacterOutlineColor
                                             : Names::EnemyCharacterOutlineColor;
    if (values.HasColor(outlineName))
    {
        look.outline = values.GetColor(outlineName, look.outline);
    }
    if (material.IsKeywordEnabled(Names::UseDotTexKeyword) && values.IsOn(Names::IsOtherPlayer))
    {
        look.base.a *= values.GetFloat(Names::OtherPlayerAlpha, Names::kDefaultOtherPlayerAlpha);
        look.transparent = true;
    }
    if (values.IsOn(Names::Stealth))
    {
        look.base.a *= values.GetFloat(Names::StealthAlpha, Names::kDefaultStealthAlpha);
        look.transparent = true;
    }
    if (values.IsOn(Names::HitBlink))
    {
        look.tint = SurfaceLook::kHitBlinkTint;
    }
    else if (values.IsOn(Names::GetLifeOrb))
    {
        look.tint = SurfaceLook::kLifeOrbTint;
    }
    else if (values.IsOn(Names::GetManaOrb))
    {
        look.tint = SurfaceLook::kManaOrbTint;
    }
    else if (values.IsOn(Names::Candy))
    {
        look.tint = SurfaceLook::kCandyTint;
    }
}

} // namespace

SurfaceLook SurfaceLook::Of(const Material* material, const ShaderGlobals* globals)
{
    SurfaceLook look;
    if (material == nullptr)
    {
        return look;
    }
    const Values values(*material, globals);
    look.queue = material->RenderQueue();
    look.transparent = material->IsTransparentQueue();
    look.base = values.HasColor(Names::BaseColor) ? values.GetColor(Names::BaseColor, look.base)
                                                  : values.GetColor(Names::Color, look.base);
    look.outline = values.GetColor(Names::OutlineColor, look.outline);
    look.outlineWidth = values.GetFloat(Names::OutlineWidth, Names::kDefaultOutlineWidth);
    look.tint = values.GetColor(Names::TintColor, look.tint);
    if (material->ShaderName() == kCharacterShader)
    {
        AddCharacterLook(*material, values, look);
    }
    if (!look.transparent)
    {
        look.base.a = 1.0f;
    }
    return look;
}

} // namespace Vantrel::Platform
