/*
 * Loads prefabs written as JSON, instantiates them by key and checks that the objects take on the
 * layout, field values, references and input handling the text describes. Each library is a local
 * that adds its texts, then loads and registers them; the objects are made afterwards through the
 * static PrefabRegistry, which the libraries share. The tests that use the mouse run a frame after
 * building the objects, since ScreenCenter reads the rectangles as they stand at that moment.
 */
#include "UiTestSupport.h"

#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIComponentClasses.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Testing;

namespace
{

// The colour is written once as a hex string and once as three numbers, so both spellings are
// loaded. References start at the prefab's root: the button on OkButton has to name its own object
// as "OkButton".
constexpr const char* kDialog = R"({"root": {
  "name": "Dialog",
  "components": [
    {"class": "RectTransform", "fields": {"sizeDelta": [400, 200], "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5]}},
    {"class": "Image", "fields": {"color": "#202020FF"}},
    {"class": "VerticalLayoutGroup", "fields": {"spacing": 12, "childControlWidth": false}}
  ],
  "children": [{
    "name": "OkButton",
    "components": [
      {"class": "RectTransform", "fields": {"anchoredPosition": [0, -40], "sizeDelta": [160, 60],
                                            "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5]}},
      {"class": "Image", "fields": {"color": [1, 1, 1], "raycastTarget": true}},
      {"class": "Button", "fields": {"targetGraphic": {"object": "OkButton"}, "interactable": true}}
    ],
    "children": [{"name": "Label", "components": [
      {"class": "RectTransform"},
      {"class": "Text", "fields": {"text": "OK", "fontSize": 28, "raycastTarget": false}}]}]
  }]
}})";

// A screen with a canvas and a raycaster of its own, as a HUD screen that is not placed under a canvas.
constexpr const char* kOwnCanvasScreen = R"({"root": {
  "name": "Restart",
  "components": [
    {"class": "RectTransform", "fields": {"sizeDelta": [1920, 1080], "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5]}},
    {"class": "Canvas", "fields": {"sortingOrder": 3}},
    {"class": "GraphicRaycaster"}
  ],
  "children": [{
    "name": "Press",
    "components": [
      {"class": "RectTransform", "fields": {"anchoredPosition": [300, 200], "sizeDelta": [160, 60],
                                            "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5]}},
      {"class": "Image", "fields": {"color": [1, 0, 0], "raycastTarget": true}},
      {"class": "Button"}
    ]
  }]
}})";

class UIPrefabTest : public UiTest
{
protected:
    // The base class needs no call from here, because UiTest builds the engine, canvas and event
    // system in member initialisers, which have finished before SetUp runs.
    void SetUp() override
    {
        auto classes = std::make_shared<ComponentClassRegistry>();
        UIComponentClasses::Register(*classes);
        PrefabLoadOptions options;
        options.Classes = classes;
        // The library ends with this method, yet the tests can still instantiate both prefabs, so
        // what LoadAndRegister puts in the registry must not depend on the library staying alive.
        PrefabLibrary library(options);
        library.Add("ui/Dialog", "ui/Dialog.json", kDialog);
        library.Add("ui/Restart", "ui/Restart.json", kOwnCanvasScreen);
        library.LoadAndRegister();
    }
};

TEST_F(UIPrefabTest, AScreenPrefabUnderACanvasIsLaidOutAndItsButtonClicks)
{
    // The key is the first argument of Add, not the file name. Root() is the transform of the
    // fixture's canvas, so this prefab needs no canvas of its own.
    GameObject* dialog = PrefabRegistry::Instantiate("ui/Dialog", &Root());
    ASSERT_NE(dialog, nullptr);
    auto* rect = dynamic_cast<RectTransform*>(&dialog->Transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->SizeDelta(), Vector2(400, 200));
    EXPECT_FLOAT_EQ(dialog->GetComponent<VerticalLayoutGroup>()->Spacing(), 12.0f);

    GameObject& ok = dialog->Transform().Find("OkButton")->gameObject();
    Button& button = *ok.GetComponent<Button>();
    // The reference in the JSON names only an object and no component, and is expected to come out
    // as the Image on that object in this instance.
    EXPECT_EQ(button.TargetGraphic(), ok.GetComponent<Image>());
    const Text& label = *ok.Transform().Find("Label")->gameObject().GetComponent<Text>();
    EXPECT_EQ(label.GetText(), "OK");
    EXPECT_EQ(label.FontSize(), 28);

    int clicks = 0;
    button.OnClick().AddListener([&clicks] { ++clicks; });
    // The vertical layout group may move the button away from the position in the JSON, so a frame
    // runs before its centre is read.
    Step();
    Click(ScreenCenter(ok));
    EXPECT_EQ(clicks, 1);
}

// Made outside every canvas, the screen's own canvas and raycaster take the press.
TEST_F(UIPrefabTest, AScreenWithItsOwnCanvasAndRaycasterClicksOutsideEveryCanvas)
{
    // The fixture's canvas is still alive in this test, but the test puts nothing under it, so no
    // graphic there competes for the press.
    GameObject* screen = PrefabRegistry::Instantiate("ui/Restart", nullptr);
    ASSERT_NE(screen, nullptr);
    GameObject& press = screen->Transform().Find("Press")->gameObject();
    int clicks = 0;
    press.GetComponent<Button>()->OnClick().AddListener([&clicks] { ++clicks; });
    Step();
    Click(ScreenCenter(press));
    EXPECT_EQ(clicks, 1);
}

} // namespace

namespace
{

TEST_F(UIPrefabTest, AGraphicsMaterialLoadsWithItAndIsSharedByItsInstances)
{
    // The class registry filled in SetUp is a local there and is not kept, so a test that loads a
    // further prefab fills its own.
    auto classes = std::make_shared<ComponentClassRegistry>();
    UIComponentClasses::Register(*classes);
    PrefabLoadOptions options;
    options.Classes = classes;
    PrefabLibrary library(options);
    library.Add("ui/Frosted", "ui/Frosted.json", R"({"root": {"name": "Frosted", "components": [
        {"class": "RectTransform"},
        {"class": "Image", "fields": {"material": {"shader": "UI/ScreenTexture",
                                                  "textures": ["_TransparentScreenBlurTexture"]}}}]}})");
    library.LoadAndRegister();
    GameObject* first = PrefabRegistry::Instantiate("ui/Frosted", &Root());
    GameObject* second = PrefabRegistry::Instantiate("ui/Frosted", &Root());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const std::shared_ptr<Material>& material = first->GetComponent<Image>()->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_TRUE(material->SamplesTexture("_TransparentScreenBlurTexture"));
    // Comparing shared pointers compares addresses: both instances hold the very same Material,
    // not two with equal contents, so a change made to it through one is seen by the other.
    EXPECT_EQ(second->GetComponent<Image>()->GetMaterial(), material);
    EXPECT_EQ(PrefabRegistry::Instantiate("ui/Dialog", &Root())->GetComponent<Image>()->GetMaterial(),
              nullptr)
        << "a graphic without one draws plain";
}

} // namespace

