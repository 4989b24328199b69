// The afterimage trail on the engine's frame clock: ghosts placed at the target's pose with its model baked
// in, reused in index order with the pool grown by one when all are busy, their fade and return, the life
// timer, and nothing without a target or a value name.

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "ui/effects/MotionTrail.h"
#include "ui/effects/MotionTrailRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vantrel::Effects
{
namespace
{

using Platform::GameObject;
using Platform::Vector3;

// Runs a MotionTrail against a small two-part model and checks what it leaves in the scene. The
// fixture builds the model and a switched-off trail whose child 0 is the ghost template, so a test
// can still change settings before SetActive(true) starts the trail. From there time moves through
// Frames, and results are read back from the trail's children. The helpers share one child index:
// Children counts the template too, ActiveGhosts leaves it out, and the first real ghost is index
// 1.
class MotionTrailTest : public ::testing::Test
{
protected:
    // In seconds. Five frames make the 0.1 s in which ghost spacing and fade steps are counted
    // here.
    static constexpr float kFrame = 0.02f;

    MotionTrailTest()
    {
        // A rigid runner model: a body cube and a head sphere.
        GameObject& model = GameObject::Create("Model");
        // Off the origin, so a ghost left at the default position cannot pass for one placed at
        // the target.
        model.transform().SetPosition({5.0f, 0.0f, 0.0f});
        GameObject::Create("Body", &model.transform())
            .AddComponent<Platform::MeshRenderer>(Platform::PrimitiveType::Cube);
        GameObject& head = GameObject::Create("Head", &model.transform());
        head.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        head.AddComponent<Platform::MeshRenderer>(Platform::PrimitiveType::Sphere);
        target = &model.transform();

        trailObject = &GameObject::Create("Trail");
        // Switched off before the component is added, so the trail does not start until a test has
        // finished its settings.
        trailObject->SetActive(false);
        // Becomes child 0, the template for later copies. It carries a mesh filter to receive the
        // baked mesh, a renderer whose material is faded, and the MotionTrailRenderer that holds
        // the bake.
        GameObject& ghost = GameObject::Create("Ghost", &trailObject->transform());
        ghost.AddComponent<Platform::MeshFilter>();
        ghost.AddComponent<Platform::MeshRenderer>().SetSharedMaterial(
            std::make_shared<Platform::Material>());
        ghost.AddComponent<MotionTrailRenderer>();
        ghost.SetActive(false);
        trail = &trailObject->AddComponent<MotionTrail>();
        trail->TargetSkinMesh = target;
        // The material float that carries the fade. Fade reads the same name, so the two must
        // change together.
        trail->ValueName = "_Fade";
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            engine.Step(kFrame);
        }
    }
    Platform::Transform& Child(std::size_t index) const { return trailObject->transform().GetChild(index); }
    std::size_t Children() const { return trailObject->transform().ChildCount(); }
    int ActiveGhosts() const
    {
        int active = 0;
        // Starts at 1 because the template at index 0 is not a ghost in use.
        for (std::size_t i = 1; i < Children(); ++i)
        {
            active += Child(i).gameObject().ActiveSelf() ? 1 : 0;
        }
        return active;
    }
    // Reads through GetMaterial, the renderer's own material, because ghosts copied from one
    // template stand at different points of their fade.
    float Fade(std::size_t index) const
    {
        return Child(index).GetComponent<Platform::MeshRenderer>()->GetMaterial().GetFloat("_Fade");
    }

    // Declared first, so it exists before the constructor body creates any object. The pointers
    // below own nothing.
    Platform::Engine engine;
    Platform::Transform* target = nullptr;
    GameObject* trailObject = nullptr;
    MotionTrail* trail = nullptr;
};

TEST_F(MotionTrailTest, TheFirstGhostCopiesTheModelWhereItStands)
{
    // A turn about the vertical axis leaves heights unchanged, which lets the vertex check below
    // compare y values directly.
    target->SetRotation(Platform::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    trailObject->SetActive(true);
    ASSERT_EQ(Children(), 2u) << "a trail with only its template appends a copy and places it";
    EXPECT_FALSE(Child(0).gameObject().ActiveSelf()) << "the template stays off";
    Platform::Transform& ghost = Child(1);
    EXPECT_TRUE(ghost.gameObject().ActiveSelf());
    EXPECT_TRUE(trail->NeedObject);
    EXPECT_EQ(ghost.Position(), target->Position());

    const auto* renderer = ghost.GetComponent<MotionTrailRenderer>();
    ASSERT_NE(renderer->BakedMeshResult(), nullptr);
    EXPECT_EQ(ghost.GetComponent<Platform::MeshFilter>()->SharedMesh(), renderer->BakedMeshResult());
    const Platform::Mesh cube = Platform::Mesh::FromPrimitive(Platform::PrimitiveType::Cube);
    const Platform::Mesh sphere = Platform::Mesh::FromPrimitive(Platform::PrimitiveType::Sphere);
    const Platform::Mesh& baked = *renderer->BakedMeshResult();
    // The bake joins both parts into one mesh, body first, so the sphere's vertices begin at index
    // cube.Vertices().size().
    ASSERT_EQ(baked.Vertices().size(), cube.Vertices().size() + sphere.Vertices().size());
    // In the ghost's space the head sits one unit up, as on the model.
    EXPECT_NEAR(baked.Vertices()[cube.Vertices().size()].y, sphere.Vertices()[0].y + 1.0f, 1e-4f);
    EXPECT_EQ(Fade(1), 0.0f);
}

TEST_F(MotionTrailTest, AGhostFadesThroughElevenValuesAndReturnsToThePool)
{
    // Far longer than the two seconds the loop can run, so no second ghost is placed and index 1
    // is the one to watch.
    trail->ExportSpeedDelay = 100.0f;
    trail->ValueTimeDelay = 0.1f;
    trailObject->SetActive(true);
    std::vector<float> seen{Fade(1)};
    // Eleven values held for 0.1 s each take about 55 frames. The limit of 100 ends the loop if
    // the ghost never returns.
    for (int frame = 0; frame < 100 && Child(1).gameObject().ActiveSelf(); ++frame)
    {
        Frames(1);
        // The active check comes after the step, so a value changed in the frame that puts the
        // ghost away is not counted as part of the fade.
        if (Child(1).gameObject().ActiveSelf() && Fade(1) != seen.back())
        {
            seen.push_back(Fade(1));
        }
    }
    // The starting 0 plus ten steps of a tenth, ending at 1.
    ASSERT_EQ(seen.size(), 11u);
    EXPECT_NEAR(seen.back(), 1.0f, 1e-4f);
    EXPECT_FALSE(Child(1).gameObject().ActiveSelf()) << "back in the pool after about 1.1 s";
}

TEST_F(MotionTrailTest, GhostsAreReusedInIndexOrderAndThePoolGrowsWhenAllAreBusy)
{
    // A ghost every 0.1 s, each fading for about 1.1 s: the pool settles near a dozen and then stops growing.
    trailObject->SetActive(true);
    // Two seconds, longer than one whole fade, so the first ghosts are back in the pool before the
    // count is taken.
    Frames(100);
    const std::size_t settled = Children();
    // About 1.1 s of fade at one ghost per 0.1 s keeps eleven busy, and the template makes twelve.
    // The upper bound leaves room for frame rounding.
    EXPECT_GE(settled, 12u);
    EXPECT_LE(settled, 14u);
    Frames(100);
    EXPECT_EQ(Children(), settled) << "returned ghosts are reused";
    EXPECT_GE(ActiveGhosts(), 10);

    // With every ghost busy and the last one placed, one more copy is appended and used at once.
    MotionTrail& t = *trail;
    // Forces the case where no ghost is free, whatever point of their fades the ghosts had
    // reached.
    for (std::size_t i = 1; i < Children(); ++i)
    {
        Child(i).gameObject().SetActive(true);
    }
    const std::size_t before = Children();
    // The argument is a child index, and the result tells whether a ghost was placed. Growth hangs
    // on the last index alone, so a busy ghost in the middle must not append.
    EXPECT_FALSE(t.CreateTrailMotion(1)) << "a busy ghost that is not the last is skipped";
    EXPECT_FALSE(t.CreateTrailMotion(before - 1)) << "the last busy ghost appends a copy";
    EXPECT_EQ(Children(), before + 1);
    EXPECT_TRUE(t.CreateTrailMotion(before)) << "the appended copy is free";
}

// The life timer ends the placing of ghosts but not the fades already under way, so the trail
// reports that it has stopped while ghosts are still visible.
TEST_F(MotionTrailTest, TheLifeTimerStopsNewGhostsWhileTheLeftOnesFadeOut)
{
    trail->UseLifeTime = true;
    trail->EffectLifeTime = 0.5f;
    trailObject->SetActive(true);
    // 0.6 s, just past the life of 0.5 s.
    Frames(30);
    EXPECT_FALSE(trail->IsRunning());
    const std::size_t pool = Children();
    // The template, the ghost placed at the start and at most five more at 0.1 s spacing.
    EXPECT_LE(pool, 7u);
    Frames(100);
    EXPECT_EQ(Children(), pool);
    EXPECT_EQ(ActiveGhosts(), 0) << "the ghosts left faded out on their own";
}

TEST_F(MotionTrailTest, GhostsStayWhereTheyWereLeftWhenTheTrailRidesOnTheModel)
{
    // The ghosts now sit below the model in the hierarchy, so moving the model would carry them
    // along unless the trail holds them at their world position.
    trailObject->transform().SetParent(target, false);
    trailObject->SetActive(true);
    const Vector3 left = Child(1).Position();
    target->SetPosition(target->Position() + Vector3(3.0f, 0.0f, 0.0f));
    // One frame is shorter than the ghost spacing, so index 1 is still the ghost whose position
    // was noted.
    Frames(1);
    EXPECT_EQ(Child(1).Position(), left);
}

// One missing setting per case, with the other left valid, so each is shown to stop the trail by
// itself.
struct MissingCase
{
    const char* name;
    bool withTarget;
    const char* valueName;
};

class MotionTrailMissing : public MotionTrailTest, public ::testing::WithParamInterface<MissingCase>
{
};

TEST_P(MotionTrailMissing, LeavesNothing)
{
    if (!GetParam().withTarget)
    {
        trail->TargetSkinMesh = nullptr;
    }
    trail->ValueName = GetParam().valueName;
    trailObject->SetActive(true);
    // 0.4 s would be time for several ghosts at the default spacing. The one child left is the
    // template.
    Frames(20);
    EXPECT_EQ(Children(), 1u);
    EXPECT_FALSE(trail->IsRunning());
}

// The case names become part of the test names, for which GoogleTest accepts letters and digits.
INSTANTIATE_TEST_SUITE_P(Trails, MotionTrailMissing,
                         ::testing::Values(MissingCase{"NoTarget", false, "_Fade"},
                                           MissingCase{"NoValueName", true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Effects
