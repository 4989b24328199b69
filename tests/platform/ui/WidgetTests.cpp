/*
 * Builds toggles, a toggle group, a slider, input fields and buttons with UIFactory, drives them
 * with simulated mouse and keyboard input, and checks their values, the events they raise and how
 * they look. What is sent to the input object reaches the widgets in the next Step, whereas the
 * effect of a call on a widget itself is mostly checked with no frame in between. Listeners append
 * to vectors or raise counters, so the order and number of events are checked along with the final
 * state.
 */
#include "UiTestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <string>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

using Testing::UiTest;

class ToggleTest : public UiTest
{
protected:
    GameObject& groupObject = UIFactory::CreateObject("Tabs", &Root());
    ToggleGroup& group = groupObject.AddComponent<ToggleGroup>();
    std::vector<std::string> changes;

    Toggle& Add(const std::string& name, float y)
    {
        Toggle& toggle = UIFactory::CreateToggle(name, groupObject.Transform(), name);
        UIFactory::RectOf(toggle.gameObject()).SetAnchoredPosition({0, y});
        // The listener is attached before the toggle joins the group, so a change caused by
        // joining is recorded too.
        toggle.OnValueChanged().AddListener([this, name](bool on)
                                            { changes.push_back(name + (on ? "=on" : "=off")); });
        toggle.SetGroup(&group);
        return toggle;
    }
};

TEST_F(ToggleTest, ClickFlipsAndShowsTheCheckmark)
{
    Toggle& toggle = UIFactory::CreateToggle("Sound", Root(), "Sound");
    int calls = 0;
    toggle.OnValueChanged().AddListener([&](bool) { ++calls; });
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FLOAT_EQ(toggle.GetGraphic()->CanvasRendererAlpha(), 0.0f);
    Click(ScreenCenter(toggle.gameObject()));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_FLOAT_EQ(toggle.GetGraphic()->CanvasRendererAlpha(), 1.0f);
    EXPECT_EQ(calls, 1);

    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FLOAT_EQ(toggle.GetGraphic()->CanvasRendererAlpha(), 0.0f);
    EXPECT_EQ(calls, 1) << "the silent set raises nothing";
    toggle.SetIsOn(false);
    EXPECT_EQ(calls, 1) << "no change, no event";

    toggle.SetInteractable(false);
    Click(ScreenCenter(toggle.gameObject()));
    EXPECT_FALSE(toggle.IsOn());
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOn)
{
    Toggle& a = Add("A", 100);
    Toggle& b = Add("B", 0);
    Toggle& c = Add("C", -100);
    Step(); // the group starts: with none on, the first turns on
    EXPECT_TRUE(a.IsOn());
    changes.clear();

    Click(ScreenCenter(b.gameObject()));
    EXPECT_TRUE(b.IsOn());
    EXPECT_FALSE(a.IsOn());
    // The old toggle is switched off and reported before the new one reports itself, so a listener
    // on B already finds A off.
    EXPECT_EQ(changes, (std::vector<std::string>{"A=off", "B=on"}));

    changes.clear();
    Click(ScreenCenter(b.gameObject())); // the only one on cannot be switched off
    EXPECT_TRUE(b.IsOn());
    // The click raises an event although B ends in the state it had; a listener can therefore hear
    // "on" twice in a row.
    EXPECT_EQ(changes, (std::vector<std::string>{"B=on"}));

    changes.clear();
    c.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(c.IsOn());
    EXPECT_FALSE(b.IsOn()) << "a silent set still keeps the group consistent";
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(group.GetFirstActiveToggle(), &c);
    EXPECT_EQ(group.ActiveToggles().size(), 1u);

    // The false asks for silence. This call may leave none on even though AllowSwitchOff is false,
    // and it does not change that setting.
    group.SetAllTogglesOff(false);
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(group.AllowSwitchOff());
}

TEST_F(ToggleTest, SwitchOffAllowedAndLeavingTheGroup)
{
    // Has to come before the first Step, in which the group would otherwise turn its first toggle
    // on.
    group.SetAllowSwitchOff(true);
    Toggle& a = Add("A", 100);
    Toggle& b = Add("B", 0);
    Step();
    EXPECT_FALSE(a.IsOn()) << "allowed to have none on";
    a.SetIsOn(true);
    a.SetIsOn(false);
    EXPECT_FALSE(group.AnyTogglesOn());
    // A null group takes b out, after which a and b can both be on.
    b.SetGroup(nullptr);
    a.SetIsOn(true);
    b.SetIsOn(true);
    EXPECT_TRUE(a.IsOn()) << "b left the group";
    b.gameObject().SetActive(false);
    EXPECT_EQ(group.Toggles().size(), 1u);
}