namespace
{

// A screen that carries its own canvas and raycaster, made outside every other canvas (as a cached popup
// hangs under a plain layer object): its button takes the click that lands on it.
TEST_F(UIPrefabTest, AScreenWithItsOwnCanvasAndRaycasterTakesClicksOutsideOtherCanvases)
{
    auto classes = std::make_shared<ComponentClassRegistry>();
    UIComponentClasses::Register(*classes);
    PrefabLoadOptions options;
    options.Classes = classes;
    PrefabLibrary library(options);
    // "Button" is here both the name of the child object and the name of a component class; the
    // targetGraphic reference means the object.
    library.Add("ui/OwnCanvas", "ui/OwnCanvas.json", R"({"root": {"name": "OwnCanvas", "components": [
        {"class": "RectTransform"},
        {"class": "Canvas", "fields": {"sortingOrder": 5}},
        {"class": "GraphicRaycaster"}],
      "children": [{"name": "Button", "components": [
        {"class": "RectTransform", "fields": {"sizeDelta": [200, 80], "anchorMin": [0.5, 0.5],
                                              "anchorMax": [0.5, 0.5]}},
        {"class": "Image"},
        {"class": "Button", "fields": {"targetGraphic": {"object": "Button"}}}]}]}})");
    library.LoadAndRegister();
    // The shared canvas goes, so that only the screen's own raycaster can take the click.
    Object::Destroy(canvas.gameObject());
    // The frame lets the destruction finish before the screen is made. From here on Root() must
    // not be used, as it goes through the destroyed canvas; the screen hangs under Top instead.
    Step();

    GameObject& layer = GameObject::Create("Top");
    GameObject* screen = PrefabRegistry::Instantiate("ui/OwnCanvas", &layer.Transform());
    ASSERT_NE(screen, nullptr);
    GameObject& button = screen->Transform().Find("Button")->gameObject();
    int clicks = 0;
    button.GetComponent<Button>()->OnClick().AddListener([&clicks] { ++clicks; });
    Step();
    Canvas::ForceUpdateCanvases();
    Click(ScreenCenter(button));
    EXPECT_EQ(clicks, 1);
}

} // namespace

