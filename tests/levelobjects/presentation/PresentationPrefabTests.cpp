// The race presentation parts as prefab descriptions name them: their references and settings come through.

#include "app/startup/StartupPrefabs.h"
#include "levelobjects/presentation/OffScreenCharacterIndicator.h"
#include "levelobjects/presentation/VTAimMarker.h"
#include "levelobjects/presentation/VTJoystick.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/FeedbackPlayer.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine
{
namespace
{

// The knob and the cancel area are named by child object, and joystickType is given as a number;
// the test expects 1 to read as Skill. Cancel starts inactive, so the reference has to resolve to
// an inactive child as well.
constexpr const char* kStick = R"({"root": {
  "name": "SkillStick",
  "components": [
    {"class": "VTJoystick", "fields": {"joystickType": 1, "knob": {"object": "Knob"}, "maxRange": 80,
                                       "cancelArea": {"object": "Cancel"}, "cancelBuffer": 4}}
  ],
  "children": [{"name": "Knob"}, {"name": "Cancel", "active": false}]
}})";

// The feedback reference names both an object and a component, because the field holds the
// FeedbackPlayer on First and not the object itself. The offset is an array in x, y, z order, and
// movementMode 1 has to read as Interpolate.
constexpr const char* kMarker = R"({"root": {
  "name": "AimMarker",
  "components": [
    {"class": "VTAimMarker", "fields": {"movementMode": 1, "offset": [0, 1.5, 0], "movementDuration": 0.3,
                                        "movementDelay": 0.05, "firstTargetFeedback": {"object": "First",
                                        "component": "FeedbackPlayer"}}}
  ],
  "children": [{"name": "First", "components": [{"class": "FeedbackPlayer"}]}]
}})";

// Rotation is a grandchild of the root, so it is named by its path through Arrow.
constexpr const char* kIndicator = R"({"root": {
  "name": "OffScreenIndicator",
  "components": [
    {"class": "OffScreenCharacterIndicator", "fields": {"indicator": {"object": "Arrow"},
                                                        "rotationBase": {"object": "Arrow/Rotation"}}}
  ],
  "children": [{"name": "Arrow", "children": [{"name": "Rotation"}]}]
}})";

// Turns the three descriptions into registered prefabs, builds each one and compares its fields
// with the JSON. Null checks are fatal because the lines after them use the pointer, while value
// checks let the test go on and report further differences.
TEST(PresentationPrefabTest, SticksMarkersAndIndicatorsComeFromTheirDescriptions)
{
    // Declared first, so it outlives the library and is running while prefabs are registered and
    // instantiated.
    Platform::Engine engine;
    Platform::PrefabLoadOptions options;
    // The class names in the descriptions are resolved through the application's own startup
    // table, so a component missing from that table fails here too.
    options.Classes = StartupPrefabs::ComponentClasses();
    Platform::PrefabLibrary library(options);
    // The first argument is the address that Instantiate uses below; the JSON comes from the
    // constant, not from a file on disk.
    library.Add("ui/SkillStick", "ui/SkillStick.json", kStick);
    library.Add("ui/AimMarker", "ui/AimMarker.json", kMarker);
    library.Add("ui/OffScreenIndicator", "ui/OffScreenIndicator.json", kIndicator);
    // All three descriptions have to be added before this call, which makes them available to the
    // registry.
    library.LoadAndRegister();

    Platform::GameObject* stickObject = Platform::PrefabRegistry::Instantiate("ui/SkillStick");
    ASSERT_NE(stickObject, nullptr);
    const VTJoystick* stick = stickObject->GetComponent<VTJoystick>();
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->Type(), VTJoystickEvent::Type::Skill);
    EXPECT_FLOAT_EQ(stick->MaxRange, 80.0f);
    EXPECT_FLOAT_EQ(stick->CancelBuffer(), 4.0f);
    ASSERT_NE(stick->Knob(), nullptr);
    EXPECT_EQ(stick->Knob()->gameObject().Name(), "Knob");
    ASSERT_NE(stick->CancelArea(), nullptr);
    EXPECT_EQ(stick->CancelArea()->Name(), "Cancel");

    Platform::GameObject* markerObject = Platform::PrefabRegistry::Instantiate("ui/AimMarker");
    ASSERT_NE(markerObject, nullptr);
    const VTAimMarker* marker = markerObject->GetComponent<VTAimMarker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->MovementMode, VTAimMarker::MovementModes::Interpolate);
    EXPECT_FLOAT_EQ(marker->Offset.y, 1.5f);
    EXPECT_FLOAT_EQ(marker->MovementDuration, 0.3f);
    EXPECT_FLOAT_EQ(marker->MovementDelay, 0.05f);
    // First holds the only FeedbackPlayer in this prefab, so the search through the children gives
    // the exact component expected. Comparing pointers also shows that the reference leads into
    // this instance and not to the template.
    EXPECT_EQ(marker->FirstTargetFeedback.Get(),
              markerObject->GetComponentInChildren<Platform::FeedbackPlayer>());

    Platform::GameObject* indicatorObject = Platform::PrefabRegistry::Instantiate("ui/OffScreenIndicator");
    ASSERT_NE(indicatorObject, nullptr);
    const auto* indicator = indicatorObject->GetComponent<OffScreenCharacterIndicator>();
    ASSERT_NE(indicator, nullptr);
    // The reference is checked with Get before it is followed, so an unresolved name fails the
    // test instead of dereferencing null.
    ASSERT_NE(indicator->Indicator.Get(), nullptr);
    EXPECT_EQ(indicator->Indicator->Name(), "Arrow");
    ASSERT_NE(indicator->RotationBase.Get(), nullptr);
    EXPECT_EQ(indicator->RotationBase->gameObject().Name(), "Rotation");
    EXPECT_NE(indicatorObject->GetComponent<IOffScreenCharacterIndicator>(), nullptr)
        << "the runner finds it through its interface";
}

} // namespace
} // namespace Vantrel::Engine
