#include "UiTestSupport.h"

#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIComponentClasses.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Testing;

namespace
{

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

class UIPrefabTest : public UiTest
{
protected:
    void SetUp() override
    {
        auto classes = std::make_shared<ComponentClassRegistry>();
        UIComponentClasses::Register(*classes);
        PrefabLoadOptions options;
        options.Classes = classes;
        PrefabLibrary library(options);
        library.Add("ui/Dialog", "ui/Dialog.json", kDialog);
        library.LoadAndRegister();
    }
};

TEST_F(UIPrefabTest, AScreenPrefabUnderACanvasIsLaidOutAndItsButtonClicks)
{
    GameObject* dialog = PrefabRegistry::Instantiate("ui/Dialog", &Root());
    ASSERT_NE(dialog, nullptr);
    auto* rect = dynamic_cast<RectTransform*>(&dialog->Transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->SizeDelta(), Vector2(400, 200));
    EXPECT_FLOAT_EQ(dialog->GetComponent<VerticalLayoutGroup>()->Spacing(), 12.0f);

    GameObject& ok = dialog->Transform().Find("OkButton")->gameObject();
    Button& button = *ok.GetComponent<Button>();
    EXPECT_EQ(button.TargetGraphic(), ok.GetComponent<Image>());
    const Text& label = *ok.Transform().Find("Label")->gameObject().GetComponent<Text>();
    EXPECT_EQ(label.GetText(), "OK");
    EXPECT_EQ(label.FontSize(), 28);

    int clicks = 0;
    button.OnClick().AddListener([&clicks] { ++clicks; });
    Step();
    Click(ScreenCenter(ok));
    EXPECT_EQ(clicks, 1);
}

} // namespace

namespace
{

TEST_F(UIPrefabTest, AGraphicsMaterialLoadsWithItAndIsSharedByItsInstances)
{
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
