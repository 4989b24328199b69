// The effects started from outside the frame: the contact spawn on the physics layer's real trigger
// contacts, and the key-triggered trail's copies with their fade and destruction.

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "ui/effects/EffectTarget.h"
#include "ui/effects/FX_Mesh_trail.h"

#include <gtest/gtest.h>

namespace Vantrel::Effects
{
namespace
{

using Platform::GameObject;
using Platform::Vector3;

// Drives two effects with real input: character controllers moved through a trigger box, and a key
// press on the input system. Each fixture owns its engine and builds its scene in the constructor;
// the tests then advance it by physics steps or by frames and look for the spawned objects by
// name. CountNamed renames what it counts, so a test has to fetch an object by name before
// counting, and must look for the new name afterwards.
int CountNamed(const char* name)
{
    int count = 0;
    // The limit ends the loop when the searched name is "counted" itself, because renaming would
    // then not take the object out of the search.
    for (GameObject* object = GameObject::Find(name); object != nullptr && count < 100;)
    {
        ++count;
        object->SetName("counted");
        object = GameObject::Find(name);
    }
    return count;
}

class ContactSpawnTest : public ::testing::Test
{
protected:
    static constexpr float kTick = 1.0f / 60.0f;

    ContactSpawnTest()
    {
        // Physics advances just through the Simulate calls in Roll, so the number of contact steps
        // is fixed.
        Platform::Physics::SetAutoSimulation(false);
        GameObject& zone = GameObject::Create("Splash");
        zone.transform().SetPosition({5.0f, 0.0f, 0.0f});
        auto& box = zone.AddComponent<Platform::BoxCollider>();
        // Centred on x = 5 with a width of 1, the zone spans 4.5 to 5.5 on the axis the balls
        // travel.
        box.SetSize({1.0f, 2.0f, 2.0f});
        box.SetIsTrigger(true);
        GameObject& effect = GameObject::Create("SplashEffect", &zone.transform());
        // The template stays inactive under the zone. Its own name lacks the "(Clone)" ending, so
        // the searches in the test do not count it.
        effect.SetActive(false);
        spawner = &zone.AddComponent<EffectTarget>();
        spawner->effectTemplate = &effect;
    }

    GameObject& Ball(const char* name)
    {
        GameObject& ball = GameObject::Create(name);
        // Both balls get the same layer, which leaves the identity of the object as the difference
        // the spawner has to see.
        ball.SetLayer(Platform::LayerMask::NameToLayer("Player"));
        auto& body = ball.AddComponent<Platform::CharacterController>();
        body.SetHeight(1.0f);
        body.SetRadius(0.4f);
        return ball;
    }

    // Slides the ball through the zone, a physics step at a time.
    void Roll(GameObject& ball)
    {
        // Forty moves of 0.25 cover 10 units, from x = 0 to well past the zone. A move is shorter
        // than the zone is wide, so the ball cannot jump over it between two physics steps.
        for (int i = 0; i < 40; ++i)
        {
            ball.GetComponent<Platform::CharacterController>()->Move({0.25f, 0.0f, 0.0f});
            Platform::Physics::Simulate(kTick);
        }
    }

    // A member is built before the constructor's body runs, so the engine is there when the body
    // creates its objects.
    Platform::Engine engine;
    EffectTarget* spawner = nullptr;
};

TEST_F(ContactSpawnTest, OnlyTheNamedTargetSpawnsTheEffectWhereTheZoneStands)
{
    GameObject& stranger = Ball("Stranger");
    GameObject& target = Ball("Target");
    spawner->target = &target;
    Roll(stranger);
    EXPECT_EQ(CountNamed("SplashEffect(Clone)"), 0) << "another object's contact spawns nothing";

    Roll(target);
    // Fetched before the count below, which renames the clone and would make this search fail.
    GameObject* spawned = GameObject::Find("SplashEffect(Clone)");
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->transform().Position(), Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(spawned->transform().Parent(), nullptr) << "at the scene's root, not under the zone";
    EXPECT_EQ(CountNamed("SplashEffect(Clone)"), 1) << "one spawn per entry";
}

class KeyTrailTest : public ::testing::Test
{
protected:
    static constexpr float kFrame = 0.05f;

