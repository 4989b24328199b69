/*
 * Checks how anchors, pivot, size delta and anchored position turn into rectangles, both in local
 * space and on the screen. The fixture nests a child in a 400 x 200 parent centred on a 1920 x
 * 1080 canvas, so the parent spans x 760 to 1160 and y 440 to 640, and most expected numbers are
 * measured from those edges. Further tests cover changes that arrive through the plain transform,
 * reparenting, cloning and parents that are scaled or rotated. The last two check the canvas
 * scale, first through a live canvas and then by calling the scaler's calculation directly.
 */
#include "UiTestSupport.h"

#include "platform/engine/Object.h"

namespace Vantrel::Platform
{
namespace
{

using Testing::ExpectRectNear;
using Testing::UiTest;

class RectTransformTest : public UiTest
{
protected:
    // The order of these members matters: each initialiser uses the one above it, and the child
    // object needs its parent to exist.
    GameObject& parentObject = UIFactory::CreateObject("Parent", &Root());
    RectTransform& parent = UIFactory::RectOf(parentObject);
    GameObject& childObject = UIFactory::CreateObject("Child", &parentObject.Transform());
    RectTransform& child = UIFactory::RectOf(childObject);

    void SetUp() override
    {
        parent.SetSizeDelta({400, 200});
        parent.SetAnchoredPosition(Vector2::Zero()); // centred on the 1920 x 1080 canvas
    }
};

TEST_F(RectTransformTest, CanvasCoversTheScreen)
{
    const RectTransform& root = UIFactory::RectOf(canvas.gameObject());
    // The local rectangle is measured from the pivot at the canvas centre, hence the negative
    // corner; the screen rectangle starts at (0, 0).
    ExpectRectNear(root.Rect(), Rect(-960, -540, 1920, 1080));
    ExpectRectNear(ScreenRect(canvas.gameObject()), Rect(0, 0, 1920, 1080));
    ExpectRectNear(ScreenRect(parentObject), Rect(760, 440, 400, 200));
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectangle)
{
    struct Case
    {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect local;  // relative to the pivot
        Rect screen; // parent spans 760..1160 x 440..640
    };
    // The size is the anchor span plus the size delta, and the local corner is minus pivot times
    // size. With full stretch and a delta of -20, the parent's 400 x 200 gives 380 x 180 with its
    // corner at (-190, -90).
    const Case cases[] = {
        // Centre anchors: the size delta is the size.
        {{0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         {-50, -25, 100, 50},
         {910, 515, 100, 50}},
        // Top-left corner anchor and pivot, moved right and down.
        {{0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {0, -50, 100, 50}, {770, 570, 100, 50}},
        // Stretched with a 10-unit margin all round.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {-190, -90, 380, 180}, {770, 450, 380, 180}},
        // Stretched horizontally, bottom edge, pivot at the bottom.
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 5}, {-200, 0, 400, 30}, {760, 445, 400, 30}},
    };
    for (const Case& c : cases)
    {
        // Each case sets all four inputs again, so nothing of the previous case is left on the
        // shared child.
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchored);
        ExpectRectNear(child.Rect(), c.local);
        ExpectRectNear(ScreenRect(childObject), c.screen);
    }
}

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsSize)
{
    UIFactory::Stretch(child);
    parent.SetSizeDelta({600, 300});
    ExpectRectNear(child.Rect(), Rect(-300, -150, 600, 300));
    // The parent keeps its centre while growing, so it now starts at 960 - 300 = 660 and 540 - 150
    // = 390, and the child covers it exactly.
    ExpectRectNear(ScreenRect(childObject), Rect(660, 390, 600, 300));
}

TEST_F(RectTransformTest, CornerAnchoredChildKeepsItsPlaceWhenTheParentGrows)
{
    child.SetAnchors({1, 1}, {1, 1});
    child.SetPivot({1, 1});
    child.SetSizeDelta({50, 50});
    child.SetAnchoredPosition({-5, -5});
    parent.SetSizeDelta({800, 200});
    // The parent now spans 560..1360; the child hangs 5 units inside its top-right corner.
    ExpectRectNear(ScreenRect(childObject), Rect(1305, 585, 50, 50));
    EXPECT_EQ(child.AnchoredPosition(), Vector2(-5, -5));
}

