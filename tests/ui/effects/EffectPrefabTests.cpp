// The effect components as prefab descriptions name them: the shipped runner trail on a runner model driven
// by the shipped runner controller, ramp textures and curves read from descriptions, and broken entries
// refused at load.

#include "app/startup/StartupPrefabs.h"
#include "hero/anim/HeroAnimatorControllerLoader.h"
#include "hero/ui/IAfterimageTrail.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabError.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "ui/effects/MotionTrailRenderer.h"
#include "ui/effects/ShockWaveSphere.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Vantrel::Effects
{
namespace
{

using Platform::GameObject;

// Loads prefab descriptions through a PrefabLibrary that knows the program's component classes,
// instantiates them and checks the components that result. One test reads the shipped trail and
// controller files from the content folder; the others carry their descriptions as text. Each case
// creates its engine before the library and the objects. A description has to be added and
// registered before Instantiate can find it by name, while Load alone is enough to have a broken
// one refused.
std::filesystem::path ContentFolder()
{
    // The environment variable comes first, for builds whose compiled-in source path does not lead
    // to the content.
    if (const char* source = std::getenv("VANTREL_SOURCE_DIR"))
    {
        return std::filesystem::path(source) / "content";
    }
    // Four steps up from this source file: effects, ui, tests, then the root that holds the
    // content folder.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
           "content";
}

// A file that cannot be opened gives an empty string and no error here; the failure then shows
// where the text is used.
std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Platform::PrefabLoadOptions EffectClasses()
{
    Platform::PrefabLoadOptions options;
    // The class names in a description are resolved against this table, so the tests accept the
    // same component classes as the startup code.
    options.Classes = Engine::StartupPrefabs::ComponentClasses();
    return options;
}

TEST(EffectPrefabTest, TheShippedTrailLeavesAfterimagesOfTheOwnRunnersModelWhileItRunsFast)
{
    Platform::Engine engine;
    Platform::PrefabLibrary library(EffectClasses());
    library.Add("VP_vfx_ch_trail", "VP_vfx_ch_trail.json",
                ReadText(ContentFolder() / "prefabs/VP_vfx_ch_trail.json"));
    library.LoadAndRegister();

    // The runner's model as the runner carries it: the animator on the model, the body below it.
    GameObject& model = GameObject::Create("Model");
    GameObject::Create("Body", &model.transform())
        .AddComponent<Platform::MeshRenderer>(Platform::PrimitiveType::Capsule);
    auto& animator = model.AddComponent<Platform::Animator>();
    animator.SetController(Engine::HeroAnimatorControllerLoader::Load(
        ContentFolder() / Engine::HeroAnimatorControllerLoader::kRunnerController));
    // As the own runner's spawn puts the pooled trail on its model.
    GameObject* trail = Platform::PrefabRegistry::Instantiate("VP_vfx_ch_trail");
    ASSERT_NE(trail, nullptr);
    // Name and parent are settled before the Rebind below, so that the animator can find the trail
    // under the model when it binds its animated objects.
    trail->SetName("VP_vfx_ch_trail");
    // With false the trail keeps its local values and takes its place relative to the model, not
    // its former place in the world.
    trail->transform().SetParent(&model.transform(), false);
    trail->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    auto* afterimages = trail->GetComponent<Engine::IAfterimageTrail>();
    ASSERT_NE(afterimages, nullptr);
    // Tells the trail which model to copy; without it the component would not know the runner.
    afterimages->SetTrailTarget(model.transform());
    // Switched off by hand, so that being active later is the animator's doing.
    trail->SetActive(false);
    animator.Rebind();
    engine.Step(0.02f);
    EXPECT_FALSE(trail->ActiveSelf());

    animator.SetBool("TrailEffect", true);
    for (int i = 0; i < 30; ++i)
    {
        // The model moves 0.2 units before each step, 6 units in 30 frames, so ghosts left at
        // different times stand at different places.
        model.transform().SetPosition(model.transform().Position() + Platform::Vector3(0.2f, 0.0f, 0.0f));
        engine.Step(0.02f);
    }
    ASSERT_TRUE(trail->ActiveSelf()) << "the trail layer follows the animator's bool";
    // Guards the GetChild(1) below, which needs at least two children.
    ASSERT_GT(trail->transform().ChildCount(), 2u);
    const Platform::Transform& ghost = trail->transform().GetChild(1);
    const auto* renderer = ghost.GetComponent<MotionTrailRenderer>();
    ASSERT_NE(renderer->BakedMeshResult(), nullptr);
    // The body is a capsule, so an equal vertex count shows that the ghost was baked from the
    // runner's mesh.
    EXPECT_EQ(renderer->BakedMeshResult()->Vertices().size(),
              Platform::Mesh::FromPrimitive(Platform::PrimitiveType::Capsule).Vertices().size());
    // Half a unit is more than two frames of movement; a ghost that travelled along with its
    // parent would fail here.
    EXPECT_LT(ghost.Position().x, model.transform().Position().x - 0.5f) << "ghosts stay behind the runner";
    EXPECT_GT(renderer->FadeValue(), 0.0f);

    animator.SetBool("TrailEffect", false);
    // The trail has two frames to go inactive after the bool falls.
    engine.Step(0.02f);
    engine.Step(0.02f);
    EXPECT_FALSE(trail->ActiveSelf());
}

TEST(EffectPrefabTest, RampsAndCurvesComeFromTheirDescriptions)
{
    Platform::Engine engine;
    Platform::PrefabLibrary library(EffectClasses());
    // The ramp names the renderer by object and component, and that renderer carries two
    // materials, both of which must receive the texture. A gradient key is a time followed by a
    // colour.
    library.Add("fx/Ramp", "fx/Ramp.json", R"({"root": {"name": "Ramp",
      "components": [{"class": "MaterialGradientSetter", "fields": {
        "gradientDatas": [{"RampTexName": "_RampTex", "TexResolution": 3,
                           "Gradient": [[0, [0, 0, 0, 1]], [1, [1, 1, 1, 1]]]},
                          {"RampTexName": "_Unused", "TexResolution": 0}],
        "targetMat": [{"object": "Body", "component": "MeshRenderer"}]}}],
      "children": [{"name": "Body", "components": [{"class": "MeshRenderer", "fields": {
        "materials": [{"shader": "Standard", "name": "A"}, {"shader": "Standard", "name": "B"}]}}]}]}})");
    // A curve key is a time and a value; the middle key of 1.5 lies above the end value, so a
    // curve that was ignored or clamped to 1 would be noticed.
    library.Add("fx/Wave", "fx/Wave.json", R"({"root": {"name": "Wave",
      "components": [{"class": "ShockWaveSphere", "fields": {"Size": [2, 2, 2], "Curve": [[0, 0], [0.5, 1.5], [1, 1]],
                                                             "duration": 0.4}}]}})");
    library.LoadAndRegister();

    // No frame is stepped before the checks, so the ramps have to be in the materials as soon as
    // Instantiate returns.
    GameObject* ramp = Platform::PrefabRegistry::Instantiate("fx/Ramp");
    ASSERT_NE(ramp, nullptr);
    const auto* body = ramp->transform().Find("Body")->GetComponent<Platform::MeshRenderer>();
    ASSERT_EQ(body->SharedMaterials().size(), 2u);
    for (const auto& material : body->SharedMaterials())
    {
        const auto texture = material->GetTexture("_RampTex");
        ASSERT_NE(texture, nullptr) << material->Name();
        EXPECT_EQ(texture->Width(), 3);
        // Pixel 1 of 3 samples the gradient at 1 / 2, and 0.5 * 255 = 127.5 is rounded up to 128.
        EXPECT_EQ(texture->GetPixel32(1, 0).r, 128) << "the middle of a black-to-white ramp";
        EXPECT_FALSE(material->HasTexture("_Unused")) << "an entry without a resolution changes nothing";
    }

    GameObject* wave = Platform::PrefabRegistry::Instantiate("fx/Wave");
    ASSERT_NE(wave, nullptr);
    const auto* sphere = wave->GetComponent<ShockWaveSphere>();
    // Evaluated at the times of keys, where the result is the key's own value however the curve is
    // shaped between them.
    EXPECT_NEAR(sphere->Curve.Evaluate(0.5f), 1.5f, 1e-5f);
    EXPECT_NEAR(sphere->Curve.Evaluate(1.0f), 1.0f, 1e-5f);
    EXPECT_EQ(sphere->Size, Platform::Vector3(2, 2, 2));
}

