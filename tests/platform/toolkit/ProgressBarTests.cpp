/*
 * Checks that a progress bar keeps a value within 0..1 and passes it on to the fill amount of an
 * image. Two tests wire bar and image by hand through SetFill. The last one lets a prefab
 * description set both the value and the fill reference, and then looks at the instantiated copy.
 */
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIComponentClasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Vantrel::Platform;

namespace
{

class ProgressBarTest : public ::testing::Test
{
protected:
    // Members are built in declaration order, so the engine exists before the object and its
    // components are made, and it is destroyed last.
    Engine engine;
    GameObject& object = GameObject::Create("HpBar");
    Image& fill = object.AddComponent<Image>();
    ProgressBar& bar = object.AddComponent<ProgressBar>();
};

struct ValueCase
{
    const char* name;
    float value;
    float shown;
};

// The fill shows the value; what lies outside 0..1 or is no number never reaches the image as it is.
TEST_F(ProgressBarTest, TheFillShowsTheValueClampedAndANaNAsEmpty)
{
    bar.SetFill(&fill);
    const ValueCase cases[] = {
        {"full", 1.0f, 1.0f},
        {"half", 0.5f, 0.5f},
        {"empty", 0.0f, 0.0f},
        {"negative", -0.25f, 0.0f},
        {"over full", 3.0f, 1.0f},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {"infinite", std::numeric_limits<float>::infinity(), 1.0f},
    };
    for (const ValueCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Starts each case from 0.75, which no case expects, so a value that was ignored would
        // show up as a stale 0.75.
        bar.SetValue(0.75f);
        bar.SetValue(c.value);
        EXPECT_FLOAT_EQ(bar.Value(), c.shown);
        EXPECT_FLOAT_EQ(fill.FillAmount(), c.shown);
        EXPECT_FALSE(std::isnan(fill.FillAmount()));
    }
}

// A fill given later takes the value set before; a bar without a fill keeps its value.
TEST_F(ProgressBarTest, AFillGivenLaterTakesTheValueAlreadySet)
{
    bar.SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.3f);
    // The image sits on the same object but hasn't been given to the bar yet, so it keeps its full
    // amount of 1.
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f);
    bar.SetFill(&fill);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.3f);
}

// Loaded from a description, the bar writes its value into the fill it names when the copy wakes.
TEST_F(ProgressBarTest, APrefabsBarShowsItsValueInItsFillOnceMade)
{
    auto classes = std::make_shared<ComponentClassRegistry>();
    // Both the UI classes and the bar must be known by name before the library loads, since the
    // description refers to its components by class name.
    UIComponentClasses::Register(*classes);
    classes->Register<ProgressBar>("ProgressBar");
    PrefabLoadOptions options;
    options.Classes = classes;
    PrefabLibrary library(options);
    library.Add("ui/Bar", "Bar.json", R"({"root": {"name": "Bar", "components": [
        {"class": "RectTransform"},
        {"class": "ProgressBar", "fields": {"value": 0.4, "fill": {"object": "Fill", "component": "Image"}}}],
        "children": [{"name": "Fill", "components": [{"class": "RectTransform"},
            {"class": "Image", "fields": {"type": 3}}]}]}})");
    library.LoadAndRegister();
    GameObject* made = PrefabRegistry::Instantiate("ui/Bar");
    ASSERT_NE(made, nullptr);
    const Image* madeFill = made->Transform().Find("Fill")->gameObject().GetComponent<Image>();
    ASSERT_NE(madeFill, nullptr);
    EXPECT_FLOAT_EQ(madeFill->FillAmount(), 0.4f);
    // The fill is named by object and component in the description; it must resolve to the child
    // of this very copy.
    EXPECT_EQ(made->GetComponent<ProgressBar>()->Fill(), madeFill);
}

} // namespace
