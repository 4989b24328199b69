/*
 * Draws two spheres that start from one shared material and compares single pixels of the captured
 * frames with colours worked out from the material settings. Build sets up the camera, the global
 * outline colours and both spheres; Draw then steps the engine, renders and captures, and At turns
 * a world point into a pixel of that frame. The test makes three draws over one scene, so a
 * setting made before one draw still holds in the next unless it is set back.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/ShaderPropertyNames.h"
#include "platform/render/SurfaceLook.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlRenderer.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace Vantrel::Platform
{
namespace
{

using Names = ShaderPropertyNames;

constexpr float kRadius = 1.0f;
// With radius 1.0 the ring runs from 1.0 to 1.2 around a centre, and with the centres 3.2 apart
// the two rings leave a gap of 0.8.
constexpr float kOutlineWidth = 0.2f;
const Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);

// Two runner-like spheres side by side over black, the own one (left) and another one (right).
class MaterialLookWindowTest : public ::testing::Test
{
protected:
    Engine engine;
    // Null until Build fills them, and not owned here. At reads through camera, so Build has to
    // run before a frame is probed.
    Camera* camera = nullptr;
    MeshRenderer* own = nullptr;
    MeshRenderer* other = nullptr;

    void Build()
    {
        GameObject& eye = GameObject::Create("Eye");
        camera = &eye.AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
        Shader::SetGlobalColor(Names::MyCharacterOutlineColor, Color::Red());
        Shader::SetGlobalColor(Names::EnemyCharacterOutlineColor, Color::Blue());
        auto shared = std::make_shared<Material>(SurfaceLook::kCharacterShader);
        shared->SetColor(Names::Color, kGrey);
        shared->SetFloat(Names::OutlineWidth, kOutlineWidth);
        own = &Runner("Own", -1.6f, shared);
        other = &Runner("Other", 1.6f, shared);
        // Both renderers were given the same shared material, yet they have to hold 1 and 0 here:
        // the test counts on GetMaterial() giving a renderer a material of its own. The flag picks
        // the global outline colour, red for 1 and blue for 0.
        own->GetMaterial().SetFloat(Names::UseMyCharacterOutlineColor, 1.0f);
        own->GetMaterial().SetRenderQueue(2501);
        other->GetMaterial().SetFloat(Names::UseMyCharacterOutlineColor, 0.0f);
        other->GetMaterial().SetRenderQueue(2502);
    }
    MeshRenderer& Runner(const char* name, float x, std::shared_ptr<Material> material)
    {
        GameObject& object = GameObject::Create(name);
        object.Transform().SetPosition({x, 0.0f, 6.0f});
        // The sphere primitive is one unit across, so this scale gives it the radius that Rim
        // reckons with.
        object.Transform().SetLocalScale({2.0f * kRadius, 2.0f * kRadius, 2.0f * kRadius});
        auto& renderer = object.AddComponent<MeshRenderer>(PrimitiveType::Sphere);
        renderer.SetLit(false);
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }
    // The pixel at a world point.
    Color32 At(const Texture2D& frame, const Vector3& world) const
    {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return frame.GetPixel32(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    // Just outside the mesh, in the middle of its outline ring (above its centre).
    Vector3 Rim(const MeshRenderer& renderer) const
    {
        // 1.0 + 0.2 / 2 = 1.1 above the centre, halfway between the mesh's edge and the ring's
        // outer edge.
        return renderer.transform().Position() + Vector3(0.0f, kRadius + kOutlineWidth * 0.5f, 0.0f);
    }
    Vector3 Centre(const MeshRenderer& renderer) const { return renderer.transform().Position(); }
    std::shared_ptr<Texture2D> Draw(GlRenderer& renderer)
    {
        engine.Step(1.0f / 60.0f);
        renderer.Render();
        return renderer.CaptureFrame();
    }
};

TEST_F(MaterialLookWindowTest, OutlinesTransparencyAndTintsFollowTheMaterials)
{
    REQUIRE_WINDOW(window);
    std::string error;
    auto renderer = GlRenderer::Create(*window, error);
    ASSERT_NE(renderer, nullptr) << error;
    Build();

    auto frame = Draw(*renderer);
    const char* binary = std::getenv("VANTREL_BINARY_DIR");
    const auto path = (binary != nullptr ? std::filesystem::path(binary) / "screenshots"
                                         : std::filesystem::temp_directory_path() / "vantrel-screenshots") /
                      "material_looks.png";
    ASSERT_TRUE(renderer->SaveScreenshot(path, error)) << error;
    EXPECT_TRUE(Near(At(*frame, Rim(*own)), Color::Red(), 3)) << "the own outline colour";
    EXPECT_TRUE(Near(At(*frame, Rim(*other)), Color::Blue(), 3)) << "the others' outline colour";
    EXPECT_TRUE(Near(At(*frame, Centre(*own)), kGrey, 3));
    EXPECT_TRUE(Near(At(*frame, Centre(*other)), kGrey, 3));
    // Rim lies at 1.1, so this point is 1.1 + 0.4 = 1.5 above the centre, 0.3 past the ring.
    const Vector3 beyond = Rim(*own) + Vector3(0.0f, kOutlineWidth * 2.0f, 0.0f);
    EXPECT_TRUE(Near(At(*frame, beyond), Color::Black(), 1)) << "the outline is a ring, not a halo";

    // Another player's runner seen through; a hit blink on the own one.
    other->GetMaterial().SetFloat(Names::IsOtherPlayer, 1.0f);
    other->GetMaterial().EnableKeyword(Names::UseDotTexKeyword);
    own->GetMaterial().SetFloat(Names::HitBlink, 1.0f);
    frame = Draw(*renderer);
    // Blended over black the background adds nothing, so the grey 0.5 shows as 0.5 times the
    // alpha.
    const float seen = kGrey.r * Names::kDefaultOtherPlayerAlpha;
    EXPECT_TRUE(Near(At(*frame, Centre(*other)), Color(seen, seen, seen, 1.0f), 4))
        << "see-through over the black background";
    // The tint's own alpha is the blend weight: a channel becomes grey * (1 - a) + tint * a. The
    // result is compared as an opaque colour.
    const Color blink = Color::Lerp(kGrey, SurfaceLook::kHitBlinkTint, SurfaceLook::kHitBlinkTint.a);
    EXPECT_TRUE(Near(At(*frame, Centre(*own)), Color(blink.r, blink.g, blink.b, 1.0f), 4));
    EXPECT_TRUE(Near(At(*frame, Rim(*own)), Color::Red(), 3)) << "the blink leaves the outline as it is";

    // The blink ends; a renderer switched off draws nothing, its outline neither.
    own->GetMaterial().SetFloat(Names::HitBlink, 0.0f);
    // The other sphere keeps its see-through settings, so black at its centre and rim shows that
    // switching it off is enough by itself.
    other->SetEnabled(false);
    frame = Draw(*renderer);
    EXPECT_TRUE(Near(At(*frame, Centre(*own)), kGrey, 3));
    EXPECT_TRUE(Near(At(*frame, Centre(*other)), Color::Black(), 1));
    EXPECT_TRUE(Near(At(*frame, Rim(*other)), Color::Black(), 1));
}

} // namespace
} // namespace Vantrel::Platform
