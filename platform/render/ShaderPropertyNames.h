#pragma once

#include <string_view>

namespace Vantrel::Platform
{

// The names the built-in shaders read (see SurfaceLook for what each does). A material value of a name
// takes precedence; without one, the engine's global value of the same name (ShaderGlobals) applies.
struct ShaderPropertyNames
{
    // Every shader ("Standard", "Character").
    // Colours: the base colour ("_BaseColor" wins over "_Color"); its alpha shows only in a queue after
    // Material::kLastOpaqueQueue.
    static constexpr std::string_view BaseColor = "_BaseColor";
    static constexpr std::string_view Color = "_Color";
    // Colour: an outline around the mesh, drawn when its alpha is above 0.
    static constexpr std::string_view OutlineColor = "_OutlineColor";
    // Float: the outline's thickness in world units (kDefaultOutlineWidth when unset).
    static constexpr std::string_view OutlineWidth = "_OutlineWidth";
    // Colour: a flat tint over the lit colour, its alpha the strength (0 none, 1 the tint alone).
    static constexpr std::string_view TintColor = "_TintColor";

    // The "Character" shader of the runners adds:
    // Float 1/0: the outline takes the global colour MyCharacterOutlineColor, else
    // EnemyCharacterOutlineColor.
    static constexpr std::string_view UseMyCharacterOutlineColor = "_UseMyCharacterOutlineColor";
    static constexpr std::string_view MyCharacterOutlineColor = "MyCharacterOutlineColor";
    static constexpr std::string_view EnemyCharacterOutlineColor = "EnemyCharacterOutlineColor";
    // Float 1/0 with the keyword below enabled: drawn see-through (alpha x OtherPlayerAlpha).
    static constexpr std::string_view IsOtherPlayer = "_IsOtherPlayer";
    static constexpr std::string_view UseDotTexKeyword = "_USEDOTTEX_ON";
    // Float: the alpha factor of another player's runner (kDefaultOtherPlayerAlpha when unset).
    static constexpr std::string_view OtherPlayerAlpha = "_OtherPlayerAlpha";
    // Float 1/0: stealth, drawn faint (alpha x StealthAlpha).
    static constexpr std::string_view Stealth = "_Stealth";
    // Float: the alpha factor of stealth (kDefaultStealthAlpha when unset).
    static constexpr std::string_view StealthAlpha = "_StealthAlpha";
    // Floats 1/0, flat tints, the first that is on wins: a hit blink (white), a life-orb blink (green), a
    // mana-orb blink (blue), candy (pink, a super-armour look).
    static constexpr std::string_view HitBlink = "_HitBlink";
    // Float 0..1, any shader: how far a fading copy (a trail's afterimage) has faded; the alpha is scaled by
    // 1 - value, drawn see-through while above 0.
    static constexpr std::string_view Fade = "_Fade";
    static constexpr std::string_view GetLifeOrb = "_GetLifeOrb";
    static constexpr std::string_view GetManaOrb = "_GetManaOrb";
    static constexpr std::string_view Candy = "_Candy";

    static constexpr float kDefaultOutlineWidth = 0.04f;
    static constexpr float kDefaultOtherPlayerAlpha = 0.55f;
    static constexpr float kDefaultStealthAlpha = 0.25f;
};

} // namespace Vantrel::Platform
