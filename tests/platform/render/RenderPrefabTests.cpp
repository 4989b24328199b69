/*
 * Loads prefabs from JSON text written inside the tests and checks the mesh and line renderers
 * that come out. The fixture fills a class registry and hangs it on the load options, and the
 * tests build their PrefabLibrary from those options. Text enters through Add, LoadAndRegister
 * turns it into registered prefabs, and the static PrefabRegistry then instantiates them by
 * address. Good input is judged on the instances, broken input by the PrefabError thrown from
 * LoadAndRegister.
 */
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabError.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponentClasses.h"
#include "platform/render/ShaderPropertyNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

class RenderPrefabTest : public ::testing::Test
{
protected:
    // Declared first, so it is built before the other fixture members and destroyed after them;
    // every object a test instantiates is made while it lives.
    Engine engine;
    std::shared_ptr<ComponentClassRegistry> classes = std::make_shared<ComponentClassRegistry>();
    PrefabLoadOptions options;

    void SetUp() override
    {
        // Has to happen before a library loads, because the "class" names in the JSON mean
        // something only once the render components are registered. The options share this same
        // registry through the pointer.
        RenderComponentClasses::Register(*classes);
        options.Classes = classes;
    }
};

TEST_F(RenderPrefabTest, RenderersLoadWithTheirMaterialsAndShareThem)
{
    PrefabLibrary library(options);
    // Body exercises the material fields, Guide the line fields. The shader property and keyword
    // are written here as plain text and read back below through ShaderPropertyNames, so the two
    // spellings must agree.
    library.Add("look/Runner", "look/Runner.json", R"({"root": {"name": "Runner", "children": [
        {"name": "Body", "components": [{"class": "MeshRenderer", "fields": {"mesh": "Capsule", "lit": false,
            "materials": [{"shader": "Character", "name": "Body", "renderQueue": 2501,
                           "floats": {"_UseMyCharacterOutlineColor": 1}, "colors": {"_Color": "#FF8000"},
                           "keywords": ["_USEDOTTEX_ON"]}]}}]},
        {"name": "Guide", "components": [{"class": "LineRenderer", "fields": {
            "positions": [[0, 0, 0], [1, 2, 0]], "startWidth": 0.2, "endColor": [0, 0, 1], "useWorldSpace": false}}]}]}})");
    library.LoadAndRegister();

    GameObject* a = PrefabRegistry::Instantiate("look/Runner");
    GameObject* b = PrefabRegistry::Instantiate("look/Runner");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Find goes by child name and its result is dereferenced at once, so the names must match the
    // JSON above.
    auto* body = a->transform().Find("Body")->gameObject().GetComponent<MeshRenderer>();
    auto* otherBody = b->transform().Find("Body")->gameObject().GetComponent<MeshRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Mesh(), PrimitiveType::Capsule);
    EXPECT_FALSE(body->Lit());
    const Material& material = *body->SharedMaterial();
    EXPECT_EQ(material.ShaderName(), "Character");
    EXPECT_EQ(material.Name(), "Body");
    EXPECT_EQ(material.RenderQueue(), 2501);
    EXPECT_EQ(material.GetFloat(ShaderPropertyNames::UseMyCharacterOutlineColor), 1.0f);
    EXPECT_TRUE(material.IsKeywordEnabled(ShaderPropertyNames::UseDotTexKeyword));
    // Hex 80 is 128, so green is 128 / 255, about 0.502. The text gives no alpha, and 1 is
    // expected for it.
    EXPECT_EQ(body->GetColor(), Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    // Compares pointers, not values: both instances must hold the very same Material object.
    EXPECT_EQ(body->SharedMaterial(), otherBody->SharedMaterial()) << "instances share the prefab's material";

    // GetMaterial gives this renderer a material of its own before the write, so the 0 must not
    // reach the other instance, which still draws with 1. Writing through the shared material
    // would change both.
    body->GetMaterial().SetFloat(ShaderPropertyNames::UseMyCharacterOutlineColor, 0.0f);
    EXPECT_EQ(otherBody->MaterialForDrawing()->GetFloat(ShaderPropertyNames::UseMyCharacterOutlineColor),
              1.0f);

    auto* guide = a->transform().Find("Guide")->gameObject().GetComponent<LineRenderer>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->PositionCount(), 2);
    EXPECT_FLOAT_EQ(guide->StartWidth(), 0.2f);
    // The JSON colour has three numbers; the missing alpha must come out equal to that of
    // Color::Blue().
    EXPECT_EQ(guide->EndColor(), Color::Blue());
    EXPECT_FALSE(guide->UseWorldSpace());
}

