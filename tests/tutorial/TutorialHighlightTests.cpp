// The highlight mask on the lobby scene: lifting an element changes only what its detach restores (its canvas
// and raycaster, its sorting, the scroll views around it, a stand-in button), a second highlight first
// restores the first, and the highlight ends at once or on the element's own control.

#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "tests/support/ui/LobbyScreenFixture.h"
#include "tutorial/ui/HighlightMaskUI.h"
#include "tutorial/ui/HighlightUICommand.h"
#include "tutorial/ui/highlight/JoystickKnobGuide.h"
#include "ui/hud/ClickHandler.h"
#include "ui/hud/TouchAutoHideJoystick.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Vantrel::Engine::Tutorial
{
namespace
{

using UI::Tutorial::HighlightEndType;

// Builds small element trees under the Center layer, lifts one element out of them with a
// highlight command, and checks what the lift changes and what the detach puts back. Tests create
// the element first, because the command finds it by path, then call Highlight, Execute and mostly
// Step, and read the result from the element's components and from Mask. Completion is counted
// through the shared counter that Highlight replaces for every command. Closing the mask screen,
// or lifting another element, is what restores the lifted one.
class TutorialHighlightFixture : public Vantrel::Testing::LobbyScreenFixture
{
protected:
    void SetUp() override { EnterLobby(); }

    // A panel under the Center layer holding a nested pair of scroll views with the element inside.
    Platform::GameObject& Nest(bool outerHorizontal, bool innerVertical)
    {
        // Each scroll view gets at most one axis switched on: the outer one horizontal, the inner
        // one vertical. The other axis is set off explicitly, so a test can tell a true restore
        // from one that simply switches both axes on.
        Platform::Transform& center = ScreenManager().GetUILayer(Core::UILayerType::Center);
        Platform::GameObject& outer = Platform::UIFactory::CreateObject("Outer", &center);
        auto& outerScroll = outer.AddComponent<Platform::ScrollRect>();
        outerScroll.SetHorizontal(outerHorizontal);
        outerScroll.SetVertical(false);
        Platform::GameObject& inner = Platform::UIFactory::CreateObject("Inner", &outer.transform());
        auto& innerScroll = inner.AddComponent<Platform::ScrollRect>();
        innerScroll.SetHorizontal(false);
        innerScroll.SetVertical(innerVertical);
        return Platform::UIFactory::CreateObject("Element", &inner.transform());
    }

    std::unique_ptr<HighlightUICommand> Highlight(const std::string& path, HighlightEndType end)
    {
        // The path is relative to the Center layer, without the layer's name. Effect settings may
        // still be changed on the returned command, as long as that happens before Execute.
        auto command = std::make_unique<HighlightUICommand>();
        command->HighlightData().targetLayer = Core::UILayerType::Center;
        command->HighlightData().uiPath = path;
        command->HighlightData().highlightEndType = end;
        command->Init();
        // The handler shares ownership of this counter, so an older command keeps counting into
        // its own while completions follows the newest. It is subscribed before Execute because an
        // absent element completes the command inside that call.
        auto count = std::make_shared<int>(0);
        command->OnCompleted().Subscribe([count] { ++*count; });
        completions = count;
        return command;
    }
    // Dereferences the screen without a check, so call it only where the mask exists. The tests
    // also use it after CloseUI, which means a closed mask must still be returned by GetUI.
    UI::Tutorial::HighlightMaskUI& Mask() { return *ScreenManager().GetUI<UI::Tutorial::HighlightMaskUI>(); }

    std::shared_ptr<int> completions = std::make_shared<int>(0);
};

// One kind of element to lift. prepare gives it components before the command runs, and ownButton
// says whether a button must still be there after the detach.
struct LiftCase
{
    const char* name;
    std::function<void(Platform::GameObject&)> prepare; // the element's own components before the lift
    bool ownCanvas;
    bool ownButton;
};

class TutorialHighlightLiftTest : public TutorialHighlightFixture,
                                  public ::testing::WithParamInterface<LiftCase>
{
};

// Lifts an element inside two scroll views, checks the lifted state, closes the mask and compares
// each value with the one from before.
TEST_P(TutorialHighlightLiftTest, DetachRestoresEveryChangedValue)
{
    const LiftCase& c = GetParam();
    Platform::GameObject& element = Nest(true, true);
    c.prepare(element);
    // Taken before the lift and null when the element has no canvas. Comparing this pointer after
    // the detach shows both that an added canvas was removed and that an own one was kept, not
    // replaced.
    Platform::Canvas* ownCanvas = element.GetComponent<Platform::Canvas>();
    auto command = Highlight("Outer/Inner/Element", HighlightEndType::Immediately);
    // An immediate highlight completes while lifting; without this the mask would not stay open
    // for the lifted state to be examined.
    command->SetRemainUIAfterFinished(true);
    command->Execute();
    Step();
    EXPECT_EQ(*completions, 1) << "an immediate highlight ends as it lifts";
    Platform::Canvas* lifted = element.GetComponent<Platform::Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->OverrideSorting());
    EXPECT_EQ(lifted->SortingOrder(), 100);
    EXPECT_NE(element.GetComponent<Platform::GraphicRaycaster>(), nullptr);
    EXPECT_NE(element.GetComponent<Platform::Button>(), nullptr) << "a control to use the element by";
    const auto* inner = Screens().Find("Center/Outer/Inner").GetComponent<Platform::ScrollRect>();
    const auto* outer = Screens().Find("Center/Outer").GetComponent<Platform::ScrollRect>();
    // The axis that was on in each scroll view is now off, so the list cannot be dragged away
    // under the lifted element.
    EXPECT_FALSE(inner->Vertical());
    EXPECT_FALSE(outer->Horizontal());

    ScreenManager().CloseUI<UI::Tutorial::HighlightMaskUI>();
    Step();
    EXPECT_EQ(Mask().AttachedCount(), 0U);
    // Only the axes that were on come back. The inner view scrolls vertically and the outer one
    // horizontally, so switching everything on would fail the two checks for the opposite axes.
    EXPECT_TRUE(inner->Vertical());
    EXPECT_FALSE(inner->Horizontal());
    EXPECT_TRUE(outer->Horizontal());
    EXPECT_FALSE(outer->Vertical());
    EXPECT_EQ(element.GetComponent<Platform::Canvas>(), ownCanvas)
        << "the added canvas went, an own one stayed";
    // An own canvas must return to override off and order 7, from override on and order 100 while
    // lifted, and its raycaster stays. Without an own canvas the raycaster was added by the lift
    // and has to go with it.
    if (ownCanvas != nullptr)
    {
        EXPECT_FALSE(ownCanvas->OverrideSorting());
        EXPECT_EQ(ownCanvas->SortingOrder(), 7);
        EXPECT_NE(element.GetComponent<Platform::GraphicRaycaster>(), nullptr);
    }
    else
    {
        EXPECT_EQ(element.GetComponent<Platform::GraphicRaycaster>(), nullptr);
    }
    EXPECT_EQ(element.GetComponent<Platform::Button>() != nullptr, c.ownButton);
}

INSTANTIATE_TEST_SUITE_P(Cases, TutorialHighlightLiftTest,
                         ::testing::Values(LiftCase{"Bare", [](Platform::GameObject&) {}, false, false},
                                           LiftCase{"OwnCanvas",
                                                    [](Platform::GameObject& e)
                                                    {
                                                        auto& canvas = e.AddComponent<Platform::Canvas>();
                                                        // These values differ from the lifted ones, so a
                                                        // detach that forgot to write them back would show.
                                                        canvas.SetOverrideSorting(false);
                                                        canvas.SetSortingOrder(7);
                                                        e.AddComponent<Platform::GraphicRaycaster>();
                                                    },
                                                    true, false},
                                           LiftCase{"OwnButton",
                                                    [](Platform::GameObject& e)
                                                    { e.AddComponent<Platform::Button>(); },
                                                    false, true}),
                         [](const ::testing::TestParamInfo<LiftCase>& info)
                         { return std::string(info.param.name); });

// The mask is left open between the two commands, so the first element can only be restored by the
// second lift, not by a close.
TEST_F(TutorialHighlightFixture, ASecondHighlightFirstRestoresTheFirst)
{
    Platform::GameObject& first = Nest(true, true);
    Platform::Transform& center = ScreenManager().GetUILayer(Core::UILayerType::Center);
    Platform::GameObject& second = Platform::UIFactory::CreateObject("Second", &center);
    auto one = Highlight("Outer/Inner/Element", HighlightEndType::Immediately);
    one->SetRemainUIAfterFinished(true);
    one->Execute();
    Step();
    auto two = Highlight("Second", HighlightEndType::Immediately);
    two->SetRemainUIAfterFinished(true);
    two->Execute();
    Step();
    // The first element had no canvas of its own, so none may remain, and the scroll view around
    // it must move again while the second element is already lifted.
    EXPECT_EQ(first.GetComponent<Platform::Canvas>(), nullptr);
    EXPECT_TRUE(Screens().Find("Center/Outer").GetComponent<Platform::ScrollRect>()->Horizontal());
    EXPECT_NE(second.GetComponent<Platform::Canvas>(), nullptr);
    EXPECT_EQ(Mask().HighlightedUIElement(), &second);
    ScreenManager().CloseUI<UI::Tutorial::HighlightMaskUI>();
    Step();
}

// First an element with a button and a toggle on its child, where only the button ends the
// highlight; then one element for each other kind of control.
TEST_F(TutorialHighlightFixture, EndsOnTheElementsOwnControlOnly)
{
    Platform::Transform& center = ScreenManager().GetUILayer(Core::UILayerType::Center);
    Platform::GameObject& panel = Platform::UIFactory::CreateObject("Panel", &center);
    auto& button = panel.AddComponent<Platform::Button>();
    Platform::GameObject& child = Platform::UIFactory::CreateObject("Switch", &panel.transform());
    auto& toggle = child.AddComponent<Platform::Toggle>();
    auto command = Highlight("Panel", HighlightEndType::DetachOnInteract);
    command->Execute();
    Step();
    EXPECT_EQ(*completions, 0);
    // Flipping the current value makes this a real change of the toggle, whichever way it started.
    toggle.SetIsOn(!toggle.IsOn());
    EXPECT_EQ(*completions, 0) << "the button comes first: the toggle ends nothing";
    button.OnClick().Invoke();
    EXPECT_EQ(*completions, 1);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::Tutorial::HighlightMaskUI>());
    Step();
    EXPECT_EQ(panel.GetComponent<Platform::Canvas>(), nullptr) << "closing restored the element";
    // The same button is pressed again after the close. The count stays at 1 only if the highlight
    // took its listener off the button, which belongs to the element and lives on.
    button.OnClick().Invoke();
    EXPECT_EQ(*completions, 1) << "its listener is gone";

    struct ControlCase
    {
        const char* name;
        // Works in two stages: the outer call runs before the lift and adds the control, and the
        // function it returns uses that control once the highlight is up.
        std::function<std::function<void()>(Platform::GameObject&)> add; // adds the control, gives its use
    };
    for (const ControlCase& c :
         {ControlCase{"toggle",
                      [](Platform::GameObject& e) -> std::function<void()>
                      {
                          auto* t = &e.AddComponent<Platform::Toggle>();
                          return [t] { t->SetIsOn(!t->IsOn()); };
                      }},
          ControlCase{"click handler",
                      [](Platform::GameObject& e) -> std::function<void()>
                      {
                          auto* h = &e.AddComponent<UI::Widgets::ClickHandler>();
                          return [h] { h->PointerDown.Invoke(); };
                      }},
          ControlCase{"stand-in button", [](Platform::GameObject& e) -> std::function<void()> {
                          // The button is looked up when used, not when prepared, because this
                          // element has none until the lift adds it.
                          return [&e] { e.GetComponent<Platform::Button>()->OnClick().Invoke(); };
                      }}})
    {
        // The case name is both the object's name and the highlight path. Objects from earlier
        // passes remain under the same layer, so the names must differ.
        Platform::GameObject& element = Platform::UIFactory::CreateObject(c.name, &center);
        const std::function<void()> use = c.add(element);
        auto each = Highlight(c.name, HighlightEndType::DetachOnInteract);
        each->Execute();
        Step();
        EXPECT_EQ(*completions, 0) << c.name;
        use();
        EXPECT_EQ(*completions, 1) << c.name;
        Step();
    }
}

