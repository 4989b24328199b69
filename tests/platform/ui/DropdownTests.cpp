/*
 * Drives a dropdown with simulated clicks and checks its list, value, caption and change events.
 * One fixture builds the control in code and records each event in a vector; the other loads an
 * equivalent control from a JSON prefab. A click on the control opens a list cloned from its
 * hidden template, and a click on an item or on the blocker around the list closes it. Toggles
 * belonging to a shown list are valid only while it is open, so the tests fetch them again after
 * each opening.
 */
#include "UiTestSupport.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabLoadOptions.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIComponentClasses.h"

#include <memory>

#include <string>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

using Testing::UiTest;

// A mode list like the level lists': a caption, and a template under the control holding one toggle item.
class DropdownTest : public UiTest
{
protected:
    // Built under the root canvas that the base fixture has already set up. The listener that
    // writes to the vector is added in the constructor body, when both members exist.
    Dropdown& dropdown = Build(Root());
    std::vector<int> changes;

    DropdownTest()
    {
        dropdown.OnValueChanged().AddListener([this](int value) { changes.push_back(value); });
        Step();
    }

    // Builds the control 300 above the canvas centre. The template's centre is 140 below the
    // control's, so its top edge is at -140 + 100 = -40, which leaves a gap of 20 under the
    // control's bottom edge at -20. The item, 40 high and centred at 80, touches the template's
    // top edge at 100, and four such items need 160 of the 200 available.
    static Dropdown& Build(Transform& parent)
    {
        GameObject& object = UIFactory::CreateObject("Mode", &parent);
        UIFactory::RectOf(object).SetSizeDelta({200.0f, 40.0f});
        UIFactory::RectOf(object).SetAnchoredPosition({0.0f, 300.0f});
        object.AddComponent<Image>();
        Dropdown& control = object.AddComponent<Dropdown>();
        Text& caption = UIFactory::CreateText("Label", object.Transform(), "");
        GameObject& templateObject = UIFactory::CreateObject("Template", &object.Transform());
        RectTransform& templateRect = UIFactory::RectOf(templateObject);
        templateRect.SetSizeDelta({200.0f, 200.0f});
        templateRect.SetAnchoredPosition({0.0f, -140.0f});
        Toggle& item = UIFactory::CreateToggle("Item", templateObject.Transform(), "", {200.0f, 40.0f});
        UIFactory::RectOf(item.gameObject()).SetAnchoredPosition({0.0f, 80.0f});
        control.SetCaptionText(&caption);
        control.SetTemplate(&templateRect);
        control.SetOptions({"All", "Main", "TimeAttack", "FallingSky"});
        return control;
    }

    // Returns the toggles of the shown list in option order, so an index here is also an option
    // index. The result is empty while no list is shown; callers that use at() then get an
    // exception instead of a bad access.
    std::vector<Toggle*> Items() const
    {
        std::vector<Toggle*> items;
        if (GameObject* list = dropdown.ShownList())
        {
            for (Toggle* toggle : list->GetComponentsInChildren<Toggle>())
            {
                items.push_back(toggle);
            }
        }
        return items;
    }
    static std::string LabelOf(const Toggle& item) { return item.GetComponentInChildren<Text>()->GetText(); }
};

