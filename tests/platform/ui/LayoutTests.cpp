/*
 * Checks the sizes and positions that layout groups, grids and size fitters give to the children
 * of one panel. The fixture builds the panel, Child adds an object with the wanted preferred
 * sizes, and InPanel converts the result to coordinates that read like a layout, from the top-left
 * corner downwards. Most tests call ForceRebuildLayoutImmediate after changing settings, because
 * the rectangles are only meaningful once a layout pass has run. The canvas update test uses Step
 * instead, to show that changes are picked up without such a call.
 */
#include "UiTestSupport.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <vector>

namespace Vantrel::Platform
{
namespace
{

using Testing::ExpectRectNear;
using Testing::UiTest;

class LayoutTest : public UiTest
{
protected:
    // The initialisers run after the UiTest base is built and in the order of declaration, so the
    // canvas root must exist by then and the panel must stay ahead of its rectangle.
    GameObject& panel = UIFactory::CreateObject("Panel", &Root());
    RectTransform& panelRect = UIFactory::RectOf(panel);

    void SetUp() override
    {
        // 300 x 400, its top-left corner at screen (810, 740).
        panelRect.SetSizeDelta({300, 400});
    }

    // A negative flexible width, the default here, means that the element has no say in it, so the
    // child takes no share of surplus width unless a test asks for one.
    RectTransform& Child(const std::string& name, float preferredWidth, float preferredHeight,
                         float flexibleWidth = -1)
    {
        GameObject& child = UIFactory::CreateObject(name, &panel.Transform());
        LayoutElement& element = child.AddComponent<LayoutElement>();
        element.SetPreferredWidth(preferredWidth);
        element.SetPreferredHeight(preferredHeight);
        element.SetFlexibleWidth(flexibleWidth);
        return UIFactory::RectOf(child);
    }
    // The child's rectangle relative to the panel's top-left corner, y downwards: (x, y, w, h).
    Rect InPanel(RectTransform& child)
    {
        // Screen y grows upwards, so the child's top edge is subtracted from the panel's. A child
        // at screen (820, 685) with size 270 x 50 has its top at 735 and becomes (10, 5, 270, 50).
        // The constants hold only while the panel keeps the size and place from SetUp.
        const Rect screen = ScreenRect(child.gameObject());
        return {screen.x - 810.0f, 740.0f - (screen.y + screen.height), screen.width, screen.height};
    }
};

TEST_F(LayoutTest, VerticalGroupStacksPreferredSizesWithPaddingAndSpacing)
{
    VerticalLayoutGroup& group = panel.AddComponent<VerticalLayoutGroup>();
    // The padding is given as left, right, top, bottom: 300 - 10 - 20 leaves an inner width of
    // 270.
    group.SetPadding(RectOffset(10, 20, 5, 0));
    group.SetSpacing(8);
    group.SetChildForceExpandWidth(true);
    group.SetChildForceExpandHeight(false);
    RectTransform& a = Child("A", 100, 50);
    RectTransform& b = Child("B", 100, 30);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panelRect);
    // Width: the inner 270 (forced to expand); heights stay preferred, from the top.
    ExpectRectNear(InPanel(a), Rect(10, 5, 270, 50));
    // B starts below the top padding, A and the spacing: 5 + 50 + 8 = 63.
    ExpectRectNear(InPanel(b), Rect(10, 63, 270, 30));
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(panelRect), 5 + 50 + 8 + 30);
    // The preferred width is the widest child plus the side padding, 10 + 100 + 20. It does not
    // depend on the 270 that the children were expanded to.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(panelRect), 130);

    group.SetReverseArrangement(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panelRect);
    // Reversed, B takes the top place at 5 and A follows at 5 + 30 + 8 = 43.
    ExpectRectNear(InPanel(b), Rect(10, 5, 270, 30));
    ExpectRectNear(InPanel(a), Rect(10, 43, 270, 50));
}

TEST_F(LayoutTest, HorizontalGroupSharesSurplusByFlexibleSize)
{
    HorizontalLayoutGroup& group = panel.AddComponent<HorizontalLayoutGroup>();
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    group.SetSpacing(10);
    RectTransform& a = Child("A", 50, 20, 1);
    RectTransform& b = Child("B", 50, 20, 3);
    RectTransform& c = Child("C", 60, 40);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panelRect);
    // Surplus 300 - (50 + 50 + 60 + 20) = 120, split 1:3.
    ExpectRectNear(InPanel(a), Rect(0, 0, 80, 20));
    // A gets 50 + 30 = 80 and B gets 50 + 90 = 140. B starts at 80 + 10 = 90 and C at 90 + 140 +
    // 10 = 240, with its preferred 60 unchanged.
    ExpectRectNear(InPanel(b), Rect(90, 0, 140, 20));
    ExpectRectNear(InPanel(c), Rect(240, 0, 60, 40));
}