// DetachOnInteract would normally wait for a control, so a count of 1 straight after Execute can
// only come from the missing element. Otherwise the tutorial would wait for an input that nothing
// can give.
TEST_F(TutorialHighlightFixture, AMissingElementFinishesAtOnce)
{
    auto command = Highlight("Nowhere", HighlightEndType::DetachOnInteract);
    command->Execute();
    EXPECT_EQ(*completions, 1);
    EXPECT_TRUE(TaggedLogged("HighlightMaskUI", "UIElement is null"));
    EXPECT_TRUE(
        TaggedLogged("HighlightUIData", "UI Element is not found. Please check the path Center/Nowhere"));
    Step();
}

} // namespace
} // namespace Vantrel::Engine::Tutorial

namespace Vantrel::Engine::Tutorial
{
namespace
{

TEST_F(TutorialHighlightFixture, AJoystickEndsOnlyPushedRightAndItsHintsNeverPileUp)
{
    Platform::GameObject* controls = Platform::PrefabRegistry::Instantiate(
        "ui/hud/ControlButtons", &ScreenManager().GetUILayer(Core::UILayerType::Center));
    ASSERT_NE(controls, nullptr);
    // The paths below look the panel up by this name, so it is set here and does not depend on the
    // name the instance was given.
    controls->SetName("ControlButtons");
    Step();
    auto& joystick = Screens().Get<UI::TouchAutoHideJoystick>("Center/ControlButtons/JOYSTICK/Joystick");
    auto& knob = Screens().Get<Platform::RectTransform>("Center/ControlButtons/JOYSTICK/Joystick/Knob");
    // The knob's resting place and both listener counts are taken before the highlight, as the
    // baseline for the checks during and after it.
    const Platform::Vector2 centre = knob.AnchoredPosition();
    const std::size_t releaseListeners = joystick.PointerUpEvent().SubscriberCount();
    const std::size_t valueListeners = joystick.NormalizedValueEvent().SubscriberCount();

    // The layout in use shows its controls; this one shows the joystick.
    for (Platform::GameObject* at = &joystick.gameObject(); at != controls; at = at->ParentObject())
    {
        // An object is active in the hierarchy only if all its ancestors are, so the walk switches
        // on the joystick and each parent below the panel root.
        at->SetActive(true);
    }
    Step();
    ASSERT_TRUE(joystick.gameObject().ActiveInHierarchy());
    ASSERT_TRUE(joystick.Enabled());
    auto command = Highlight("ControlButtons/JOYSTICK/Joystick", HighlightEndType::DetachOnInteract);
    command->Execute();
    StepSeconds(0.2f);
    EXPECT_GT(knob.AnchoredPosition().x, centre.x + 10.0f) << "the hint pushes the knob to the right";
    EXPECT_NE(Mask().JoystickGuide(), nullptr);
    // Neither push may end the highlight. The first goes left. The second is about 0.93 long but
    // reaches just 0.79 to the right, so it is the x part that counts and not the length of the
    // push.
    for (const Platform::Vector2 push : {Platform::Vector2{-1.0f, 0.0f}, Platform::Vector2{0.79f, 0.5f}})
    {
        joystick.NormalizedValueEvent().Invoke(push);
        EXPECT_EQ(*completions, 0) << push.x;
    }
    const UI::Tutorial::JoystickKnobGuide* before = Mask().JoystickGuide();
    // Three releases with no Step between them: each must replace the hint and its listener. If
    // they were added up, the subscriber count would grow with every release instead of staying
    // one above the baseline.
    for (int release = 0; release < 3; ++release)
    {
        joystick.PointerUpEvent().Invoke();
    }
    EXPECT_NE(Mask().JoystickGuide(), nullptr) << "a release restarts the hint";
    EXPECT_NE(Mask().JoystickGuide(), before);
    EXPECT_EQ(joystick.PointerUpEvent().SubscriberCount(), releaseListeners + 1) << "one release listener";

    // Exactly 0.8 to the right is enough, where 0.79 was not, so the limit itself is included.
    joystick.NormalizedValueEvent().Invoke({0.8f, 0.0f});
    EXPECT_EQ(*completions, 1);
    Step();
    EXPECT_EQ(joystick.PointerUpEvent().SubscriberCount(), releaseListeners) << "the release listener went";
    EXPECT_EQ(joystick.NormalizedValueEvent().SubscriberCount(), valueListeners);
    // The knob is read once after the end and again a second later. The comparison is exact
    // because a knob that nothing moves keeps the very same value, while a hint still running
    // would shift it.
    const Platform::Vector2 left = knob.AnchoredPosition();
    StepSeconds(1.0f);
    EXPECT_EQ(knob.AnchoredPosition().x, left.x) << "no hint runs on";
}

} // namespace
} // namespace Vantrel::Engine::Tutorial