TEST_F(DropdownTest, ClickShowsOneItemPerOptionWithTheChosenOneOn)
{
    // Setting the value this way must still refresh the caption, even though no event is raised.
    dropdown.SetValueWithoutNotify(2);
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "TimeAttack");
    EXPECT_FALSE(dropdown.Template()->gameObject().ActiveSelf()) << "the template stays hidden";

    Click(ScreenCenter(dropdown.gameObject()));
    ASSERT_TRUE(dropdown.IsExpanded());
    const std::vector<Toggle*> items = Items();
    ASSERT_EQ(items.size(), 4u) << "the template's own item is not shown";
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        labels.push_back(LabelOf(*items[i]));
        EXPECT_EQ(items[i]->IsOn(), i == 2) << i;
        if (i > 0)
        {
            // Screen y grows upwards, so each later item must have a smaller y than the one before
            // it.
            EXPECT_LT(ScreenCenter(items[i]->gameObject()).y, ScreenCenter(items[i - 1]->gameObject()).y)
                << "items stack downwards";
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"All", "Main", "TimeAttack", "FallingSky"}));
    EXPECT_TRUE(changes.empty()) << "showing the list changes nothing";

    // The click goes to the same point as the one that opened the list, but the control is now
    // covered.
    Click(ScreenCenter(dropdown.gameObject()));
    EXPECT_FALSE(dropdown.IsExpanded()) << "a second click lands on the blocker and hides the list";
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownTest, ChoosingAnItemSetsTheValueAndHides)
{
    Click(ScreenCenter(dropdown.gameObject()));
    Click(ScreenCenter(Items().at(3)->gameObject()));
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 3);
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "FallingSky");
    EXPECT_EQ(changes, (std::vector<int>{3}));
    // The list is already reported as closed, but its objects leave the tree only with this step.
    // The count of 0 also depends on the search skipping inactive objects, because the hidden
    // template still holds a toggle of its own.
    Step();
    EXPECT_EQ(dropdown.transform().Root().gameObject().GetComponentsInChildren<Toggle>().size(), 0u)
        << "the shown list and its blocker are gone";

    // Choosing the current option again hides the list and raises nothing.
    Click(ScreenCenter(dropdown.gameObject()));
    Click(ScreenCenter(Items().at(3)->gameObject()));
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(changes, (std::vector<int>{3}));
}

// The button stands well away from both the control and its list, so only a blocker that covers
// the whole area can keep the click from it.
TEST_F(DropdownTest, AClickOutsideHidesWithoutReachingWhatIsBehind)
{
    Button& behind = UIFactory::CreateButton("Behind", Root(), "Behind", {300.0f, 100.0f});
    UIFactory::RectOf(behind.gameObject()).SetAnchoredPosition({600.0f, -300.0f});
    // The control is drawn above the button, so the list's blocker must cover the button too.
    behind.transform().SetAsFirstSibling();
    int pressed = 0;
    behind.OnClick().AddListener([&]() { ++pressed; });
    Click(ScreenCenter(dropdown.gameObject()));
    ASSERT_TRUE(dropdown.IsExpanded());

    Click(ScreenCenter(behind.gameObject()));
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_TRUE(changes.empty());

    // The same point is clicked a second time to show that the blocker really went away with the
    // list.
    Click(ScreenCenter(behind.gameObject()));
    EXPECT_EQ(pressed, 1) << "with the list hidden the button is reachable again";
}

