// The aim-marker detector: the marker follows the chosen target, and the target joystick steers it: press
// takes it under the detector at the stick's offset, drag moves it, release picks the target nearest the
// steered point. No automatic scan runs while the stick is held.

#include "skills/detect/TargetDetectorWithAimMarker.h"

#include "match/core/levelobjects/model/Ability.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "skills/detect/IAimMarker.h"
#include "skills/detect/IObjectOrientation.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vantrel::Engine
{
namespace
{

using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;

// Gives the detector a fixed facing along +x, the side on which the fixture puts both candidates.
class FacingRightOfMarker final : public Ability, public IObjectOrientation
{
public:
    Vector3 ModelDirection() const override { return Vector3(1.0f, 0.0f, 0.0f); }
};

// Keeps the last value of each call in public fields. Shown starts true, so a marker found hidden
// proves that Disable was called on it.
class RecordingMarker final : public Platform::Cloneable<RecordingMarker>, public IAimMarker
{
public:
    RecordingMarker() = default;
    // Only the bases are copied, so a clone starts with no target, shown, and with a default
    // position, whatever state its template is in.
    RecordingMarker(const RecordingMarker& other) : Cloneable(other), IAimMarker(other) {}
    void SetTarget(Platform::Transform* target) override { Target = target; }
    void Enable() override { Shown = true; }
    void Disable() override { Shown = false; }
    void SetOverridenPosition(const Vector3& localPosition) override { Overridden = localPosition; }

    Platform::Transform* Target = nullptr;
    bool Shown = true;
    Vector3 Overridden;
};

constexpr int kMarkedLayer = 8;

class AimMarkerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _engine = std::make_unique<Platform::Engine>();
        GameObject& markerTemplate = GameObject::Create("Marker");
        markerTemplate.AddComponent<RecordingMarker>();
        GameObject& character = GameObject::Create("Character");
        // The character stays inactive until the mask, the template and the candidates are in
        // place, so the detector is not activated before it has a template to make its marker
        // from.
        character.SetActive(false);
        character.AddComponent<FacingRightOfMarker>();
        character.AddComponent<VTObject>();
        detector = &character.AddComponent<TargetDetectorWithAimMarker>();
        detector->TargetsMask = 1 << kMarkedLayer;
        detector->AimMarkerTemplate = &markerTemplate;
        near = &Candidate(Vector3(5, 0, 0));
        // About 8.5 degrees off the facing and twice as far as the near one: an ordinary scan
        // prefers the near one, and only a steered point can favour this one.
        far = &Candidate(Vector3(10, 0, 1.5f));
        character.SetActive(true);
        Step();
        // This is the detector's own instance, not the template. The cast gives null when there is
        // no such marker, which the tests check before using it.
        marker = dynamic_cast<RecordingMarker*>(detector->AimMarker());
    }
    VTObject& Candidate(const Vector3& at)
    {
        GameObject& object = GameObject::Create("Candidate");
        object.transform().SetPosition(at);
        auto& model = object.AddComponent<VTObject>();
        object.AddComponent<Platform::SphereCollider>().SetRadius(0.2f);
        object.SetLayer(kMarkedLayer);
        return model;
    }
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            _engine->Step(0.1f);
        }
    }
    // Raises the joystick event directly, so no input device or on-screen stick is needed. The
    // target stick is the default, and a test names another stick to show that it is ignored.
    static void Stick(VTJoystickEvent::E type, Vector2 value,
                      VTJoystickEvent::Type stick = VTJoystickEvent::Type::Target)
    {
        VTJoystickEvent::Trigger(stick, type, value);
    }

    std::unique_ptr<Platform::Engine> _engine;
    TargetDetectorWithAimMarker* detector = nullptr;
    RecordingMarker* marker = nullptr;
    VTObject* near = nullptr;
    VTObject* far = nullptr;
};

TEST_F(AimMarkerTest, TheMarkerIsMadeHiddenUnderTheDetectorAndFollowsTheChosenTarget)
{
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->gameObject().Name(), "Character_AimMarker");
    EXPECT_EQ(marker->transform().Parent(), &detector->transform());
    EXPECT_FALSE(marker->Shown);

    // Eleven frames of 0.1 s make 1.1 s.
    Step(11); // past the interval between scans
    detector->ScanIfNeeded();
    EXPECT_EQ(detector->CurrentTarget, near);
    EXPECT_EQ(marker->Target, &near->transform());
    EXPECT_EQ(marker->transform().Parent(), nullptr) << "detached to follow the target";

    detector->ShowAimMarker = false;
    // Both pointers are cleared by hand, so the next scan has to choose again, and a target on the
    // marker afterwards could only come from that scan.
    marker->Target = nullptr;
    detector->CurrentTarget = nullptr;
    Step(11);
    detector->ScanIfNeeded();
    EXPECT_EQ(detector->CurrentTarget, near);
    EXPECT_EQ(marker->Target, nullptr) << "a hidden marker is not handed on";

    // Once this has taken effect the fixture's marker pointer refers to a destroyed object, so the
    // check below asks the detector instead.
    detector->gameObject().SetActive(false);
    Step();
    EXPECT_EQ(detector->AimMarker(), nullptr) << "disabling destroys the marker";
}

TEST_F(AimMarkerTest, TheStickSteersTheMarkerAndReleasingPicksTheTargetNearestTheSteeredPoint)
{
    ASSERT_NE(marker, nullptr);
    Stick(VTJoystickEvent::E::Press, Vector2(0.5f, 0.0f), VTJoystickEvent::Type::Skill);
    EXPECT_FALSE(detector->IsOverriding()) << "the skill stick is not the target stick";

    // Half deflection gives 5 units, which makes the threshold 10. The press also takes the marker
    // off any target and puts it back under the detector, so the offset is local to the character.
    Stick(VTJoystickEvent::E::Press, Vector2(0.5f, 0.0f));
    EXPECT_TRUE(detector->IsOverriding());
    EXPECT_TRUE(marker->Shown);
    EXPECT_EQ(marker->Target, nullptr);
    EXPECT_EQ(marker->transform().Parent(), &detector->transform());
    EXPECT_EQ(marker->Overridden, Vector3(5, 0, 0)) << "ResetThreshold times the deflection";
    // The stick's y becomes z on the ground: (1.0, 0.2) times 10 is (10, 0, 2).
    Stick(VTJoystickEvent::E::Drag, Vector2(1.0f, 0.2f));
    EXPECT_EQ(marker->Overridden, Vector3(10, 0, 2));

    // With no target and 1.1 s gone by, a scan would normally run and choose, so only the held
    // stick can explain that the target stays null.
    detector->CurrentTarget = nullptr;
    Step(11);
    detector->ScanIfNeeded();
    EXPECT_EQ(detector->CurrentTarget, nullptr) << "no automatic scan while the stick is held";

    // The released value stands for the point (10, 0, 0). The far candidate is 1.5 from it and the
    // near one 5, although the near one is closer to the detector. Release then ends the steering,
    // hides the marker and hands it the chosen target.
    Stick(VTJoystickEvent::E::Release, Vector2(1.0f, 0.0f));
    EXPECT_EQ(detector->CurrentTarget, far) << "nearest to the point 10 to the right of the centre";
    EXPECT_EQ(marker->Target, &far->transform());
    EXPECT_FALSE(marker->Shown);
    EXPECT_FALSE(detector->IsOverriding());
}

} // namespace
} // namespace Vantrel::Engine