namespace Vantrel::Engine::Tutorial
{
namespace
{

// Follows one effect through its first flash, the start of the second and the detach, with the
// target moved in between to tell the two flashes apart.
TEST_F(TutorialHighlightFixture, TheEffectFlickersOnUnscaledTimeWhilePausedAndStopsOnDetach)
{
    Platform::Transform& center = ScreenManager().GetUILayer(Core::UILayerType::Center);
    // A target placed in the world, free of any layout.
    Platform::GameObject& element = Platform::GameObject::Create("Target", &center);
    element.transform().SetPosition({300.0f, 200.0f, 0.0f});
    auto command = Highlight("Target", HighlightEndType::DetachOnInteract);
    // Both effect settings are made before Execute, which shows the first flash at once.
    command->HighlightData().FlickerInterval = 1.5f;
    command->HighlightData().EffectRelativePosition = {5.0f, 7.0f};
    // Stopped before Execute, so scaled time stands still for the whole flicker and only unscaled
    // time can bring on the second flash.
    Platform::Time::SetTimeScale(0.0f);
    command->Execute();
    // This reference is kept past the close of the mask, which therefore has to hide the effect
    // object and not destroy it.
    Platform::RectTransform& effect = *Mask().EffectTransform();
    // Lays the canvases out now, since no Step has run yet and the position is read right away.
    Platform::Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(effect.gameObject().ActiveSelf()) << "shown as the element is lifted";
    for (const auto* graphic : effect.gameObject().GetComponentsInChildren<Platform::Graphic>(true))
    {
        EXPECT_FALSE(graphic->RaycastTarget()) << "the effect takes no touches";
    }
    // Each flash starts over at the element's place after one interval of unscaled time, the game paused.
    const auto effectX = [&effect] { return effect.transform().Position().x; };
    // With the target at x 300 and an offset of 5, the effect is expected at 305.
    EXPECT_NEAR(effectX(), element.transform().Position().x + 5.0f, 0.01f) << "on the element, offset";
    const float first = effectX();
    StepSeconds(0.5f);
    // The target moves 0.5 seconds into the first flash. At 1.3 seconds the effect must still be
    // at its old place. At 1.7 seconds the interval of 1.5 has passed, and the new flash starts
    // 200 further right, at 505 for a target first at 300.
    element.transform().SetPosition(element.transform().Position() + Platform::Vector3{200.0f, 0.0f, 0.0f});
    StepSeconds(0.8f);
    EXPECT_NEAR(effectX(), first, 0.01f) << "within the first flash";
    StepSeconds(0.4f);
    EXPECT_NEAR(effectX(), first + 200.0f, 0.01f) << "the second flash follows the element";
    EXPECT_TRUE(effect.gameObject().ActiveSelf());
    // The time scale is static and not tied to this test's objects, so it is put back to normal
    // speed here.
    Platform::Time::SetTimeScale(1.0f);

    ScreenManager().CloseUI<UI::Tutorial::HighlightMaskUI>();
    Step();
    EXPECT_FALSE(effect.gameObject().ActiveSelf());
    // Two seconds are longer than the 1.5 second interval, so a flicker still running would have
    // shown the effect again.
    StepSeconds(2.0f);
    EXPECT_FALSE(effect.gameObject().ActiveSelf()) << "no flash after the detach";
}

} // namespace
} // namespace Vantrel::Engine::Tutorial