TEST(EffectPrefabTest, BrokenEntriesAreRefusedAtLoad)
{
    // In turn: a number where a texture name belongs, a colour with three components and a red of
    // 2, two curve keys at the same time 0, and a word in place of the list of keys.
    const char* broken[] = {
        R"({"root": {"name": "R", "components": [{"class": "MaterialGradientSetter", "fields": {
            "gradientDatas": [{"RampTexName": 3}]}}]}})",
        R"({"root": {"name": "R", "components": [{"class": "MaterialGradientSetter", "fields": {
            "gradientDatas": [{"Gradient": [[0, [2, 0, 0]]]}]}}]}})",
        R"({"root": {"name": "R", "components": [{"class": "ShockWaveSphere", "fields": {
            "Curve": [[0, 1], [0, 2]]}}]}})",
        R"({"root": {"name": "R", "components": [{"class": "ShockWaveSphere", "fields": {"Curve": "fast"}}]}})",
    };
    for (const char* text : broken)
    {
        // A new engine and library for each text, so that one refused description cannot influence
        // the next.
        Platform::Engine engine;
        Platform::PrefabLibrary library(EffectClasses());
        library.Add("fx/Broken", "fx/Broken.json", text);
        // The error has to come from Load itself, before anything is instantiated, and the text is
        // printed to show which entry got through.
        EXPECT_THROW(library.Load(), Platform::PrefabError) << text;
    }
}

} // namespace
} // namespace Vantrel::Effects