TEST_F(LayoutTest, AlignmentPlacesARowWithoutFlexibleChildren)
{
    HorizontalLayoutGroup& group = panel.AddComponent<HorizontalLayoutGroup>();
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    group.SetChildAlignment(TextAnchor::MiddleCenter);
    RectTransform& a = Child("A", 100, 20);
    RectTransform& b = Child("B", 60, 40);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panelRect);
    // The row is 160 wide and starts at (300 - 160) / 2 = 70. Each child is centred vertically by
    // its own height: (400 - 20) / 2 = 190 for A and 180 for B.
    ExpectRectNear(InPanel(a), Rect(70, 190, 100, 20));
    ExpectRectNear(InPanel(b), Rect(170, 180, 60, 40));

    // Children the group does not size keep their own size and sit aligned in their cell.
    group.SetChildControlWidth(false);
    group.SetChildControlHeight(false);
    // With size control off, the preferred sizes of the layout elements no longer count. The row
    // is now 40 + 20 = 60 wide, so it starts at 120 and B follows at 160.
    a.SetSizeDelta({40, 10});
    b.SetSizeDelta({20, 10});
    LayoutRebuilder::ForceRebuildLayoutImmediate(panelRect);
    ExpectRectNear(InPanel(a), Rect(120, 195, 40, 10));
    ExpectRectNear(InPanel(b), Rect(160, 195, 20, 10));
}

TEST_F(LayoutTest, ShrinksFromPreferredTowardsMinimumWhenShort)
{
    VerticalLayoutGroup& group = panel.AddComponent<VerticalLayoutGroup>();
    group.SetChildForceExpandHeight(false);
    RectTransform& a = Child("A", 10, 300);
    RectTransform& b = Child("B", 10, 300);
    // The minimum heights set the floor for shrinking. The factor is (400 - 200) / (600 - 200) =
    // 0.5, so each child gets 100 + 0.5 * 200 = 200.
    a.GetComponent<LayoutElement>()->SetMinHeight(100);
    b.GetComponent<LayoutElement>()->SetMinHeight(100);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panelRect);
    // 400 available between min 200 and preferred 600: half way for each.
    EXPECT_FLOAT_EQ(InPanel(a).height, 200.0f);
    EXPECT_FLOAT_EQ(InPanel(b).y, 200.0f);
}

TEST_F(LayoutTest, IgnoredAndInactiveChildrenAreLeftOut)
{
    VerticalLayoutGroup& group = panel.AddComponent<VerticalLayoutGroup>();
    group.SetChildForceExpandHeight(false);
    RectTransform& a = Child("A", 10, 50);
    RectTransform& hidden = Child("Hidden", 10, 50);
    RectTransform& free = Child("Free", 10, 50);
    RectTransform& b = Child("B", 10, 50);
    hidden.gameObject().SetActive(false);
    free.GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    // A position the group would not choose itself, so that any placement by the group would show
    // in the last check.
    free.SetAnchoredPosition({123, 45});
    LayoutRebuilder::ForceRebuildLayoutImmediate(panelRect);
    EXPECT_FLOAT_EQ(InPanel(a).y, 0.0f);
    // B follows A directly at 50: neither the inactive nor the ignored sibling in between takes up
    // space.
    EXPECT_FLOAT_EQ(InPanel(b).y, 50.0f);
    EXPECT_EQ(free.AnchoredPosition(), Vector2(123, 45));
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner)
{
    GridLayoutGroup& grid = panel.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({80, 50});
    grid.SetSpacing({10, 5});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    std::vector<RectTransform*> cells;
    // Five cells in three columns leave the second row incomplete, which must still count as a
    // full row in the preferred height.
    for (int i = 0; i < 5; ++i)
    {
        cells.push_back(
            &UIFactory::RectOf(UIFactory::CreateObject("Cell" + std::to_string(i), &panel.Transform())));
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(panelRect);
    ExpectRectNear(InPanel(*cells[0]), Rect(0, 0, 80, 50));
    // The third column starts at 2 * (80 + 10) = 180, and the fourth cell opens the second row at
    // 50 + 5 = 55.
    ExpectRectNear(InPanel(*cells[2]), Rect(180, 0, 80, 50));
    ExpectRectNear(InPanel(*cells[3]), Rect(0, 55, 80, 50));
    // Two rows need 2 * 50 + 5 = 105 and three columns need 3 * 80 + 2 * 10 = 260.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(panelRect), 105.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(panelRect), 260.0f);

    grid.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    // The start corner only reverses the order within the 260-wide block; the alignment moves the
    // block itself to the right edge. With the left alignment used before, the first cell would
    // sit at 180 instead of 220.
    grid.SetChildAlignment(TextAnchor::UpperRight);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panelRect);
    // Three columns 260 wide, aligned right in 300: the first cell is the rightmost.
    ExpectRectNear(InPanel(*cells[0]), Rect(220, 0, 80, 50));
    ExpectRectNear(InPanel(*cells[3]), Rect(220, 55, 80, 50));
}

