// The small controls of consent layouts: the consent button that follows its checkboxes, the
// terms-of-service button and the text whose links open in the browser (the browser replaced by a recorder).
#include "platform/engine/Application.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIComponentClasses.h"
#include "platform/ui/UIFactory.h"
#include "tests/support/ui/WidgetDriver.h"
#include "ui/title/OpenTOS.h"
#include "ui/title/OpenUrl.h"
#include "ui/title/TextLinkHandler.h"
#include "ui/title/TitleComponentClasses.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace Vantrel::UI
{
namespace
{

// Must stay equal to the link target written in the Notice text of the prefab below, because the
// link test compares the opened address with it.
constexpr const char* kPrivacyUrl = "https://vantrel.game/legal/privacy";

// Two checkboxes, the consent button, the terms button, and a 400 x 40 text at font size 20 (the built-in
// font: 10 units a character) whose link starts after "Read the " (9 characters).
constexpr const char* kConsentPrefab = R"({"root": {
  "name": "Consent",
  "components": [
    {"class": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"class": "EnableButtonInteractableOnCheckboxListTrue", "fields": {
      "button": {"object": "ConsentButton", "component": "Button"},
      "preconditions": [{"object": "Terms", "component": "Toggle"}, {"object": "Privacy", "component": "Toggle"}]}}
  ],
  "children": [
    {"name": "Terms", "components": [
      {"class": "RectTransform", "fields": {"anchoredPosition": [-300, 200], "sizeDelta": [60, 60]}},
      {"class": "Image", "fields": {"raycastTarget": true}},
      {"class": "Toggle", "fields": {"targetGraphic": {"object": "Terms", "component": "Image"}}}
    ]},
    {"name": "Privacy", "components": [
      {"class": "RectTransform", "fields": {"anchoredPosition": [-300, 100], "sizeDelta": [60, 60]}},
      {"class": "Image", "fields": {"raycastTarget": true}},
      {"class": "Toggle", "fields": {"targetGraphic": {"object": "Privacy", "component": "Image"}}}
    ]},
    {"name": "ConsentButton", "components": [
      {"class": "RectTransform", "fields": {"anchoredPosition": [0, -200], "sizeDelta": [240, 80]}},
      {"class": "Image", "fields": {"raycastTarget": true}},
      {"class": "Button", "fields": {"targetGraphic": {"object": "ConsentButton", "component": "Image"}}}
    ]},
    {"name": "TermsButton", "components": [
      {"class": "RectTransform", "fields": {"anchoredPosition": [300, -200], "sizeDelta": [240, 80]}},
      {"class": "Image", "fields": {"raycastTarget": true}},
      {"class": "Button", "fields": {"targetGraphic": {"object": "TermsButton", "component": "Image"}}},
      {"class": "OpenTOS"}
    ]},
    {"name": "Notice", "components": [
      {"class": "RectTransform", "fields": {"anchoredPosition": [0, 0], "sizeDelta": [400, 40]}},
      {"class": "Text", "fields": {"text": "Read the <link=\"https://vantrel.game/legal/privacy\">privacy policy</link>.",
                                   "fontSize": 20, "raycastTarget": true}},
      {"class": "TextLinkHandler"}
    ]}
  ]
}})";

// Shows the consent layout on a canvas and records the addresses it asks to open, so that no
// browser starts during the tests.
class ConsentControlsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Answering true reports the address as opened, which is the result OpenUrl's caller sees
        // for an accepted address.
        Platform::Application::SetUrlOpener(
            [this](const std::string& url)
            {
                opened.push_back(url);
                return true;
            });
        // Both sets of classes go into the registry before loading: the layout mixes general
        // widgets with the title screen's own components, and it names them all by class.
        auto classes = std::make_shared<Platform::ComponentClassRegistry>();
        Platform::UIComponentClasses::Register(*classes);
        TitleComponentClasses::Register(*classes);
        Platform::PrefabLoadOptions options;
        options.Classes = classes;
        Platform::PrefabLibrary library(options);
        library.Add("ui/TestConsent", "ui/TestConsent.json", kConsentPrefab);
        library.LoadAndRegister();
        layout = Platform::PrefabRegistry::Instantiate("ui/TestConsent", &canvas.transform());
        ASSERT_NE(layout, nullptr);
        // The paths given to the driver begin with this name.
        layout->SetName("Consent");
        Step();
    }
    // The recorder captures the fixture, so it is taken out before the fixture is destroyed.
    void TearDown() override { Platform::Application::SetUrlOpener({}); }

    void Step() { engine.Step(1.0f / 60.0f); }
    bool ConsentPressable() { return driver.Get<Platform::Button>("Consent/ConsentButton").IsInteractable(); }
    // A tap `right` units from the widget's left edge, in the middle of its height.
    void TapAt(std::string_view path, float right)
    {
        // The corners are read after a forced canvas update, so that they reflect the current
        // layout. Corner 0 is the bottom left and corner 2 the top right, so the mean of their
        // heights is the middle. They serve directly as mouse positions.
        std::array<Platform::Vector3, 4> corners{};
        Platform::Canvas::ForceUpdateCanvases();
        driver.Get<Platform::RectTransform>(path).GetWorldCorners(corners);
        Platform::InputSystem& input = Platform::InputSystem::Of(engine);
        input.MoveMouse({corners[0].x + right, (corners[0].y + corners[2].y) * 0.5f});
        // Press and release each get a frame of their own; with both in one frame the input would
        // have no step in which the button is seen held.
        input.PressMouseButton(0);
        Step();
        input.ReleaseMouseButton(0);
        Step();
    }

    // The driver refers to the engine and the canvas, so it is declared after them.
    Platform::Engine engine;
    Platform::Canvas& canvas = Platform::UIFactory::CreateCanvas();
    Testing::WidgetDriver driver{engine, canvas.transform(), [this] { Step(); }};
    Platform::GameObject* layout = nullptr;
    std::vector<std::string> opened;
};