    KeyTrailTest()
    {
        GameObject& model = GameObject::Create("Model");
        GameObject::Create("Body", &model.transform()).AddComponent<Platform::MeshRenderer>();
        GameObject::Create("Head", &model.transform())
            .AddComponent<Platform::MeshRenderer>(Platform::PrimitiveType::Sphere);
        spawn = &GameObject::Create("Spawn").transform();
        spawn->SetPosition({0.0f, 0.0f, 7.0f});
        trail = &model.AddComponent<FX_Mesh_trail>();
        trail->positionToSpawn = spawn;
        // The fixture's trail holds this material as the template for the copies; the test later
        // checks that its value of 0.2 has not moved.
        auto material = std::make_shared<Platform::Material>("Standard", "Ghost");
        material->SetFloat("_Alpha", 0.2f);
        trail->mat = material;
        trail->shaderVarRef = "_Alpha";
        // New copies come at 0, 0.1 and 0.2 s; a further round at 0.3 s would be past the active
        // time.
        trail->activeTime = 0.25f;
        trail->meshRefreshRate = 0.1f;
        trail->meshDestroyDelay = 1.0f;
        trail->shaderVarRate = 0.05f;
        trail->shaderVarRefreshRate = 0.1f;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            engine.Step(kFrame);
        }
    }

    Platform::Engine engine;
    Platform::Transform* spawn = nullptr;
    FX_Mesh_trail* trail = nullptr;
};

TEST_F(KeyTrailTest, SpaceLeavesCopiesThatFadeAndGo)
{
    Frames(2);
    EXPECT_EQ(CountNamed("Model trail"), 0) << "nothing before the key";
    auto& input = Platform::InputSystem::Of(engine);
    // The press must precede the frame, since the trail reacts to it while the engine steps.
    input.PressKey(Platform::KeyCode::Space);
    Frames(1);
    EXPECT_TRUE(trail->isTrailActive);
    GameObject* first = GameObject::Find("Model trail");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().Position(), spawn->Position());
    auto* drawn = first->GetComponent<Platform::MeshRenderer>();
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->SharedMaterials().size(), 1u);
    EXPECT_NE(drawn->SharedMaterials()[0], trail->mat) << "each copy fades its own material";
    // The body's mesh is a cube and the head's a sphere, so the vertex count also tells that the
    // first copy found is the body's.
    EXPECT_EQ(first->GetComponent<Platform::MeshFilter>()->SharedMesh()->Vertices().size(),
              Platform::Mesh::FromPrimitive(Platform::PrimitiveType::Cube).Vertices().size());
    // Taken now because the copy is renamed by the next count and destroyed later, while its
    // material is still to be read.
    const auto material = drawn->SharedMaterials()[0];
    input.ReleaseKey(Platform::KeyCode::Space);
    // Half a second more is enough to end the 0.25 s of activity but less than the 1 s a copy
    // lives, so all the copies are still there to be counted.
    Frames(10);
    EXPECT_FALSE(trail->isTrailActive);
    // Three rounds, 0.1 s apart, within 0.25 s, two renderers each.
    EXPECT_EQ(CountNamed("Model trail"), 6);
    EXPECT_LT(material->GetFloat("_Alpha"), 0.2f);
    EXPECT_EQ(trail->mat->GetFloat("_Alpha"), 0.2f) << "the template material is untouched";
    Frames(20);
    // The six copies were renamed by the count above, so a search for "Model trail" would find
    // none even if they were alive. With 20 more frames of 0.05 s the last copy is over its 1 s
    // delay.
    EXPECT_EQ(CountNamed("counted"), 0) << "every copy is destroyed after its delay";
}

} // namespace
} // namespace Vantrel::Effects
