/*
 * Checks what a canvas draws, in which order, and which object a screen point hits. Each test
 * builds a small tree under the fixture's root canvas, then reads the draw list through Names() or
 * sends a point through the event system with TopAt(). Expected positions assume a 1920 x 1080
 * screen, so an object centred on the root sits at (960, 540) and y grows upwards. Some changes
 * show as soon as the list is read, while others need Step() or ForceUpdateCanvases() first, so
 * the place of those calls matters.
 */
#include "UiTestSupport.h"

#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"

#include <vector>

namespace Vantrel::Platform
{
namespace
{

using Testing::ExpectRectNear;
using Testing::UiTest;

class CanvasTest : public UiTest
{
protected:
    // Returns the graphics' object names in draw order, back to front. The tests call it straight
    // after creating or disabling a graphic, so they also require Elements() to reflect such
    // changes without a frame in between.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const CanvasElement& e : canvas.Elements())
        {
            names.push_back(e.graphic->gameObject().Name());
        }
        return names;
    }
    // Casts through the event system rather than one canvas, so the raycasters of nested and
    // world-space canvases take part too. The first hit is the topmost; null means that nothing
    // was hit.
    GameObject* TopAt(const Vector2& point)
    {
        PointerEventData data(&eventSystem);
        data.SetPosition(point);
        std::vector<RaycastResult> hits;
        eventSystem.RaycastAll(data, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.Get();
    }
};

// Child is created last but sits under Back, so it comes before InGroup: the list follows the
// tree, not the order of creation. Group has no graphic and takes up no depth.
TEST_F(CanvasTest, DrawListFollowsHierarchyOrderWithGeometryAndGroupAlpha)
{
    Image& back = UIFactory::CreateImage("Back", Root(), {400, 400});
    GameObject& group = UIFactory::CreateObject("Group", &Root());
    group.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& inGroup = UIFactory::CreateImage("InGroup", group.Transform(), {50, 50});
    Image& child = UIFactory::CreateImage("Child", back.transform(), {10, 10});
    EXPECT_EQ(Names(), (std::vector<std::string>{"Back", "Child", "InGroup"}));
    const auto& elements = canvas.Elements();
    EXPECT_EQ(elements[0].depth, 0);
    EXPECT_EQ(back.Depth(), 0);
    EXPECT_EQ(child.Depth(), 1);
    EXPECT_EQ(inGroup.Depth(), 2);
    // A 400 x 400 image centred on (960, 540) starts at 960 - 200 = 760 and 540 - 200 = 340.
    ExpectRectNear(elements[0].bounds, Rect(760, 340, 400, 400));
    EXPECT_FLOAT_EQ(elements[2].groupAlpha, 0.5f);
    EXPECT_FLOAT_EQ(elements[1].groupAlpha, 1.0f);

    // Sibling order changed through the Transform interface: seen after the next frame's update.
    group.Transform().SetAsFirstSibling();
    Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"InGroup", "Back", "Child"}));
    inGroup.SetEnabled(false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Back", "Child"}));
    // A graphic that is not drawn reports -1 instead of keeping its old depth of 2.
    EXPECT_EQ(inGroup.Depth(), -1);
}

TEST_F(CanvasTest, DisabledNestedCanvasHidesItsPart)
{
    GameObject& popup = UIFactory::CreateObject("Popup", &Root());
    Canvas& nested = popup.AddComponent<Canvas>();
    popup.AddComponent<GraphicRaycaster>();
    UIFactory::CreateImage("PopupImage", popup.Transform(), {100, 100});
    // Under is created after the popup, so it has to be moved to the front of the siblings to be
    // drawn beneath it.
    UIFactory::CreateImage("Under", Root(), {100, 100}).transform().SetAsFirstSibling();
    Canvas::ForceUpdateCanvases();
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(nested.RootCanvas(), &canvas);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Under", "PopupImage"}));
    EXPECT_EQ(TopAt({960, 540})->Name(), "PopupImage") << "hit through the nested canvas's raycaster";
    // Disabling only the nested canvas must take its image out of both drawing and hit testing, so
    // the same point now falls through to Under.
    nested.SetEnabled(false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Under"}));
    GameObject* top = TopAt({960, 540});
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Name(), "Under");
}