// The taps build on one another: each row starts from the checkboxes as the row before left them,
// so their order cannot be changed freely. The last row leaves both on, which gives the reset at
// the end something to clear.
TEST_F(ConsentControlsFixture, TheConsentButtonWaitsForEveryCheckboxAndAShowingResetsThem)
{
    struct Tap
    {
        const char* checkbox;
        bool pressable;
    };
    const Tap taps[] = {
        {"Consent/Terms", false},  // terms on
        {"Consent/Privacy", true}, // both on
        {"Consent/Terms", false},  // terms off again
        {"Consent/Terms", true},   // and on
    };
    // Checked before the first tap: with both boxes off, the button must start out disabled.
    EXPECT_FALSE(ConsentPressable());
    for (const Tap& tap : taps)
    {
        driver.Click(tap.checkbox);
        EXPECT_EQ(ConsentPressable(), tap.pressable) << tap.checkbox;
    }

    // Hiding and showing the layout stands for a second visit. Both toggles must fall back to off,
    // and the button must follow them without a tap.
    layout->SetActive(false);
    layout->SetActive(true);
    Step();
    EXPECT_FALSE(driver.Get<Platform::Toggle>("Consent/Terms").IsOn());
    EXPECT_FALSE(driver.Get<Platform::Toggle>("Consent/Privacy").IsOn());
    EXPECT_FALSE(ConsentPressable()) << "shown again, the consent is asked again";
}

TEST_F(ConsentControlsFixture, LinksAndTheTermsButtonOpenTheirAddresses)
{
    struct Case
    {
        float right;
        std::vector<std::string> opened;
    };
    // At 10 units a character the link's 14 letters cover 90 to 230 from the left edge. So 45
    // falls before it, 95 in its first letter (90 to 100) and 225 in its last (220 to 230). At 350
    // the tap still hits the 400 wide text box, but there is no character under it.
    const Case cases[] = {
        {45.0f, {}},             // "Read the "
        {95.0f, {kPrivacyUrl}},  // the first letter of the link
        {225.0f, {kPrivacyUrl}}, // its last letter
        {245.0f, {}},            // the full stop after it
        {350.0f, {}},            // past the text
    };
    for (const Case& c : cases)
    {
        // The recorder keeps adding to one list, so it is emptied before each tap; otherwise a row
        // that expects nothing would see the address of the row before.
        opened.clear();
        TapAt("Consent/Notice", c.right);
        EXPECT_EQ(opened, c.opened) << c.right;
    }

    opened.clear();
    driver.Click("Consent/TermsButton");
    // The prefab gives OpenTOS no fields, so the button uses its default address.
    EXPECT_EQ(opened, std::vector<std::string>{OpenTOS::DefaultTermsUrl});

    // A bare object is enough here, because the method is called directly and not through a
    // widget.
    OpenUrl& opener =
        Platform::UIFactory::CreateObject("Opener", &canvas.transform()).AddComponent<OpenUrl>();
    EXPECT_TRUE(opener.OpenURL(kPrivacyUrl));
    EXPECT_FALSE(opener.OpenURL("file:///etc/passwd")) << "only web addresses open";
    // Shows that the refused address did not reach the opener: had it been passed on, it would be
    // the last entry in the list.
    EXPECT_EQ(opened.back(), kPrivacyUrl);
}

} // namespace
} // namespace Vantrel::UI
