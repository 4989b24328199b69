// What the tutorial's commands and dialogs find on the screens: the list a scroll wait watches, today's
// attendance slot, a list slot's centre, and a dialog placed by a screen target read from its asset.

#include "framework/debug/DebugPrint.h"
#include "framework/ui/ISlotUI.h"
#include "framework/ui/VTScrollListUIBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "tests/support/tutorial/TutorialRunnerFixture.h"
#include "tests/support/ui/ScreenManagerRoot.h"
#include "tutorial/commands/AwaitScrollListReadyCommand.h"
#include "tutorial/data/TutorialAssetError.h"
#include "tutorial/data/TutorialScenarioReader.h"
#include "tutorial/ui/CurrentAttendanceUITarget.h"
#include "tutorial/ui/DialogUIWithTargetCommand.h"
#include "tutorial/ui/HighlightUIData.h"
#include "tutorial/ui/HighlightUIWithTargetCommand.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace Vantrel::Engine::Tutorial
{
namespace
{

// A row of a list, for the slot centre.
class TargetTestSlot final : public Platform::Behaviour, public Core::UI::ISlotUI
{
public:
    // Looks the rect up on the slot's own game object at each call, so the slot keeps no pointer
    // that could go stale.
    Platform::RectTransform* RectTransform() const override
    {
        return gameObject().GetComponent<Platform::RectTransform>();
    }
    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>&) override {}
    // Hands back the size it is offered and ignores the orientation and the numbers after it, so
    // {200, 100} stays {200, 100}.
    Platform::Vector2 GetActualSize(const Platform::Vector2& size, Core::UI::Orientation, int, int,
                                    float) override
    {
        return size;
    }
    void ApplyParentOption(const Platform::Vector2&, Core::UI::Orientation, int, int, float) override {}
};

// Carries no data: the scroll wait test needs a row to exist, not to show anything.
struct TargetTestRow final : Core::UI::ISlotUIData
{
};

// A target that finds one fixed element.
class FixedTarget final : public UI::Tutorial::UITarget
{
public:
    // Null is allowed and stands for a target whose element is not on the screen; the centre test
    // uses that.
    explicit FixedTarget(Platform::GameObject* element) : _element(element) {}
    Platform::GameObject* GetUIElement() const override { return _element; }

private:
    // Borrowed, not owned: the element has to outlive the target. In these tests it hangs under a
    // layer of the fixture's screens.
    Platform::GameObject* _element;
};

// The base fixture is built before the screens and outlives them, so the engine and account it
// provides are there for as long as the layers are.
class TutorialTargetTest : public Vantrel::Testing::TutorialRunnerFixture
{
protected:
    // Counts the records in the log history whose tag and whole text both match. Each comparison
    // adds 0 or 1, so a test can demand exactly one line, and a change of wording in the command
    // or target breaks it.
    int Logged(const char* tag, const std::string& line) const
    {
        int count = 0;
        for (const auto& record : Core::DebugPrint::History())
        {
            count += record.LogTag == tag && record.LogMsg == line;
        }
        return count;
    }
    Platform::GameObject& Under(Platform::Transform& parent, const char* name)
    {
        return Platform::UIFactory::CreateObject(name, &parent);
    }

    Vantrel::Testing::ScreenManagerRoot screens;
};

// Readiness and content are checked apart: first neither holds, then the list is ready without
// rows, and only with a row added may the command complete.
TEST_F(TutorialTargetTest, TheScrollWaitEndsWhenItsListIsReadyWithARow)
{
    Platform::GameObject& page = Under(screens.Layer(Core::UILayerType::Center), "Page");
    Platform::GameObject& listObject = Under(page.transform(), "List");
    auto& list = listObject.AddComponent<Core::UI::VTScrollListUIBase>();
    AwaitScrollListReadyCommand command;
    command.SetTargetLayer(Core::UILayerType::Center);
    // The path starts below the layer, which is set on its own; the layer's name appears in front
    // of the path only in the log line checked at the end.
    command.SetScrollUIPath("Page/List");
    command.Init();
    command.Execute();
    // The wait gets one 16 ms frame to look at the list before each check, since it is the
    // engine's step that moves it on.
    engine.Step(0.016f);
    EXPECT_FALSE(command.IsCompleted()) << "not ready";
    list.SetIsScrollListReady(true);
    engine.Step(0.016f);
    EXPECT_FALSE(command.IsCompleted()) << "ready but empty";
    // The ready flag is still set from the step before, so the row is the one thing that changes
    // here.
    list.AddData(std::make_shared<TargetTestRow>());
    engine.Step(0.016f);
    EXPECT_TRUE(command.IsCompleted());

    // Cancelled, the wait never ends the command; with no list it ends at once.
    list.ClearData(false);
    // The list was emptied first, so this second run finds no row and cannot end before the
    // cancel. The first run left the command completed, so the false expected below also shows
    // that this state does not carry over.
    command.Execute();
    command.Cancel();
    // Gives the cancelled run the row it was waiting for, then two frames in which a wait left
    // running would show itself.
    list.AddData(std::make_shared<TargetTestRow>());
    engine.Step(0.016f);
    engine.Step(0.016f);
    EXPECT_FALSE(command.IsCompleted());
    // The same command is pointed at an element that does not exist. No step follows Execute, so
    // completion has to happen inside the call; otherwise a missing list would hold up the
    // tutorial.
    command.SetScrollUIPath("Page/Missing");
    command.Execute();
    EXPECT_TRUE(command.IsCompleted());
    EXPECT_EQ(
        Logged(AwaitScrollListReadyCommand::kLogTag, "ScrollListUI is not found from Center/Page/Missing"),
        1);
}

// The attendance point is a zero-based child index under the target's parent path. The test builds
// that path itself, object by object, so it follows the constant if the path changes.
TEST_F(TutorialTargetTest, TodaysAttendanceSlotIsTheChildAtTheAttendancePoint)
{
    Platform::Transform* parent = &screens.Layer(Core::UILayerType::Center);
    const std::string path = UI::Tutorial::CurrentAttendanceUITarget::PARENT_PATH;
    // Cuts the path at its slashes, one object per part. For "A/B" the first pass has from 0 and
    // to 1 and makes "A"; the second has from 2, finds no slash and makes "B" beneath it. After
    // the last part from wraps round to 0, but the condition on to has already ended the loop.
    for (std::size_t from = 0, to = 0; to != std::string::npos; from = to + 1)
    {
        to = path.find('/', from);
        // The new object becomes the parent of the next part, so when the loop ends parent is the
        // innermost object, where the day slots belong.
        parent = &Under(*parent,
                        path.substr(from, to == std::string::npos ? std::string::npos : to - from).c_str())
                      .transform();
    }
    // The order of creation matters: the slots are found by child index, so "Day1" has to be child
    // 0 and "Day3" child 2.
    for (const char* day : {"Day1", "Day2", "Day3"})
    {
        Under(*parent, day);
    }
    // Made once, before the point is set, yet expected to find a different slot in each round: the
    // point has to be read when the element is asked for, not when the target is made.
    const UI::Tutorial::CurrentAttendanceUITarget target;
    // Point 0 picks the first child and point 2 the last. Point 3 is one past the end of three
    // children, where the target has to answer null.
    for (const auto& [point, expected] : {std::pair{0, "Day1"}, std::pair{2, "Day3"}, std::pair{3, ""}})
    {
        account->WelcomeAttendancePoint = point;
        Platform::GameObject* slot = target.GetUIElement();
        if (*expected == '\0')
        {
            EXPECT_EQ(slot, nullptr) << "point " << point;
        }
        else
        {
            // Stops the test on a null slot, because the next line reads its name.
            ASSERT_NE(slot, nullptr) << "point " << point;
            EXPECT_EQ(slot->Name(), expected);
        }
    }
    // One line for three lookups: the two that found a slot logged nothing under this tag with
    // this text, and point 3 logged it once.
    EXPECT_EQ(
        Logged(UI::Tutorial::CurrentAttendanceUITarget::kLogTag, "Can't find current attendance slot ui"), 1);
}

// With y growing upwards, the centre of a 200 by 100 slot lies half its width to the right of the
// top left corner and half its height below it: (200 / 2, -100 / 2) = (100, -50).
TEST_F(TutorialTargetTest, ASlotsCentreIsMeasuredFromItsTopLeftCorner)
{
    Platform::GameObject& slot = Under(screens.Layer(Core::UILayerType::Center), "Slot");
    Platform::RectTransform& rect = *slot.GetComponent<Platform::RectTransform>();
    // Both anchors sit at one point, so the rect does not stretch with its parent and the size
    // delta set below is its whole size.
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta({200.0f, 100.0f});
    Platform::GameObject& plain = Under(screens.Layer(Core::UILayerType::Center), "Plain");
    plain.GetComponent<Platform::RectTransform>()->SetSizeDelta({200.0f, 100.0f});
    // Asked before the slot component is added. The same object with the same size gives zero here
    // and (100, -50) after, so the component makes the difference and not the rect.
    EXPECT_EQ(FixedTarget(&slot).GetCenterPosition(), Platform::Vector2(0.0f, 0.0f)) << "not a slot yet";
    slot.AddComponent<TargetTestSlot>();
    EXPECT_EQ(FixedTarget(&slot).GetCenterPosition(), Platform::Vector2(100.0f, -50.0f));
    EXPECT_EQ(FixedTarget(&plain).GetCenterPosition(), Platform::Vector2(0.0f, 0.0f));
    // A target without an element answers zero as well, so callers can ask for the centre without
    // checking the element first.
    EXPECT_EQ(FixedTarget(nullptr).GetCenterPosition(), Platform::Vector2(0.0f, 0.0f));
}

// Covers two sources of the effect's numbers: the defaults, which differ between a highlight by
// target and one by path, and the values an asset gives.
TEST_F(TutorialTargetTest, AHighlightsEffectSitsAtItsTargetsCentre)
{
    Platform::GameObject& slot = Under(screens.Layer(Core::UILayerType::Center), "Slot");
    auto& rect = *slot.GetComponent<Platform::RectTransform>();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta({200.0f, 100.0f});
    slot.AddComponent<TargetTestSlot>();
    UI::Tutorial::HighlightTargetData byTarget;
    // The highlight data shares ownership of the target, while the target only borrows the slot.
    byTarget.target = std::make_shared<FixedTarget>(&slot);
    const UI::Tutorial::HighlightEffectData targeted = byTarget.GetHighlightEffectData();
    EXPECT_EQ(targeted.EffectRelativePosition, Platform::Vector2(100.0f, -50.0f));
    EXPECT_EQ(targeted.EffectScale, 0.0f) << "a target's highlight has no scale unless given";
    EXPECT_EQ(targeted.FlickerInterval, 0.0f);
    const UI::Tutorial::HighlightEffectData byPath = UI::Tutorial::HighlightUIData{}.GetHighlightEffectData();
    EXPECT_EQ(byPath.EffectScale, 50.0f) << "a path's highlight is made with its editor defaults";
    // 0.8 has no exact float form, so this is compared with a tolerance; 30, 50 and 1.5 are exact
    // and can be compared outright.
    EXPECT_FLOAT_EQ(byPath.FlickerInterval, 0.8f);

    // The asset gives a scale of 30 and an interval of 1.5, both different from the zero defaults
    // checked above, so the values read back can only come from the asset.
    const auto scenario = TutorialScenarioReader::Read(nlohmann::json::parse(R"({
        "name": "H", "targetStep": "Attendance", "conditions": [],
        "commandSets": [{"name": "S", "commands": [
            {"class": "Vantrel::Engine::Tutorial::HighlightUIWithTargetCommand",
             "highlightData": {"target": {"class": "Vantrel::UI::Tutorial::CurrentAttendanceUITarget"},
                               "highlightEndType": "DetachOnInteract", "EffectScale": 30, "FlickerInterval": 1.5}}]}]})"),
                                                       "highlight.json");
    auto* command =
        dynamic_cast<HighlightUIWithTargetCommand*>(scenario->CommandSets().at(0).Commands.at(0).get());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->Parameter().EndType(), UI::Tutorial::HighlightEndType::DetachOnInteract);
    EXPECT_EQ(command->Parameter().GetHighlightEffectData().EffectScale, 30.0f);
    EXPECT_EQ(command->Parameter().GetHighlightEffectData().FlickerInterval, 1.5f);
}

