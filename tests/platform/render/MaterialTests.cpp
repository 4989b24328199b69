/*
 * Follows material values from where they are set to the look a renderer shows. A Material keeps
 * named floats, colours, textures and keywords; renderers share one material until they are
 * written to and then get a copy of their own. ShaderGlobals holds named values per engine, and
 * SurfaceLook::Of combines a material with those globals into base colour, outline, tint and
 * transparency. The look tests pass their materials and globals in directly and so run without an
 * engine.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/ShaderPropertyNames.h"
#include "platform/render/SurfaceLook.h"
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vantrel::Platform
{
namespace
{

using Names = ShaderPropertyNames;

// Runs one material through its value stores in sequence, so later checks build on earlier writes;
// the counts in particular depend on what was set before them.
TEST(MaterialTest, KeepsNamedValuesKeywordsAndItsQueue)
{
    Material material("Character", "Body");
    EXPECT_EQ(material.ShaderName(), "Character");
    EXPECT_EQ(material.RenderQueue(), Material::kGeometryQueue);
    EXPECT_FALSE(material.IsTransparentQueue());
    // Reading a name that was not set gives zero, so only HasFloat can tell an absent value from a
    // stored 0.
    EXPECT_FALSE(material.HasFloat("_HitBlink"));
    EXPECT_EQ(material.GetFloat("_HitBlink"), 0.0f);
    EXPECT_EQ(material.GetColor("_Color").a, 0.0f);

    material.SetFloat("_HitBlink", 1.0f);
    // Writing 0 does not remove the entry: the name still counts as set afterwards.
    material.SetFloat("_HitBlink", 0.0f);
    material.SetInt("_StencilComp", 8);
    material.SetColor("_Color", Color(1.0f, 0.5f, 0.0f, 0.25f));
    EXPECT_TRUE(material.HasFloat("_HitBlink"));
    // The two entries are _HitBlink and _StencilComp, so integers are kept among the floats.
    EXPECT_EQ(material.Floats().size(), 2u) << "a second write replaces the value";
    EXPECT_EQ(material.GetInt("_StencilComp"), 8);
    EXPECT_EQ(material.GetColor("_Color"), Color(1.0f, 0.5f, 0.0f, 0.25f));
    EXPECT_TRUE(material.HasProperty("_Color"));

    material.EnableKeyword("_USEDOTTEX_ON");
    // Enabling a keyword twice keeps one entry, which is why a single DisableKeyword is enough to
    // switch it off. Disabling one that is not enabled does nothing.
    material.EnableKeyword("_USEDOTTEX_ON");
    EXPECT_TRUE(material.IsKeywordEnabled("_USEDOTTEX_ON"));
    EXPECT_EQ(material.ShaderKeywords().size(), 1u);
    material.DisableKeyword("_USEDOTTEX_ON");
    material.DisableKeyword("_OTHER");
    EXPECT_FALSE(material.IsKeywordEnabled("_USEDOTTEX_ON"));

    material.SetRenderQueue(2501);
    EXPECT_TRUE(material.IsTransparentQueue());
    // A negative queue means going back to the default queue and is not stored as a number.
    material.SetRenderQueue(-5);
    EXPECT_EQ(material.RenderQueue(), Material::kGeometryQueue);

    // Lookups go by the names' numbers: a second name of the same number is refused, not mixed up.
    ASSERT_EQ(Material::PropertyToID("_hZxo"), Material::PropertyToID("_PtPa"));
    material.SetFloat("_hZxo", 1.0f);
    // The write under the second name has to throw and leave the first value alone. If it went
    // through, _hZxo would silently read 2. The equality asserted above is what makes this pair of
    // names a real collision.
    EXPECT_THROW(material.SetFloat("_PtPa", 2.0f), std::invalid_argument);
    EXPECT_EQ(material.GetFloat("_hZxo"), 1.0f);
    ShaderGlobals globals;
    // The globals look names up in the same way and must refuse the same pair.
    globals.SetColor("_hZxo", Color::Red());
    EXPECT_THROW(globals.SetColor("_PtPa", Color::Blue()), std::invalid_argument);
}

// A material's own textures (a ramp baked for it) are kept by name beside its values and copied with it.
TEST(MaterialTest, KeepsItsOwnTexturesByName)
{
    // The same texture is set twice to show that a name holds one entry. The copied material
    // refers to the same texture object, so copying a material does not duplicate pixels.
    Material material("Standard", "Ramp");
    EXPECT_FALSE(material.HasTexture("_RampTex"));
    EXPECT_EQ(material.GetTexture("_RampTex"), nullptr);
    auto ramp = std::make_shared<Texture2D>(4, 1);
    material.SetTexture("_RampTex", ramp);
    material.SetTexture("_RampTex", ramp);
    EXPECT_EQ(material.Textures().size(), 1u);
    EXPECT_EQ(material.GetTexture("_RampTex"), ramp);
    EXPECT_FALSE(material.HasTexture("_MainTex"));
    const Material copy = material;
    EXPECT_EQ(copy.GetTexture("_RampTex"), ramp);
    EXPECT_EQ(ramp->WrapMode(), TextureWrapMode::Clamp) << "textures are clamped unless told to repeat";
}

// Sets up two renderers that start on the same shared material, so a test can change one and use
// the other to see what leaked through the sharing.
class RendererMaterialTest : public ::testing::Test
{
protected:
    // Declared first, as the objects and renderers below are created in this engine by their
    // member initialisers.
    Engine engine;
    std::shared_ptr<Material> shared = std::make_shared<Material>("Character", "Runner");
    GameObject& own = GameObject::Create("Own");
    GameObject& other = GameObject::Create("Other");
    MeshRenderer& ownRenderer = own.AddComponent<MeshRenderer>(PrimitiveType::Capsule);
    MeshRenderer& otherRenderer = other.AddComponent<MeshRenderer>(PrimitiveType::Capsule);

    void SetUp() override
    {
        // The colour is unlike white, so a copy that started from default values would be noticed.
        shared->SetColor(Names::Color, Color(0.2f, 0.4f, 0.6f, 1.0f));
        ownRenderer.SetSharedMaterial(shared);
        otherRenderer.SetSharedMaterial(shared);
    }
};

TEST_F(RendererMaterialTest, AWriteGoesToTheRenderersOwnCopy)
{
    EXPECT_EQ(ownRenderer.SharedMaterial(), shared);
    EXPECT_FALSE(ownRenderer.IsInstance(0));
    // Until something is written the renderer draws with the shared object itself, which is why
    // pointers are compared here.
    EXPECT_EQ(ownRenderer.MaterialForDrawing(), shared.get());

    // GetMaterial is what makes the copy, even if nothing is written to the result. Code that only
    // wants to read should use SharedMaterial or MaterialForDrawing, or the renderer stops
    // following the shared material.
    ownRenderer.GetMaterial().SetFloat(Names::HitBlink, 1.0f);
    EXPECT_TRUE(ownRenderer.IsInstance(0));
    EXPECT_NE(ownRenderer.SharedMaterial(), shared) << "the renderer now reads its own copy";
    EXPECT_EQ(ownRenderer.GetMaterial().GetFloat(Names::HitBlink), 1.0f);
    EXPECT_EQ(ownRenderer.GetMaterial().GetColor(Names::Color), shared->GetColor(Names::Color))
        << "the copy starts with the shared values";
    EXPECT_FALSE(shared->HasFloat(Names::HitBlink));
    EXPECT_FALSE(otherRenderer.MaterialForDrawing()->HasFloat(Names::HitBlink));
    // Asking again must return the same object; a new copy per call would lose earlier writes.
    Material* first = &ownRenderer.GetMaterial();
    EXPECT_EQ(first, &ownRenderer.GetMaterial()) << "made once";

    // A shared change reaches the renderers that still share.
    shared->SetColor(Names::Color, Color::Red());
    // The first renderer left the sharing above, so it keeps its old colour while the other turns
    // red.
    EXPECT_EQ(otherRenderer.GetColor(), Color::Red());
    EXPECT_EQ(ownRenderer.GetColor(), Color(0.2f, 0.4f, 0.6f, 1.0f));

    // A copy of the object shares what was shared and copies what was the renderer's own.
    GameObject& copy = Object::Instantiate(own);
    auto& copied = *copy.GetComponent<MeshRenderer>();
    ASSERT_TRUE(copied.IsInstance(0));
    // Different addresses but equal values: the new object has a copy of its own, so a later write
    // to one does not show on the other.
    EXPECT_NE(copied.MaterialForDrawing(), ownRenderer.MaterialForDrawing());
    EXPECT_EQ(*copied.MaterialForDrawing(), *ownRenderer.MaterialForDrawing());
    GameObject& otherCopy = Object::Instantiate(other);
    EXPECT_EQ(otherCopy.GetComponent<MeshRenderer>()->SharedMaterial(), shared);

    // Several materials: every one gets its own copy.
    auto second = std::make_shared<Material>();
    // Setting the shared list puts this renderer on two shared materials, and GetMaterials then
    // makes an instance for each slot, not just for the first.
    otherRenderer.SetSharedMaterials({shared, second});
    const auto materials = otherRenderer.GetMaterials();
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_NE(materials[0], shared.get());
    EXPECT_NE(materials[1], second.get());

    // A renderer without a material gets a white one on first write.
    GameObject& bare = GameObject::Create("Bare");
    auto& bareRenderer = bare.AddComponent<MeshRenderer>();
    // Reading does not create anything: with no material there is nothing to draw with, and the
    // colour is reported as white.
    EXPECT_EQ(bareRenderer.MaterialForDrawing(), nullptr);
    EXPECT_EQ(bareRenderer.GetColor(), Color::White());
    // The first write creates a material of the Standard shader to hold the colour.
    bareRenderer.SetColor(Color::Blue());
    EXPECT_EQ(bareRenderer.GetMaterial().ShaderName(), "Standard");
    EXPECT_EQ(bareRenderer.GetColor(), Color::Blue());
}

TEST_F(RendererMaterialTest, RenderersFollowTheirEnabledFlagAndLayer)
{
    own.SetLayer(8);
    EXPECT_EQ(ownRenderer.Layer(), 8);
    // Held by reference on purpose: the list is live, so the same variable shows the renderer
    // leaving and returning as its enabled flag changes.
    const auto& all = MeshRenderer::All();
    EXPECT_NE(std::find(all.begin(), all.end(), &ownRenderer), all.end());
    ownRenderer.SetEnabled(false);
    EXPECT_EQ(std::find(all.begin(), all.end(), &ownRenderer), all.end())
        << "a disabled renderer draws nothing";
    ownRenderer.SetEnabled(true);
    EXPECT_NE(std::find(all.begin(), all.end(), &ownRenderer), all.end());

    // Every renderer below an object, of either kind, is found through the base.
    GameObject& guide = GameObject::Create("Guide");
    guide.transform().SetParent(&own.transform(), false);
    guide.AddComponent<LineRenderer>();
    // The search includes the object itself: one is its own MeshRenderer, the other the
    // LineRenderer on the child.
    EXPECT_EQ(own.GetComponentsInChildren<Renderer>().size(), 2u);
}

// Global shader values belong to the current engine, so a nested engine starts without them and
// its writes do not reach the outer one.
TEST(ShaderGlobalsTest, AreKeptPerEngine)
{
    Engine first;
    Shader::SetGlobalColor(Names::MyCharacterOutlineColor, Color::Red());
    Shader::SetGlobalFloat("_Wind", 2.0f);
    {
        Engine second;
        // Find only looks and gives null when the engine has no globals yet. It has to be asked
        // before Of, which returns a reference and so must have something to refer to.
        EXPECT_EQ(ShaderGlobals::Find(second), nullptr);
        EXPECT_FALSE(ShaderGlobals::Of(second).HasColor(Names::MyCharacterOutlineColor));
        Shader::SetGlobalColor(Names::MyCharacterOutlineColor, Color::Blue());
        EXPECT_EQ(Shader::GetGlobalColor(Names::MyCharacterOutlineColor), Color::Blue());
    }
    // With the inner engine gone the static calls reach the first engine's values again, and the
    // blue written inside has not replaced the red.
    EXPECT_EQ(Shader::GetGlobalColor(Names::MyCharacterOutlineColor), Color::Red());
    EXPECT_EQ(Shader::GetGlobalFloat("_Wind"), 2.0f);
    EXPECT_EQ(Shader::GetGlobalFloat("_Calm"), 0.0f);
}

// The runner's look, set the way the runner sets it, on the own runner and on another one.
TEST(SurfaceLookTest, RunnerMaterialValuesGiveTheirLook)
{
    ShaderGlobals globals;
    // The two outline colours differ so that the table below can tell which of them was chosen:
    // red for the own runner, black for another one.
    globals.SetColor(Names::MyCharacterOutlineColor, Color(1.0f, 0.0f, 0.0f, 1.0f));
    globals.SetColor(Names::EnemyCharacterOutlineColor, Color(0.0f, 0.0f, 0.0f, 1.0f));
    // Builds a fresh runner material by value. The base colour has alpha 1, so any lower alpha in
    // the look comes from the runner rules, and the two queues both lie after the opaque ones.
    const auto runner = [](bool ownRunner)
    {
        Material material("Character");
        material.SetColor(Names::Color, Color(0.9f, 0.8f, 0.1f, 1.0f));
        material.SetFloat(Names::UseMyCharacterOutlineColor, ownRunner ? 1.0f : 0.0f);
        material.SetRenderQueue(ownRunner ? 2501 : 2502);
        material.SetFloat(Names::IsOtherPlayer, ownRunner ? 0.0f : 1.0f);
        if (!ownRunner)
        {
            material.EnableKeyword(Names::UseDotTexKeyword);
        }
        return material;
    };
    struct Case
    {
        const char* what;
        bool ownRunner;
        const char* flag;
        Color outline;
        float alpha;
        Color tint;
    };
    const Color none(0.0f, 0.0f, 0.0f, 0.0f);
    // Each row switches on at most one flag and names the expected outline, alpha and tint. The
    // last row shows that alpha factors multiply: another runner in stealth gets the other-player
    // alpha times the stealth alpha, not the smaller of the two.
    const Case cases[] = {
        {"own", true, nullptr, Color::Red(), 1.0f, none},
        {"other", false, nullptr, Color::Black(), Names::kDefaultOtherPlayerAlpha, none},
        {"own hit", true, "_HitBlink", Color::Red(), 1.0f, SurfaceLook::kHitBlinkTint},
        {"other life orb", false, "_GetLifeOrb", Color::Black(), Names::kDefaultOtherPlayerAlpha,
         SurfaceLook::kLifeOrbTint},
        {"own mana orb", true, "_GetManaOrb", Color::Red(), 1.0f, SurfaceLook::kManaOrbTint},
        {"own candy", true, "_Candy", Color::Red(), 1.0f, SurfaceLook::kCandyTint},
        {"own stealth", true, "_Stealth", Color::Red(), Names::kDefaultStealthAlpha, none},
        {"other stealth", false, "_Stealth", Color::Black(),
         Names::kDefaultOtherPlayerAlpha * Names::kDefaultStealthAlpha, none},
    };
    for (const Case& c : cases)
    {
        // Made anew for each row, so a flag from one case cannot tint the next.
        Material material = runner(c.ownRunner);
        if (c.flag != nullptr)
        {
            material.SetFloat(c.flag, 1.0f);
        }
        const SurfaceLook look = SurfaceLook::Of(&material, &globals);
        EXPECT_EQ(look.outline, c.outline) << c.what;
        EXPECT_TRUE(look.HasOutline()) << c.what;
        EXPECT_FLOAT_EQ(look.base.a, c.alpha) << c.what;
        EXPECT_EQ(look.tint, c.tint) << c.what;
        EXPECT_TRUE(look.transparent) << c.what << ": a queue after the opaque ones";
        EXPECT_EQ(look.queue, c.ownRunner ? 2501 : 2502) << c.what;
    }

    // A hit blink on top of an orb blink shows the hit.
    Material both = runner(true);
    // The orb flag is set first and the hit second, yet it is the rule in SurfaceLook::Of that
    // decides, as the material only keeps named values.
    both.SetFloat(Names::GetLifeOrb, 1.0f);
    both.SetFloat(Names::HitBlink, 1.0f);
    EXPECT_EQ(SurfaceLook::Of(&both, &globals).tint, SurfaceLook::kHitBlinkTint);
    // Without the globals, a runner has no outline.
    EXPECT_FALSE(SurfaceLook::Of(&both, nullptr).HasOutline());
}

TEST(SurfaceLookTest, StandardValuesAndTheirFallbacks)
{
    // A missing material is allowed and gives plain white without an outline, so callers need not
    // check for null first.
    EXPECT_EQ(SurfaceLook::Of(nullptr, nullptr).base, Color::White());
    EXPECT_FALSE(SurfaceLook::Of(nullptr, nullptr).HasOutline());

    Material opaque;
    // The alpha of 0.3 is stored but not shown while the queue is opaque; it comes into play again
    // with the fade further down.
    opaque.SetColor(Names::Color, Color(0.0f, 1.0f, 0.0f, 0.3f));
    SurfaceLook look = SurfaceLook::Of(&opaque, nullptr);
    EXPECT_FALSE(look.transparent);
    EXPECT_EQ(look.base, Color(0.0f, 1.0f, 0.0f, 1.0f)) << "alpha shows only in a transparent queue";

    // Copied before the opaque material gets its later flags, so the two stay independent. It also
    // inherits _Color, which leaves both colour names set for the check of which one wins.
    Material glass = opaque;
    glass.SetRenderQueue(Material::kTransparentQueue);
    glass.SetColor(Names::BaseColor, Color(0.0f, 0.0f, 1.0f, 0.5f));
    glass.SetColor(Names::OutlineColor, Color(1.0f, 1.0f, 0.0f, 1.0f));
    glass.SetFloat(Names::OutlineWidth, 0.1f);
    glass.SetColor(Names::TintColor, Color(1.0f, 0.0f, 0.0f, 0.5f));
    look = SurfaceLook::Of(&glass, nullptr);
    EXPECT_TRUE(look.transparent);
    EXPECT_EQ(look.base, Color(0.0f, 0.0f, 1.0f, 0.5f)) << "_BaseColor wins over _Color";
    EXPECT_EQ(look.outline, Color(1.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(look.outlineWidth, 0.1f);
    EXPECT_EQ(look.tint, Color(1.0f, 0.0f, 0.0f, 0.5f));

    // A global value stands in for a name the material does not set; the material's own wins.
    ShaderGlobals globals;
    globals.SetColor(Names::OutlineColor, Color::Green());
    globals.SetFloat(Names::OutlineWidth, 0.5f);
    // This material sets no outline of its own, so colour and width both come from the globals;
    // the glass one has its own and keeps it.
    EXPECT_EQ(SurfaceLook::Of(&opaque, &globals).outline, Color::Green());
    EXPECT_FLOAT_EQ(SurfaceLook::Of(&opaque, &globals).outlineWidth, 0.5f);
    EXPECT_EQ(SurfaceLook::Of(&glass, &globals).outline, Color(1.0f, 1.0f, 0.0f, 1.0f));
    // The runner names mean nothing to the standard shader.
    opaque.SetFloat(Names::HitBlink, 1.0f);
    // The same flag that tints a Character material has no effect here: a tint with alpha 0 covers
    // nothing.
    EXPECT_EQ(SurfaceLook::Of(&opaque, nullptr).tint.a, 0.0f);

    // A fading copy turns see-through on any shader and is gone at 1.
    opaque.SetFloat(Names::Fade, 0.25f);
    // The queue is still the opaque one, so the fade alone makes the look transparent. That brings
    // the stored alpha back: 0.3 * (1 - 0.25) = 0.225.
    look = SurfaceLook::Of(&opaque, nullptr);
    EXPECT_TRUE(look.transparent);
    EXPECT_FLOAT_EQ(look.base.a, 0.3f * 0.75f);
    // A fade beyond 1 is limited, as 0.3 * (1 - 1.5) would otherwise give a negative alpha of
    // -0.15.
    opaque.SetFloat(Names::Fade, 1.5f);
    EXPECT_FLOAT_EQ(SurfaceLook::Of(&opaque, nullptr).base.a, 0.0f);
    // A fade of 0 counts as no fade even though the name is still set, so the look is opaque
    // again.
    opaque.SetFloat(Names::Fade, 0.0f);
    EXPECT_FALSE(SurfaceLook::Of(&opaque, nullptr).transparent);
}

} // namespace
} // namespace Vantrel::Platform
