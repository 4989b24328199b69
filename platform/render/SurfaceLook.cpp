/*
 * Works out the colours, outline, queue and transparency a material is drawn with. Of reads the
 * plain values through Values, then lets AddCharacterLook adjust them for the character shader,
 * then applies the fade. The order matters: the alpha factors multiply into the base colour, later
 * steps use earlier results as fallbacks, and the last step makes the surface opaque unless
 * something marked it transparent.
 */
#include "platform/render/SurfaceLook.h"

#include "platform/render/Material.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/ShaderPropertyNames.h"

#include <algorithm>

namespace Vantrel::Platform
{

namespace
{

using Names = ShaderPropertyNames;

constexpr int Id(std::string_view name)
{
    return Material::PropertyToID(name);
}

// The ids are computed at compile time, so no name is turned into an id while a look is built.
constexpr int kBaseColor = Id(Names::BaseColor);
constexpr int kColor = Id(Names::Color);
constexpr int kOutlineColor = Id(Names::OutlineColor);
constexpr int kOutlineWidth = Id(Names::OutlineWidth);
constexpr int kTintColor = Id(Names::TintColor);
constexpr int kUseMyOutline = Id(Names::UseMyCharacterOutlineColor);
constexpr int kMyOutline = Id(Names::MyCharacterOutlineColor);
constexpr int kEnemyOutline = Id(Names::EnemyCharacterOutlineColor);
constexpr int kIsOtherPlayer = Id(Names::IsOtherPlayer);
constexpr int kOtherPlayerAlpha = Id(Names::OtherPlayerAlpha);
constexpr int kStealth = Id(Names::Stealth);
constexpr int kStealthAlpha = Id(Names::StealthAlpha);
constexpr int kHitBlink = Id(Names::HitBlink);
constexpr int kLifeOrb = Id(Names::GetLifeOrb);
constexpr int kManaOrb = Id(Names::GetManaOrb);
constexpr int kCandy = Id(Names::Candy);
constexpr int kFade = Id(Names::Fade);

// A material's own value first, then the engine's global one.
class Values
{
public:
    Values(const Material& material, const ShaderGlobals* globals) : _material(material), _globals(globals) {}

    // The pointer leads into the material or the globals, or is null when neither has the value.
    const Color* FindColor(int id) const
    {
        if (const Color* own = _material.FindColor(id))
        {
            return own;
        }
        return _globals != nullptr ? _globals->FindColor(id) : nullptr;
    }
    Color ColorOr(int id, const Color& fallback) const
    {
        const Color* value = FindColor(id);
        return value != nullptr ? *value : fallback;
    }
    float FloatOr(int id, float fallback) const
    {
        if (const float* own = _material.FindFloat(id))
        {
            return *own;
        }
        const float* global = _globals != nullptr ? _globals->FindFloat(id) : nullptr;
        return global != nullptr ? *global : fallback;
    }
    // Switches are stored as floats: 0.5 and above is on, and a value set nowhere counts as off.
    bool IsOn(int id) const { return FloatOr(id, 0.0f) >= 0.5f; }

private:
    // Borrowed, so a Values must not outlive the material and globals it was made from; the
    // globals may be null.
    const Material& _material;
    const ShaderGlobals* _globals;
};

// Expects `look` to hold the plain values already, since it multiplies the base alpha and keeps
// the outline and tint where nothing overrides them.
void AddCharacterLook(const Material& material, const Values& values, SurfaceLook& look)
{
    look.outline = values.ColorOr(values.IsOn(kUseMyOutline) ? kMyOutline : kEnemyOutline, look.outline);
    // Needs both the keyword and the switch. The factors here and under stealth add up by
    // multiplying: from alpha 1, factors of 0.5 and 0.4 leave 0.2.
    if (material.IsKeywordEnabled(Names::UseDotTexKeyword) && values.IsOn(kIsOtherPlayer))
    {
        look.base.a *= values.FloatOr(kOtherPlayerAlpha, Names::kDefaultOtherPlayerAlpha);
        look.transparent = true;
    }
    if (values.IsOn(kStealth))
    {
        look.base.a *= values.FloatOr(kStealthAlpha, Names::kDefaultStealthAlpha);
        look.transparent = true;
    }
    // Only the first switch that is on counts, so a hit blink hides the orb and candy tints. The
    // chosen tint replaces the material's tint colour instead of mixing with it.
    if (values.IsOn(kHitBlink))
    {
        look.tint = SurfaceLook::kHitBlinkTint;
    }
    else if (values.IsOn(kLifeOrb))
    {
        look.tint = SurfaceLook::kLifeOrbTint;
    }
    else if (values.IsOn(kManaOrb))
    {
        look.tint = SurfaceLook::kManaOrbTint;
    }
    else if (values.IsOn(kCandy))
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
    // The queue stays the material's own even when a later step marks the look transparent.
    look.queue = material->RenderQueue();
    look.transparent = material->IsTransparentQueue();
    const Color* base = values.FindColor(kBaseColor);
    // The first colour is searched in the material and the globals before the second is tried, so
    // a global kBaseColor beats the material's own kColor.
    look.base = base != nullptr ? *base : values.ColorOr(kColor, look.base);
    look.outline = values.ColorOr(kOutlineColor, look.outline);
    look.outlineWidth = values.FloatOr(kOutlineWidth, Names::kDefaultOutlineWidth);
    look.tint = values.ColorOr(kTintColor, look.tint);
    if (material->ShaderName() == kCharacterShader)
    {
        AddCharacterLook(*material, values, look);
    }
    // Clamping keeps the factor between 0 and 1: a fade of 0.25 takes alpha 0.8 to 0.6, and 1 or
    // more takes it to 0. A fade of 0 leaves an opaque surface opaque.
    if (const float fade = std::clamp(values.FloatOr(kFade, 0.0f), 0.0f, 1.0f); fade > 0.0f)
    {
        look.base.a *= 1.0f - fade;
        look.transparent = true;
    }
    // Has to come last, once each step has had its chance to set the flag. An opaque material with
    // base alpha 0.3 ends with 1.
    if (!look.transparent)
    {
        look.base.a = 1.0f;
    }
    return look;
}

} // namespace Vantrel::Platform