TEST_F(UiTest, SliderClampsRoundsAndFollowsThePointer)
{
    Slider& slider = UIFactory::CreateSlider("Volume", Root(), {200, 20});
    std::vector<float> values;
    slider.OnValueChanged().AddListener([&](float v) { values.push_back(v); });
    slider.SetMinValue(0);
    slider.SetMaxValue(10);
    slider.SetValue(12);
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1.0f);
    EXPECT_FLOAT_EQ(slider.FillRect()->AnchorMax().x, 1.0f);
    slider.SetValueWithoutNotify(2.5f);
    // 2.5 of a range of 10 fills a quarter; the silent set moves the fill but adds nothing to
    // values.
    EXPECT_FLOAT_EQ(slider.FillRect()->AnchorMax().x, 0.25f);
    EXPECT_EQ(values, (std::vector<float>{10.0f}));
    slider.SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider.Value(), 2.0f) << "2.5 rounds to the even neighbour";

    // The track spans x 860..1060; a press at 3/4 of it sets 7.5, rounded to 8.
    values.clear();
    input.MoveMouse({1010, 540});
    input.PressMouseButton(0);
    Step();
    EXPECT_FLOAT_EQ(slider.Value(), 8.0f);
    // 870 is 10 into the 200-wide track, which gives 0.05 of the range, or 0.5; that rounds to the
    // even neighbour 0, where rounding halves up would give 1.
    input.MoveMouse({870, 540});
    Step();
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f) << "dragging needs no threshold";
    input.ReleaseMouseButton(0);
    Step();
    EXPECT_EQ(values, (std::vector<float>{8.0f, 0.0f}));

    // In this direction the fill grows from the right edge, so its left anchor is 1 minus the
    // normalized value: 10 gives 0 and 5 gives 0.5.
    slider.SetDirection(Slider::Direction::RightToLeft);
    slider.SetValue(10);
    EXPECT_FLOAT_EQ(slider.FillRect()->AnchorMin().x, 0.0f);
    slider.SetValue(5);
    EXPECT_FLOAT_EQ(slider.FillRect()->AnchorMin().x, 0.5f);
    EXPECT_FLOAT_EQ(slider.HandleRect()->AnchorMin().x, 0.5f);
}

// The field's events. A base before UiTest, so that they outlive the engine: a focused field still ends its
// edit while the engine destroys it.
struct FieldEvents
{
    std::vector<std::string> events;
};

class InputFieldTest : protected FieldEvents, public UiTest
{
protected:
    InputField& field = UIFactory::CreateInputField("Name", Root());

    void SetUp() override
    {
        // The listeners hold the vector itself and not this, because they can still run after the
        // InputFieldTest part of the object has been destroyed.
        std::vector<std::string>& out = events;
        field.OnValueChanged().AddListener([&out](std::string t) { out.push_back("change:" + t); });
        field.OnSubmit().AddListener([&out](std::string t) { out.push_back("submit:" + t); });
        field.OnEndEdit().AddListener([&out](std::string t) { out.push_back("end:" + t); });
    }
    Text& Label() { return *field.TextComponent(); }
    Graphic& Placeholder() { return *field.Placeholder(); }
};

TEST_F(InputFieldTest, ClickFocusesTypingEditsReturnSubmits)
{
    EXPECT_TRUE(Placeholder().Enabled());
    Click(ScreenCenter(field.gameObject()));
    EXPECT_TRUE(field.IsFocused());
    input.TypeText("Ab");
    Step();
    EXPECT_EQ(field.GetText(), "Ab");
    EXPECT_EQ(Label().GetText(), "Ab");
    EXPECT_FALSE(Placeholder().Enabled());
    // One string sent in one frame is handled character by character: c is added, the backspace
    // removes it, d is added, and the newline submits, as the field has a single line. Each edit
    // raises its own change, then submit comes before end.
    input.TypeText("c\bd\n");
    Step();
    EXPECT_EQ(field.GetText(), "Abd");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(events, (std::vector<std::string>{"change:A", "change:Ab", "change:Abc", "change:Ab",
                                                "change:Abd", "submit:Abd", "end:Abd"}));
    input.TypeText("zz");
    Step();
    EXPECT_EQ(field.GetText(), "Abd") << "typing reaches only a focused field";
}