TEST_F(LayoutTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllows)
{
    GridLayoutGroup& grid = panel.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({90, 40});
    std::vector<RectTransform*> cells;
    // No constraint is set, so the column count follows from the width. Seven cells in three
    // columns need three rows, 3 * 40 = 120 high.
    for (int i = 0; i < 7; ++i)
    {
        cells.push_back(&UIFactory::RectOf(UIFactory::CreateObject("Cell", &panel.Transform())));
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(panelRect);
    EXPECT_FLOAT_EQ(InPanel(*cells[3]).x, 0.0f) << "three columns of 90 fit in 300";
    EXPECT_FLOAT_EQ(InPanel(*cells[3]).y, 40.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(panelRect), 120.0f);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsScrollContentWithItsRows)
{
    panelRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    // With the pivot on the top edge, a change of height moves the bottom edge and leaves the top
    // where it is, as scrolled content needs.
    panelRect.SetPivot({0.5f, 1});
    VerticalLayoutGroup& group = panel.AddComponent<VerticalLayoutGroup>();
    group.SetChildForceExpandHeight(false);
    group.SetSpacing(4);
    ContentSizeFitter& fitter = panel.AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i)
    {
        Child("Row" + std::to_string(i), 100, 30);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(panelRect);
    // Three rows and two gaps: 3 * 30 + 2 * 4 = 98.
    EXPECT_FLOAT_EQ(panelRect.Rect().height, 98.0f);
    EXPECT_FLOAT_EQ(panelRect.Rect().width, 300.0f) << "unconstrained horizontally";
    // The rows state a preferred width but no minimum, so fitting to the minimum shrinks the panel
    // to zero width.
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panelRect);
    EXPECT_FLOAT_EQ(panelRect.Rect().width, 0.0f);
}

TEST_F(LayoutTest, CanvasUpdateRelaysOutWhenChildrenOrTextsChange)
{
    panelRect.SetPivot({0.5f, 1});
    VerticalLayoutGroup& group = panel.AddComponent<VerticalLayoutGroup>();
    group.SetChildForceExpandHeight(false);
    group.SetChildControlHeight(true);
    ContentSizeFitter& fitter = panel.AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // A normal frame instead of a forced rebuild: the test covers the update that the canvas runs
    // by itself. Without children the preferred height is 0.
    Step();
    EXPECT_FLOAT_EQ(panelRect.Rect().height, 0.0f);

    // A new child is noticed at the next frame's canvas update.
    Text& text = UIFactory::CreateText("Line", panel.Transform(), "one");
    text.SetFontSize(20); // lines 24 high with the built-in font
    Step();
    EXPECT_FLOAT_EQ(panelRect.Rect().height, 24.0f);

    // A longer text wraps at the panel's width (300 units = 30 characters at size 20).
    text.SetText(std::string(45, 'x'));
    Step();
    // At 10 units per character, 45 characters need two lines of at most 30, so the height is 2 *
    // 24 = 48.
    EXPECT_FLOAT_EQ(panelRect.Rect().height, 48.0f);

    // Deactivating the child through the object is picked up too.
    text.gameObject().SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(panelRect.Rect().height, 0.0f);
}

TEST_F(LayoutTest, ImageAsksForItsSpriteSize)
{
    auto texture = std::make_shared<Texture2D>(64, 32);
    Image& image = UIFactory::CreateImage("Icon", panel.Transform());
    image.SetSprite(Sprite::Create(texture, Rect(0, 0, 64, 32), {0.5f, 0.5f}, 100));
    RectTransform& rect = UIFactory::RectOf(image.gameObject());
    // The result equals the sprite's pixel size because the sprite's 100 pixels per unit match the
    // canvas's reference value at this point.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 64.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(rect), 32.0f);
    image.SetNativeSize();
    // Unlike the preferred size, which is only a wish to the layout, SetNativeSize writes the size
    // into the rectangle.
    EXPECT_EQ(rect.SizeDelta(), Vector2(64, 32));
    canvas.SetReferencePixelsPerUnit(50); // two sprite pixels per UI unit
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 32.0f);
    // A layout element of higher priority wins, a negative value has no say.
    LayoutElement& element = image.gameObject().AddComponent<LayoutElement>();
    element.SetPreferredWidth(10);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 10.0f);
    // The element sets only a width, so the height still comes from the image: 32 pixels at two
    // per unit are 16.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(rect), 16.0f);
    // A fill amount above 1 is held at 1.
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
}

} // namespace
} // namespace Vantrel::Platform