// Turned by 45 degrees, the square reaches 50 * sqrt(2) = 70.7 from its centre along each axis.
// The point 65 above the centre is inside. The point 45 right and 45 up is outside, since 45 + 45
// = 90 exceeds 70.7, although a bounding box would contain it.
TEST_F(CanvasTest, RotatedGraphicIsHitInsideItsQuadOnly)
{
    Image& diamond = UIFactory::CreateImage("Diamond", Root(), {100, 100});
    diamond.transform().SetLocalEulerAngles({0, 0, 45});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(TopAt({960, 540}), &diamond.gameObject());
    EXPECT_EQ(TopAt({960, 605}), &diamond.gameObject()) << "a corner points up, 70.7 high";
    EXPECT_EQ(TopAt({1005, 585}), nullptr) << "inside the bounding box, outside the quad";
}

TEST_F(CanvasTest, AlphaThresholdLetsClicksThroughTransparentPixels)
{
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel(0, 0, Color(1, 1, 1, 1)); // left half opaque
    texture->SetPixel(1, 0, Color(1, 1, 1, 0)); // right half clear
    // The image spans x 860 to 1060, so the two texels meet at 960. The point at 900 reads alpha 1
    // and passes the 0.5 threshold; the one at 1020 reads alpha 0 and is let through.
    Image& image = UIFactory::CreateImage("Half", Root(), {200, 100});
    image.SetSprite(Sprite::Create(texture, Rect(0, 0, 2, 1), {0.5f, 0.5f}));
    image.SetAlphaHitTestMinimumThreshold(0.5f);
    EXPECT_EQ(TopAt({900, 540}), &image.gameObject());
    EXPECT_EQ(TopAt({1020, 540}), nullptr);
}

TEST_F(CanvasTest, WorldSpaceCanvasIsHitThroughItsCamera)
{
    GameObject& cameraObject = GameObject::Create("UICamera");
    cameraObject.SetTag(Camera::kMainCameraTag);
    Camera& camera = cameraObject.AddComponent<Camera>();
    cameraObject.Transform().SetPosition({0, 0, -10});
    Canvas& world = UIFactory::CreateCanvas("World", RenderMode::WorldSpace);
    world.SetWorldCamera(&camera);
    RectTransform& worldRect = UIFactory::RectOf(world.gameObject());
    // A world-space canvas keeps whatever rectangle it is given: 4 x 2 world units at the origin.
    worldRect.SetSizeDelta({4, 2});
    worldRect.SetAnchoredPosition(Vector2::Zero());
    Image& panel = UIFactory::CreateImage("Sign", world.transform(), {4, 2});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(TopAt({960, 540}), &panel.gameObject());
    // The sign spans x -2..2 at 10 units: its right edge is 2 / (tan(30) * 10 * 16/9) of the half-width.
    const float edge = 960.0f + 960.0f * 2.0f / (std::tan(30.0f * Mathf::Deg2Rad) * 10.0f * 16.0f / 9.0f);
    // The edge comes to about 1147, so these two points lie just inside and just outside it.
    EXPECT_EQ(TopAt({edge - 2, 540}), &panel.gameObject());
    EXPECT_EQ(TopAt({edge + 2, 540}), nullptr);

    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
        UIFactory::RectOf(panel.gameObject()), {960, 540}, &camera, local));
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
}

TEST_F(CanvasTest, ScreenPointsMapToLocalPointsOnOverlayCanvases)
{
    // The panel's centre is at (960 + 100, 540 + 50) = (1060, 590), which must map to local (0,
    // 0). Its top right corner is half its size further, at (1160, 640), so the containment checks
    // probe one pixel either side of x = 1160.
    Image& panel = UIFactory::CreateImage("Panel", Root(), {200, 100});
    RectTransform& rect = UIFactory::RectOf(panel.gameObject());
    rect.SetAnchoredPosition({100, 50});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {1060, 590}, nullptr, local));
    EXPECT_EQ(local, Vector2(0, 0));
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {1160, 640}, nullptr, local));
    EXPECT_EQ(local, Vector2(100, 50));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, {1159, 639}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {1161, 600}));
    // A camera given for an overlay canvas changes nothing.
    GameObject& cameraObject = GameObject::Create("Cam");
    Camera& camera = cameraObject.AddComponent<Camera>();
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {1160, 640}, &camera, local));
    EXPECT_EQ(local, Vector2(100, 50));
}

TEST_F(CanvasTest, DestroyedGraphicLeavesTheDrawList)
{
    Image& image = UIFactory::CreateImage("Gone", Root(), {100, 100});
    EXPECT_EQ(Names().size(), 1u);
    // The destroyed object goes away during the step, so the image reference must not be used
    // after it.
    Object::Destroy(image.gameObject());
    Step();
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(TopAt({960, 540}), nullptr);
}

} // namespace
} // namespace Vantrel::Platform