// Values outside the options are clamped rather than refused: with four options -1 becomes 0 and 9
// becomes 3. With no options the value is 0 and the caption is empty.
TEST_F(DropdownTest, ValueStaysWithinTheOptions)
{
    struct Case
    {
        std::vector<std::string> options;
        int set;
        int expected;
        std::string caption;
    };
    const std::vector<Case> cases = {
        {{"All", "Main", "TimeAttack", "FallingSky"}, 2, 2, "TimeAttack"},
        {{"All", "Main", "TimeAttack", "FallingSky"}, -1, 0, "All"},
        {{"All", "Main", "TimeAttack", "FallingSky"}, 9, 3, "FallingSky"},
        {{"MapName", "CreatorTag"}, 1, 1, "CreatorTag"},
        {{}, 3, 0, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.set);
        dropdown.SetOptions(c.options);
        // Each case starts from value 0 with an empty record, whatever the previous case left
        // behind. An event is therefore expected only when the clamped result differs from 0;
        // setting -1 ends at 0 and raises none.
        dropdown.SetValueWithoutNotify(0);
        changes.clear();
        dropdown.SetValue(c.set);
        EXPECT_EQ(dropdown.Value(), c.expected);
        EXPECT_EQ(dropdown.CaptionText()->GetText(), c.caption);
        EXPECT_EQ(changes, c.expected == 0 ? std::vector<int>{} : std::vector<int>{c.expected})
            << "an event only for a change";
    }

    // Fewer options clamp the value silently.
    dropdown.SetOptions({"All", "Main", "TimeAttack", "FallingSky"});
    dropdown.SetValueWithoutNotify(3);
    changes.clear();
    // The value 3 no longer exists among two options, so it drops to the last index, 1, and the
    // caption follows.
    dropdown.SetOptions({"All", "Main"});
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "Main");
    // Adding appends to the existing options, giving 2 + 1 = 3, whereas SetOptions replaces them.
    dropdown.AddOptions({"FallingSky"});
    EXPECT_EQ(dropdown.Options().size(), 3u);
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(dropdown.CaptionText()->GetText(), "");
    // The record was last cleared before the options shrank, so this covers shrinking, adding and
    // clearing together.
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownTest, UnusableOrDisabledControlShowsNoList)
{
    dropdown.SetInteractable(false);
    Click(ScreenCenter(dropdown.gameObject()));
    EXPECT_FALSE(dropdown.IsExpanded());

    dropdown.SetInteractable(true);
    Click(ScreenCenter(dropdown.gameObject()));
    ASSERT_TRUE(dropdown.IsExpanded());
    // The list is open at this point, so deactivating the control has to close it without any
    // click.
    dropdown.gameObject().SetActive(false);
    EXPECT_FALSE(dropdown.IsExpanded()) << "hiding the control hides its list";
    // Lets the closed list and its blocker be destroyed before the canvas is searched for
    // leftovers.
    Step();
    EXPECT_EQ(Root().gameObject().GetComponentsInChildren<Toggle>().size(), 0u)
        << "no stray blocker or list is left on the canvas";
}

// Cloning must redirect the control's references to its own children. If the copy still pointed at
// the original's template or caption, opening it or choosing an item would change the original.
TEST_F(DropdownTest, ACopyShowsItsOwnTemplateAndOptions)
{
    dropdown.SetValueWithoutNotify(1);
    Dropdown& copy = Object::Instantiate(dropdown, &Root());
    // The copy is 200 wide and centred at x -500, so it spans -600 to -400 and stays clear of the
    // original at -100 to 100. Each click can then land on only one of them.
    UIFactory::RectOf(copy.gameObject()).SetAnchoredPosition({-500.0f, 300.0f});
    Step();
    ASSERT_NE(copy.Template(), dropdown.Template());
    EXPECT_TRUE(copy.Template()->transform().IsChildOf(copy.transform()));
    EXPECT_EQ(copy.CaptionText()->GetText(), "Main");
    std::vector<int> copyChanges;
    // Dropping whatever listeners the copy has leaves the one added next as the only one, so
    // copyChanges shows exactly what the copy raised.
    copy.OnValueChanged().RemoveAllListeners();
    copy.OnValueChanged().AddListener([&](int value) { copyChanges.push_back(value); });

    Click(ScreenCenter(copy.gameObject()));
    ASSERT_TRUE(copy.IsExpanded());
    EXPECT_FALSE(dropdown.IsExpanded());
    ASSERT_NE(copy.ShownList(), nullptr);
    std::vector<Toggle*> items = copy.ShownList()->GetComponentsInChildren<Toggle>();
    ASSERT_EQ(items.size(), 4u);
    Click(ScreenCenter(items[2]->gameObject()));
    EXPECT_EQ(copy.Value(), 2);
    EXPECT_EQ(copy.CaptionText()->GetText(), "TimeAttack");
    EXPECT_EQ(dropdown.Value(), 1) << "the original is untouched";
    EXPECT_EQ(copyChanges, (std::vector<int>{2}));
}