TEST_F(RectTransformTest, MovingThroughTransformMovesTheAnchoredPosition)
{
    child.SetAnchors({0, 0}, {0, 0});
    child.SetPivot({0, 0});
    child.SetAnchoredPosition({10, 10});
    // The parent's lower-left corner is at (-200, -100) in its local space.
    EXPECT_EQ(child.LocalPosition(), Vector3(-190, -90, 0));
    // The anchored position is the local position minus the anchor point: (-100, -50) - (-200,
    // -100) = (100, 50).
    child.SetLocalPosition({-100, -50, 3});
    EXPECT_EQ(child.AnchoredPosition(), Vector2(100, 50));
    child.SetPosition({800, 480, 0}); // world = screen pixels
    // The parent's lower-left corner is at (760, 440) on the screen, so (800, 480) lies 40 units
    // from it on both axes. The depth of 3 set before is replaced by the new position's 0.
    EXPECT_EQ(child.AnchoredPosition(), Vector2(40, 40));
    EXPECT_FLOAT_EQ(child.LocalPosition().z, 0.0f);
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredValuesAgainstTheNewParent)
{
    GameObject& other = UIFactory::CreateObject("Other", &Root());
    RectTransform& otherRect = UIFactory::RectOf(other);
    otherRect.SetSizeDelta({100, 100});
    otherRect.SetAnchoredPosition({500, 0});
    child.SetAnchors({0, 0}, {0, 0});
    child.SetPivot({0, 0});
    child.SetSizeDelta({10, 10});
    child.SetAnchoredPosition({1, 2});
    // Passing false keeps the anchored values and lets the child move on the screen. Other spans
    // from (1410, 490), so the offset (1, 2) lands at (1411, 492).
    child.SetParent(&otherRect, false);
    EXPECT_EQ(child.AnchoredPosition(), Vector2(1, 2));
    ExpectRectNear(ScreenRect(childObject), Rect(1411, 492, 10, 10));
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther)
{
    UIFactory::Stretch(child);
    // The minimum offset moves the lower-left corner to (770, 460) and the maximum offset the
    // upper-right one to (1130, 600), which leaves 360 x 140.
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    ExpectRectNear(ScreenRect(childObject), Rect(770, 460, 360, 140));
    EXPECT_EQ(child.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(child.OffsetMax(), Vector2(-30, -40));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndInsetFromEdges)
{
    child.SetAnchors({0, 0}, {1, 0});
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(child.Rect().width, 100.0f);
    // The anchors already span the parent's 400 units, so a width of 100 needs a size delta of 100
    // - 400 = -300.
    EXPECT_FLOAT_EQ(child.SizeDelta().x, -300.0f);

    // Each call sets one axis and leaves the other alone, so both are needed. From the top edge:
    // 640 - 15 - 40 = 585; from the right edge: 1160 - 5 - 60 = 1095.
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 40);
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 5, 60);
    ExpectRectNear(ScreenRect(childObject), Rect(1095, 585, 60, 40));
}

TEST_F(RectTransformTest, ScaleAndRotationOfParentsReachTheWorldCorners)
{
    parent.SetLocalScale({2, 2, 1});
    child.SetSizeDelta({10, 10});
    // The doubled scale turns 10 units into 20 pixels around the parent's centre, giving 950 to
    // 970 across.
    ExpectRectNear(ScreenRect(childObject), Rect(950, 530, 20, 20));
    // The scale is reset first so that the rotation is checked alone. Turning by 90 degrees
    // carries the offset (100, 0) to (0, 100), 100 pixels above the centre; the tolerance allows
    // for rounding in the rotation.
    parent.SetLocalScale({1, 1, 1});
    parent.SetLocalEulerAngles({0, 0, 90});
    child.SetAnchoredPosition({100, 0});
    const Vector2 centre = ScreenCenter(childObject);
    EXPECT_NEAR(centre.x, 960.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 640.0f, 1e-3f);
}

TEST_F(RectTransformTest, ClonedRectangleKeepsItsGeometryUnderANewParent)
{
    child.SetAnchors({0, 1}, {0, 1});
    child.SetPivot({0, 1});
    child.SetSizeDelta({30, 20});
    child.SetAnchoredPosition({7, -9});
    // The copy takes over anchors, pivot, size and anchored position, but these now refer to the
    // canvas: its top edge at 1080 minus 9 minus the height of 20 gives y 1051.
    GameObject& copy = Object::Instantiate(childObject, &Root());
    RectTransform& copyRect = UIFactory::RectOf(copy);
    EXPECT_EQ(copyRect.AnchoredPosition(), Vector2(7, -9));
    EXPECT_EQ(copyRect.SizeDelta(), Vector2(30, 20));
    // Against the canvas now: 7 right of its left edge, 9 below its top.
    ExpectRectNear(ScreenRect(copy), Rect(7, 1051, 30, 20));
}

TEST_F(RectTransformTest, CanvasFollowsTheScreenAndItsScaler)
{
    CanvasScaler& scaler = *canvas.GetComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1280, 720});
    scaler.SetMatchWidthOrHeight(0.0f);
    display.SetResolution(2560, 1080, FullScreenMode::FullScreenWindow);
    // The frame lets the canvas take up the new resolution and scaler settings before its factor
    // is read.
    Step();
    // Matching the width: scale 2560 / 1280 = 2, so the canvas is 1280 x 540 units.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    ExpectRectNear(UIFactory::RectOf(canvas.gameObject()).Rect(), Rect(-640, -270, 1280, 540));
    // The parent's 400 x 200 units become 800 x 400 pixels around the new screen centre (1280,
    // 540).
    ExpectRectNear(ScreenRect(parentObject), Rect(880, 340, 800, 400));
    scaler.SetMatchWidthOrHeight(1.0f);
    Canvas::ForceUpdateCanvases();
    // Matching the height instead: 1080 / 720 = 1.5.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.5f);
}

TEST(CanvasScalerMath, MatchModes)
{
    Engine engine;
    GameObject& object = UIFactory::CreateObject("Scaler");
    CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1920, 1080});
    struct Case
    {
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float width, height, expected;
    };
    // The width ratio is 2400 / 1920 = 1.25 and the height ratio 1080 / 1080 = 1. Expand takes the
    // smaller of the two and Shrink the larger.
    const Case cases[] = {
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 2400, 1080, 1.25f},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 2400, 1080, 1.0f},
        // Half way on the log scale: sqrt(1.25 * 1.0).
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 2400, 1080, 1.118034f},
        {CanvasScaler::ScreenMatchMode::Expand, 0.0f, 2400, 1080, 1.0f},
        {CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 2400, 1080, 1.25f},
    };
    for (const Case& c : cases)
    {
        scaler.SetScreenMatchMode(c.mode);
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.width, c.height, 96.0f), c.expected, 1e-5f);
    }
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(1.5f);
    // In the constant mode the fixed factor is returned as it is; the 100 x 100 screen and the
    // reference resolution have no effect.
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor(100, 100, 96), 1.5f);
}

} // namespace
} // namespace Vantrel::Platform