TEST_F(InputFieldTest, EscapeRestoresTheTextItHadWhenFocused)
{
    // The text is set before the field is selected, because Escape goes back to what was there at
    // that moment.
    field.SetText("keep");
    field.Select();
    EXPECT_TRUE(field.IsFocused());
    input.TypeText("xx");
    Step();
    EXPECT_EQ(field.GetText(), "keepxx");
    input.PressKey(KeyCode::Escape);
    Step();
    EXPECT_EQ(field.GetText(), "keep");
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(InputFieldTest, LimitsAndContentTypes)
{
    field.SetCharacterLimit(4);
    field.SetText("éèêëx");
    EXPECT_EQ(field.GetText(), "éèêë") << "the limit counts characters, not bytes";
    // The limit counts UTF-16 units: a character beyond the Basic Multilingual Plane takes two, and is kept
    // whole or not at all.
    field.SetText("ab\U0001F600c");
    EXPECT_EQ(field.GetText(), "ab\U0001F600");
    field.SetText("abc\U0001F600");
    // 3 + 2 units would be 5, so the whole emoji goes and one unit stays free; the d typed below
    // takes it.
    EXPECT_EQ(field.GetText(), "abc");
    field.ActivateInputField();
    input.TypeText("\U0001F600");
    Step();
    EXPECT_EQ(field.GetText(), "abc") << "a pair that does not fit is refused";
    input.TypeText("d");
    Step();
    EXPECT_EQ(field.GetText(), "abcd");
    field.DeactivateInputField();

    struct Case
    {
        InputField::ContentType type;
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {InputField::ContentType::IntegerNumber, "-12-3a", "-123"},
        {InputField::ContentType::DecimalNumber, "1.2.5", "1.25"},
        {InputField::ContentType::Pin, "12ab34", "1234"},
        {InputField::ContentType::Alphanumeric, "a-b_c9", "abc9"},
        {InputField::ContentType::EmailAddress, "a@b@c..d", "a@bc.d"},
        {InputField::ContentType::Name, "Jo Ann3", "Jo Ann"},
    };
    field.SetCharacterLimit(0);
    for (const Case& c : cases)
    {
        field.SetContentType(c.type);
        field.SetText("");
        field.ActivateInputField();
        input.TypeText(c.typed);
        Step();
        EXPECT_EQ(field.GetText(), c.result) << c.typed;
        field.DeactivateInputField();
    }
    field.SetContentType(InputField::ContentType::Password);
    field.SetText("secret");
    EXPECT_EQ(Label().GetText(), "******");
}

TEST_F(InputFieldTest, ReadOnlyAndMultiLine)
{
    // With this line type a newline goes into the text and the field keeps its focus.
    field.SetLineType(InputField::LineType::MultiLineNewline);
    field.Select();
    input.TypeText("a\nb");
    Step();
    EXPECT_EQ(field.GetText(), "a\nb");
    EXPECT_TRUE(field.IsFocused());
    field.SetReadOnly(true);
    input.TypeText("c\b");
    Step();
    EXPECT_EQ(field.GetText(), "a\nb");
}

TEST_F(UiTest, SelectedButtonIsClickedBySubmit)
{
    Button& button = UIFactory::CreateButton("Ok", Root(), "Ok");
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });
    // Select takes effect at once, with no mouse and no frame, and Return then acts on the
    // selected button.
    button.Select();
    EXPECT_EQ(eventSystem.CurrentSelectedGameObject(), &button.gameObject());
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Selected);
    input.TapKey(KeyCode::Return);
    Step();
    EXPECT_EQ(clicks, 1);
    // A press on empty space clears the selection.
    Click({10, 10});
    EXPECT_EQ(eventSystem.CurrentSelectedGameObject(), nullptr);
}

TEST_F(UiTest, ColourTintShowsTheStates)
{
    Button& button = UIFactory::CreateButton("Tint", Root(), "x");
    Graphic& graphic = *button.TargetGraphic();
    EXPECT_EQ(graphic.CanvasRendererColor(), button.Colors().normalColor);
    input.MoveMouse(ScreenCenter(button.gameObject()));
    Step();
    EXPECT_EQ(graphic.CanvasRendererColor(), button.Colors().highlightedColor);
    input.PressMouseButton(0);
    Step();
    EXPECT_EQ(graphic.CanvasRendererColor(), button.Colors().pressedColor);
    // The button is still held down here: disabled takes precedence over pressed, and shows
    // without a frame.
    button.SetInteractable(false);
    EXPECT_EQ(graphic.CanvasRendererColor(), button.Colors().disabledColor);
}

} // namespace
} // namespace Vantrel::Platform
