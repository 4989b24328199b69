/*
 * Runs the target detector in a small real scene: a character at the origin faces +x, and each
 * test places candidates and walls around it. The engine is stepped after placing them, then a
 * scan is asked for directly or through the automatic search, and the detector's current target is
 * compared with the expected candidate. Together the tests cover the vision cone, blocked sight,
 * hiding, counting by character, and how long a target is kept.
 */
#include "skills/detect/TargetDetector.h"

#include "match/core/levelobjects/model/Ability.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "skills/detect/IObjectOrientation.h"
#include "skills/detect/IUndetectableAbility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace Vantrel::Engine
{
namespace
{

using Platform::GameObject;
using Platform::Vector3;

// The facing is fixed at +x, the axis from which AtAngle measures, so a candidate's angle there is
// its angle off the facing.
class FacingRight final : public Ability, public IObjectOrientation
{
public:
    Vector3 ModelDirection() const override { return Vector3(1.0f, 0.0f, 0.0f); }
};

// The flag starts true, so adding the component is enough to hide an object.
class Hiding final : public Platform::Behaviour, public IUndetectableAbility
{
public:
    bool hidden = true;
    bool IsUndetectable() const override { return hidden; }
};

constexpr int kTargetLayer = 8, kObstacleLayer = 9;

// A character at the origin facing +x with a detector on it, and candidates made by the test.
class TargetDetectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _engine = std::make_unique<Platform::Engine>();
        GameObject& character = GameObject::Create("Character");
        character.AddComponent<FacingRight>();
        character.AddComponent<VTObject>();
        character.AddComponent<Platform::SphereCollider>().SetRadius(0.5f);
        // The character has a collider on the target layer too, so the cases that expect no target
        // also show that the detector does not choose its own character.
        character.SetLayer(kTargetLayer);
        detector = &character.AddComponent<TargetDetector>();
        detector->TargetsMask = 1 << kTargetLayer;
        detector->ObstacleMask = 1 << kObstacleLayer;
        Step();
    }
    VTObject& Candidate(const Vector3& at, const char* name = "Candidate")
    {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(at);
        auto& model = object.AddComponent<VTObject>();
        object.AddComponent<Platform::SphereCollider>().SetRadius(0.2f);
        object.SetLayer(kTargetLayer);
        return model;
    }
    static Vector3 AtAngle(float degrees, float distance)
    {
        // Angles turn from +x towards +z in the ground plane: 9.9 degrees at distance 5 gives
        // about (4.93, 0, 0.86).
        const float r = degrees * std::numbers::pi_v<float> / 180.0f;
        return Vector3(std::cos(r) * distance, 0.0f, std::sin(r) * distance);
    }
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            // A frame is 0.1 s, so Step(15) advances 1.5 s.
            _engine->Step(0.1f);
        }
    }

    std::unique_ptr<Platform::Engine> _engine;
    TargetDetector* detector = nullptr;
};

struct ConeCase
{
    const char* name;
    float degrees;
    bool accepted;
};

class VisionConeTest : public TargetDetectorTest, public ::testing::WithParamInterface<ConeCase>
{
};

// The default cone of 20 degrees: a candidate is accepted below 10 degrees off the facing.
TEST_P(VisionConeTest, TheVisionConeAcceptsOnlyBelowHalfItsAngle)
{
    VTObject& candidate = Candidate(AtAngle(GetParam().degrees, 5.0f));
    Step();
    EXPECT_EQ(detector->ScanForTargets(), GetParam().accepted);
    EXPECT_EQ(detector->CurrentTarget, GetParam().accepted ? &candidate : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Angles, VisionConeTest,
                         ::testing::Values(ConeCase{"JustInside", 9.9f, true},
                                           ConeCase{"JustOutside", 10.1f, false},
                                           ConeCase{"Behind", 180.0f, false}, ConeCase{"Ahead", 0.0f, true}),
                         [](const ::testing::TestParamInfo<ConeCase>& info)
                         { return std::string(info.param.name); });

TEST_F(TargetDetectorTest, TheNearestInSightIsChosenOneCharacterCountsOnceAndHidingOnesAreSkipped)
{
    Candidate(Vector3(2.0f, 0.0f, 0.0f), "Blocked");
    // The wall spans z from -0.2 to 0.2 around x = 1.5, across the straight line to the blocked
    // candidate at x = 2. The line to the far one runs at z = 0.21 to 0.24 there and just clears
    // it, so moving either object slightly can change the result.
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().SetPosition(Vector3(1.5f, 0.0f, 0.0f));
    wall.AddComponent<Platform::BoxCollider>().SetSize(Vector3(0.2f, 1.0f, 0.4f));
    wall.SetLayer(kObstacleLayer);
    // About 8.5 degrees off the facing, inside the 10 degree limit.
    VTObject& far = Candidate(Vector3(6.0f, 0.0f, 0.9f), "Far");
    GameObject& second = GameObject::Create("SecondCollider");
    // The second collider has no VTObject of its own and hangs under the far one, so two colliders
    // lead to one character.
    second.transform().SetParent(&far.transform(), false);
    second.AddComponent<Platform::SphereCollider>().SetRadius(0.2f);
    second.SetLayer(kTargetLayer);
    Step();
    ASSERT_TRUE(detector->ScanForTargets());
    EXPECT_EQ(detector->PotentialTargets().size(), 1u)
        << "the blocked one is refused, the far one counts once";
    EXPECT_EQ(detector->CurrentTarget, &far);

    // With the far one hidden and the other still behind the wall, nothing is left to choose.
    far.gameObject().AddComponent<Hiding>();
    EXPECT_FALSE(detector->ScanForTargets());
}

TEST_F(TargetDetectorTest, ACloseTargetIsKeptAndScansComeAtMostOncePerInterval)
{
    detector->SearchAutomatically = true;
    VTObject& near = Candidate(Vector3(10.0f, 0.0f, 0.0f), "Near");
    Step();
    EXPECT_EQ(detector->NextTarget(false), &near) << "a scan at once";
    VTObject& nearer = Candidate(Vector3(3.0f, 0.0f, 0.0f), "Nearer");
    // After 1.5 s a new scan has fallen due, so the old target stays because of its distance and
    // not because no scan could run.
    Step(15);
    EXPECT_EQ(detector->CurrentTarget, &near) << "kept at 10 units";
    // Only 0.01 past the keeping distance, and still straight ahead, so distance alone decides the
    // change.
    near.transform().SetPosition(Vector3(10.01f, 0.0f, 0.0f));
    Step(15);
    EXPECT_EQ(detector->CurrentTarget, &nearer) << "replaced past 10 units at the next due scan";
}

} // namespace
} // namespace Vantrel::Engine
