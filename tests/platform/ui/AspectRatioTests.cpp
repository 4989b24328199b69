// The aspect-ratio fitter's modes against a 300 x 400 panel, and the two-colour gradient over a graphic.

#include "UiTestSupport.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UIGradient.h"

#include <gtest/gtest.h>

namespace Vantrel::Platform
{
namespace
{



// One row of the table below: a mode and a ratio, with the size the fitter must leave. The name
// becomes the suffix of the generated test's name, so it must be unique and hold no spaces or
// punctuation.
struct FitCase
{
    const char* name;
    AspectRatioFitter::AspectMode mode;
    float ratio;
    Vector2 size;
};

class AspectRatioFit : public Testing::UiTest, public ::testing::WithParamInterface<FitCase>
{
protected:
    // The panel must stay declared before panelRect, whose initializer reads it.
    GameObject& panel = UIFactory::CreateObject("RatioPanel", &Root());
    RectTransform& panelRect = UIFactory::RectOf(panel);
};

TEST_P(AspectRatioFit, SizesTheRectangle)
{
    panelRect.SetSizeDelta({300, 400});
    GameObject& child = UIFactory::CreateObject("Fitted", &panel.Transform());
    RectTransform& rect = UIFactory::RectOf(child);
    // These are the starting sides for the modes that ignore the parent. At ratio 2, keeping the
    // width gives 120 / 2 = 60 for the height, and keeping the height gives 50 * 2 = 100 for the
    // width.
    rect.SetSizeDelta({120, 50});
    auto& fitter = child.AddComponent<AspectRatioFitter>();
    fitter.SetAspectRatio(GetParam().ratio);
    fitter.SetAspectMode(GetParam().mode);
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    EXPECT_NEAR(rect.Size().x, GetParam().size.x, 1e-3f);
    EXPECT_NEAR(rect.Size().y, GetParam().size.y, 1e-3f);
    // This comparison leans on the order of the enumerators: the modes sized by the parent must be
    // declared from FitInParent onwards.
    if (GetParam().mode >= AspectRatioFitter::AspectMode::FitInParent)
    {
        const Rect placed = rect.Rect();
        EXPECT_NEAR(placed.x + placed.width / 2, 0.0f, 1e-3f) << "centred on the parent";
    }
}

using Mode = AspectRatioFitter::AspectMode;
// Against the 300 x 400 panel at ratio 0.5, the full width would need a height of 600. That is too
// tall to fit, so FitInParent takes the full height and gets 200 x 400, while EnvelopeParent
// accepts 300 x 600.
INSTANTIATE_TEST_SUITE_P(
    Modes, AspectRatioFit,
    ::testing::Values(FitCase{"NoneLeavesTheSize", Mode::None, 2.0f, {120, 50}},
                      FitCase{"WidthControlsHeight", Mode::WidthControlsHeight, 2.0f, {120, 60}},
                      FitCase{"HeightControlsWidth", Mode::HeightControlsWidth, 2.0f, {100, 50}},
                      FitCase{"FitInParentWide", Mode::FitInParent, 2.0f, {300, 150}},
                      FitCase{"FitInParentTall", Mode::FitInParent, 0.5f, {200, 400}},
                      FitCase{"EnvelopeParentWide", Mode::EnvelopeParent, 2.0f, {800, 400}},
                      FitCase{"EnvelopeParentTall", Mode::EnvelopeParent, 0.5f, {300, 600}},
                      FitCase{"AZeroRatioDividesNothing", Mode::HeightControlsWidth, 0.0f, {0, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UIGradientTest, BlendsFromTheFirstColourToTheSecondAlongItsDirection)
{
    Engine engine;
    UIGradient& gradient = GameObject::Create("HpBarFill").AddComponent<UIGradient>();
    gradient.Color1 = Color(1, 0, 0, 1);
    gradient.Color2 = Color(0, 0, 1, 0.5f);
    EXPECT_EQ(gradient.ColorAt(0.9f, 0.0f), gradient.Color1) << "vertical: the bottom is the first colour";
    EXPECT_EQ(gradient.ColorAt(0.1f, 1.0f), gradient.Color2);
    // Halfway, each channel is the mean of both ends, alpha included: (1 + 0.5) / 2 = 0.75.
    EXPECT_EQ(gradient.ColorAt(0.0f, 0.5f), Color(0.5f, 0.0f, 0.5f, 0.75f));
    gradient.Along = UIGradient::Direction::Horizontal;
    EXPECT_EQ(gradient.ColorAt(0.0f, 1.0f), gradient.Color1);
    EXPECT_EQ(gradient.ColorAt(2.0f, 0.0f), gradient.Color2) << "outside the rectangle it holds its end";
}

} // namespace
} // namespace Vantrel::Platform
