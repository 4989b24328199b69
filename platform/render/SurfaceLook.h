#pragma once

#include "platform/engine/math/Color.h"

namespace Vantrel::Platform
{

class Material;
class ShaderGlobals;

// What a material shows, worked out from its values and the engine's globals the way the built-in shaders
// read them (names in ShaderPropertyNames.h), so the renderer only draws it and a headless test can check it.
//
// "Standard" (and any unknown shader name): base colour "_BaseColor" or "_Color" (white when neither);
// opaque (alpha 1) in queues up to Material::kLastOpaqueQueue, blended with the base alpha after it; an
// outline of "_OutlineColor" when its alpha is above 0, "_OutlineWidth" thick; a flat tint "_TintColor".
//
// "Character" adds: the outline colour is the global "MyCharacterOutlineColor" when
// "_UseMyCharacterOutlineColor" is 1 and "EnemyCharacterOutlineColor" when it is 0 (so the own and the
// other runners differ by one float); with the keyword "_USEDOTTEX_ON" enabled and "_IsOtherPlayer" 1 the
// surface is see-through; "_Stealth" 1 makes it faint; "_HitBlink", "_GetLifeOrb", "_GetManaOrb" and
// "_Candy" (1 for on, the first on wins) tint it white, green, blue and pink. See-through and faint surfaces
// blend however early their queue is.
struct SurfaceLook
{
    static constexpr const char* kStandardShader = "Standard";
    static constexpr const char* kCharacterShader = "Character";

    static constexpr Color kHitBlinkTint{1.0f, 1.0f, 1.0f, 0.85f};
    static constexpr Color kLifeOrbTint{0.25f, 1.0f, 0.35f, 0.6f};
    static constexpr Color kManaOrbTint{0.3f, 0.55f, 1.0f, 0.6f};
    static constexpr Color kCandyTint{1.0f, 0.5f, 0.85f, 0.5f};

    // The colour before lighting; its alpha is 1 unless the surface is transparent.
    Color base = Color::White();
    bool transparent = false;
    // The material's render queue.
    int queue = 2000;
    // No outline when its alpha is 0.
    Color outline{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 0.0f;
    // Mixed over the lit colour by its alpha.
    Color tint{0.0f, 0.0f, 0.0f, 0.0f};

    bool HasOutline() const { return outline.a > 0.0f && outlineWidth > 0.0f; }

    // The look of `material` (null: a white "Standard" surface); `globals` may be null.
    static SurfaceLook Of(const Material* material, const ShaderGlobals* globals);
};

} // namespace Vantrel::Platform