// A mode list as a screen describes it, its value given before the options it indexes.
constexpr const char* kDropdownPrefab = R"({"root": {
  "name": "SearchType",
  "components": [
    {"class": "RectTransform", "fields": {"sizeDelta": [240, 40], "anchoredPosition": [0, 200]}},
    {"class": "Image"},
    {"class": "Dropdown", "fields": {"value": 1, "options": ["Name", "Creator"],
                                     "captionText": {"object": "Label", "component": "Text"},
                                     "itemText": {"object": "Template/Item/ItemLabel", "component": "Text"},
                                     "template": {"object": "Template", "component": "RectTransform"}}}
  ],
  "children": [
    {"name": "Label", "components": [{"class": "RectTransform"}, {"class": "Text", "fields": {"raycastTarget": false}}]},
    {"name": "Template", "components": [
       {"class": "RectTransform", "fields": {"sizeDelta": [240, 100], "anchoredPosition": [0, -80]}},
       {"class": "Image"}],
     "children": [{"name": "Item", "components": [
        {"class": "RectTransform", "fields": {"sizeDelta": [240, 40], "anchoredPosition": [0, 25]}},
        {"class": "Image"},
        {"class": "Toggle", "fields": {"targetGraphic": {"object": "Template/Item", "component": "Image"}}}],
      "children": [
        {"name": "Decoration", "components": [{"class": "RectTransform"}, {"class": "Text", "fields": {"text": "*", "raycastTarget": false}}]},
        {"name": "ItemLabel", "components": [{"class": "RectTransform"}, {"class": "Text", "fields": {"raycastTarget": false}}]}]}]}
  ]
}})";

// Registers the JSON prefab before each test body runs. The UI classes have to be in the registry
// before loading, since the description refers to components by class name. The library is a local
// that is gone when SetUp returns, so the registered prefab has to remain usable without it.
class DropdownPrefabTest : public UiTest
{
protected:
    void SetUp() override
    {
        auto classes = std::make_shared<ComponentClassRegistry>();
        UIComponentClasses::Register(*classes);
        PrefabLoadOptions options;
        options.Classes = classes;
        PrefabLibrary library(options);
        library.Add("ui/SearchType", "ui/SearchType.json", kDropdownPrefab);
        library.LoadAndRegister();
    }
};

TEST_F(DropdownPrefabTest, DescribedListShowsItsValueAndLabelsTheNamedItemText)
{
    GameObject* object = PrefabRegistry::Instantiate("ui/SearchType", &Root());
    ASSERT_NE(object, nullptr);
    Dropdown& control = *object->GetComponent<Dropdown>();
    // Clamping 1 against a list that is still empty would give 0, so loading has to hold the value
    // until the options are there. Index 1 then selects "Creator" for the caption.
    EXPECT_EQ(control.Value(), 1) << "the value given before the options is kept";
    EXPECT_EQ(control.CaptionText()->GetText(), "Creator");
    EXPECT_FALSE(object->Transform().Find("Template")->gameObject().ActiveSelf());
    Step();

    Click(ScreenCenter(*object));
    ASSERT_TRUE(control.IsExpanded());
    std::vector<Toggle*> items = control.ShownList()->GetComponentsInChildren<Toggle>();
    ASSERT_EQ(items.size(), 2u);
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        // Decoration comes before ItemLabel among the item's children, so a list that simply
        // filled the first text it found would overwrite the star. The prefab's itemText reference
        // decides which text gets the option.
        EXPECT_EQ(items[i]->transform().Find("ItemLabel")->gameObject().GetComponent<Text>()->GetText(),
                  control.Options()[i]);
        EXPECT_EQ(items[i]->transform().Find("Decoration")->gameObject().GetComponent<Text>()->GetText(), "*")
            << "only the named item text takes the option";
    }
    // Chooses the option that is not current, so both the value and the caption have to change.
    Click(ScreenCenter(items[0]->gameObject()));
    EXPECT_EQ(control.Value(), 0);
    EXPECT_EQ(control.CaptionText()->GetText(), "Name");
}

} // namespace
} // namespace Vantrel::Platform