namespace
{

// A list a prefab describes: a 200-high viewport that clips a 1000-high content, vertical only, clamped, 40
// units a wheel step. Each instance scrolls its own content, and the settings arrive as written.
TEST_F(UIPrefabTest, AScrollViewFromAPrefabScrollsItsOwnContentByItsSettings)
{
    auto classes = std::make_shared<ComponentClassRegistry>();
    UIComponentClasses::Register(*classes);
    PrefabLoadOptions options;
    options.Classes = classes;
    PrefabLibrary library(options);
    // The viewport's anchors span its parent with no size added, so it is 200 x 200 like the list.
    // The content hangs from the viewport's top edge (anchor and pivot y of 1): at position 0 its
    // top is flush, and at 1000 - 200 = 800 its bottom is. Both references give a path from the
    // root and the component to take there.
    library.Add("ui/List", "ui/List.json", R"({"root": {"name": "List", "components": [
        {"class": "RectTransform", "fields": {"sizeDelta": [200, 200], "anchorMin": [0.5, 0.5],
                                              "anchorMax": [0.5, 0.5]}},
        {"class": "Image", "fields": {"raycastTarget": true}},
        {"class": "ScrollRect", "fields": {"content": {"object": "Viewport/Content", "component": "RectTransform"},
                                           "viewport": {"object": "Viewport", "component": "RectTransform"},
                                           "horizontal": false, "movementType": "Clamped", "inertia": false,
                                           "elasticity": 0.25, "decelerationRate": 0.5,
                                           "scrollSensitivity": 40}}],
      "children": [{"name": "Viewport", "components": [
        {"class": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"class": "RectMask2D"}],
        "children": [{"name": "Content", "components": [
          {"class": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                "sizeDelta": [0, 1000]}}]}]}]}})");
    library.LoadAndRegister();
    GameObject* first = PrefabRegistry::Instantiate("ui/List", &Root());
    GameObject* second = PrefabRegistry::Instantiate("ui/List", &Root());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ScrollRect& scroll = *first->GetComponent<ScrollRect>();
    Transform* content = first->Transform().Find("Viewport/Content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(scroll.Content(), content);
    EXPECT_EQ(scroll.Viewport(), first->Transform().Find("Viewport"));
    EXPECT_FALSE(scroll.Horizontal());
    // The JSON leaves out "vertical", so this checks the default.
    EXPECT_TRUE(scroll.Vertical());
    EXPECT_EQ(scroll.GetMovementType(), ScrollRect::MovementType::Clamped);
    EXPECT_FALSE(scroll.Inertia());
    EXPECT_FLOAT_EQ(scroll.Elasticity(), 0.25f);
    EXPECT_FLOAT_EQ(scroll.DecelerationRate(), 0.5f);
    EXPECT_FLOAT_EQ(scroll.ScrollSensitivity(), 40.0f);
    EXPECT_EQ(second->GetComponent<ScrollRect>()->Content(), second->Transform().Find("Viewport/Content"))
        << "each instance scrolls its own content";

    // The second list moves aside so that the wheel reaches the first only.
    dynamic_cast<RectTransform&>(second->Transform()).SetAnchoredPosition({600, 0});
    // Both lists were made at the same place, across x 860 to 1060. Moved by 600, the second spans
    // 1460 to 1660 and is clear of the pointer.
    Step();
    input.MoveMouse(ScreenCenter(*first));
    input.ScrollMouse({0, -1});
    Step();
    auto& moved = dynamic_cast<RectTransform&>(*content);
    // One wheel step of -1 with a sensitivity of 40 moves the content up by 40, which shows what
    // lies further down.
    EXPECT_FLOAT_EQ(moved.AnchoredPosition().y, 40.0f);
    EXPECT_FLOAT_EQ(
        dynamic_cast<RectTransform&>(*second->Transform().Find("Viewport/Content")).AnchoredPosition().y,
        0.0f);
    input.ScrollMouse({0, 100});
    Step();
    EXPECT_FLOAT_EQ(moved.AnchoredPosition().y, 0.0f) << "clamped at the top";
    // 100 steps ask for 4000 units, and the position stops at 800, the content height less the
    // viewport height.
    input.ScrollMouse({0, -100});
    Step();
    EXPECT_FLOAT_EQ(moved.AnchoredPosition().y, 800.0f) << "clamped at the bottom";
}

} // namespace