TEST_F(RenderPrefabTest, BrokenMaterialsAreRefused)
{
    // Each entry breaks one rule: not an object, a shader that is not text, a fractional or too
    // large queue, a float given as text, a number beyond the float range (1e300 against about
    // 3.4e38), a colour component above 1, an empty keyword, a key that is not known, and textures
    // that are not a list, hold an empty name or hold a number.
    const char* materials[] = {
        R"(3)",
        R"({"shader": 1})",
        R"({"renderQueue": 2.5})",
        R"({"renderQueue": 9000})",
        R"({"floats": {"_X": "on"}})",
        R"({"floats": {"_X": 1e300}})",
        R"({"colors": {"_Color": [2, 0, 0]}})",
        R"({"keywords": [""]})",
        R"({"texture": "a.png"})",
        R"({"textures": "_GrapPassTexture"})",
        R"({"textures": [""]})",
        R"({"textures": [3]})",
    };
    for (const char* material : materials)
    {
        // A new library for each case, so an entry refused earlier cannot be what makes this one
        // throw.
        PrefabLibrary library(options);
        // The material text is spliced in as the only list element; the first case yields a
        // materials list of [3]. The JSON around it is well formed, so only the material can be at
        // fault.
        library.Add(
            "look/Bad", "look/Bad.json",
            std::string(
                R"({"root": {"name": "Bad", "components": [{"class": "MeshRenderer", "fields": {"materials": [)") +
                material + "]}}]}}");
        EXPECT_THROW(library.LoadAndRegister(), PrefabError) << material;
    }
    // The same refusal one level up: the renderer's own mesh field names a shape that is not
    // accepted.
    PrefabLibrary library(options);
    library.Add(
        "look/BadMesh", "look/BadMesh.json",
        R"({"root": {"name": "Bad", "components": [{"class": "MeshRenderer", "fields": {"mesh": "Torus"}}]}})");
    EXPECT_THROW(library.LoadAndRegister(), PrefabError);
}

TEST_F(RenderPrefabTest, MaterialsNameTheTexturesTheySampleOnceEach)
{
    PrefabLibrary library(options);
    library.Add("look/Panel", "look/Panel.json", R"({"root": {"name": "Panel", "components": [
        {"class": "MeshRenderer", "fields": {"materials": [{"shader": "Unlit/ScreenTexture",
            "textures": ["_GrapPassTexture", "_TransparentScreenBlurTexture", "_GrapPassTexture"]}]}}]}})");
    library.LoadAndRegister();
    GameObject* panel = PrefabRegistry::Instantiate("look/Panel");
    ASSERT_NE(panel, nullptr);
    const Material& material = *panel->GetComponent<MeshRenderer>()->SharedMaterials().front();
    // Three names were listed with the first one repeated; two remain, in the order of their first
    // appearance. The vector comparison checks that order as well.
    EXPECT_EQ(material.SampledTextures(),
              (std::vector<std::string>{"_GrapPassTexture", "_TransparentScreenBlurTexture"}));
    EXPECT_TRUE(material.SamplesTexture("_TransparentScreenBlurTexture"));
    EXPECT_FALSE(material.SamplesTexture("_MainTex"));
    // Works on a copy, so the prefab's shared material stays as loaded. The added texture is the
    // only difference between the two, so equality has to look at the texture list to tell them
    // apart.
    Material copy = material;
    copy.SampleTexture("_MainTex");
    EXPECT_FALSE(copy == material) << "the sampled textures are part of the material's value";
}

} // namespace
} // namespace Vantrel::Platform