// The target is a polymorphic member of the dialog data: the asset names its class, and the reader
// has to build that class and refuse one that is no target.
TEST_F(TutorialTargetTest, ATargetDialogReadsItsTargetFromTheAsset)
{
    const auto scenario = TutorialScenarioReader::Read(nlohmann::json::parse(R"({
        "name": "T", "targetStep": "Attendance", "conditions": [],
        "commandSets": [{"name": "S", "commands": [
            {"class": "Vantrel::Engine::Tutorial::DialogUIWithTargetCommand",
             "dialogData": {"target": {"class": "Vantrel::UI::Tutorial::CurrentAttendanceUITarget"},
                            "layer": "Center", "direction": "Bottom", "dialogKeys": ["k"],
                            "blockRaycast": "Block"}}]}]})"),
                                                       "target.json");
    auto* command =
        dynamic_cast<DialogUIWithTargetCommand*>(scenario->CommandSets().at(0).Commands.at(0).get());
    ASSERT_NE(command, nullptr);
    // The data holds the target through its base, so the cast is what shows that the named class
    // was built.
    EXPECT_NE(
        dynamic_cast<const UI::Tutorial::CurrentAttendanceUITarget*>(command->DialogData().target.get()),
        nullptr);
    // Compares addresses: the layer named in the asset has to resolve to the very transform of
    // this fixture's screens, not to one that merely looks like it.
    EXPECT_EQ(command->Parameter().GetTargetLayer(), &screens.Layer(Core::UILayerType::Center));
    EXPECT_EQ(command->Parameter().Direction(), UI::Tutorial::DialogDirection::Bottom);
    // Names the class of a command where a target belongs. Only the type of the error is checked
    // here, not the place it reports.
    EXPECT_THROW(TutorialScenarioReader::Read(nlohmann::json::parse(R"({
        "name": "T", "targetStep": "Attendance", "conditions": [],
        "commandSets": [{"name": "S", "commands": [
            {"class": "Vantrel::Engine::Tutorial::DialogUIWithTargetCommand",
             "dialogData": {"target": {"class": "Vantrel::Engine::Tutorial::AwaitDelayCommand"},
                            "layer": "Center", "direction": "Bottom", "dialogKeys": [], "blockRaycast": "Block"}}]}]})"),
                                              "target.json"),
                 TutorialAssetError);
}

} // namespace
} // namespace Vantrel::Engine::Tutorial
