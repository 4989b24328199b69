// Mesh renderers placed in a canvas's tree: which ones the canvas draws among its graphics, where they fall
// in its draw order and where they stand in its pixel space.
#include "UiTestSupport.h"

#include "platform/engine/math/Quaternion.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"

#include <functional>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

using Testing::UiTest;

class CanvasMeshTest : public UiTest
{
protected:
    // A cube on `layer` on a new object without a rectangle under `parent`.
    static MeshRenderer& Cube(const char* name, Transform& parent, int layer = Canvas::kMeshLayer)
    {
        GameObject& object = GameObject::Create(name, &parent);
        object.SetLayer(layer);
        object.Transform().SetLocalPosition(Vector3::Zero());
        return object.AddComponent<MeshRenderer>(PrimitiveType::Cube);
    }
    bool Listed(const MeshRenderer& renderer)
    {
        for (const CanvasMesh& mesh : canvas.Meshes())
        {
            if (mesh.renderer.Get() == &renderer)
            {
                return true;
            }
        }
        return false;
    }
};

TEST_F(CanvasMeshTest, AModelUnderARectangleIsDrawnBetweenTheGraphicsAroundItInPixelSpace)
{
    UIFactory::CreateImage("Back", Root(), {400, 400});
    GameObject& holder = UIFactory::CreateObject("Holder", &Root());
    RectTransform& holderRect = UIFactory::RectOf(holder);
    holderRect.SetAnchoredPosition({100, -50});
    holderRect.SetLocalScale({2, 2, 2});
    MeshRenderer& model = Cube("Model", holder.Transform());
    model.transform().SetLocalPosition({10, 20, 5});
    model.transform().SetLocalScale({30, 30, 30});
    model.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    MeshRenderer& part = Cube("Part", model.transform());
    part.transform().SetLocalPosition({0, 1, 0});
    UIFactory::CreateImage("Front", Root(), {50, 50});
    Canvas::ForceUpdateCanvases();

    ASSERT_EQ(canvas.Elements().size(), 2u);
    const std::vector<CanvasMesh>& meshes = canvas.Meshes();
    ASSERT_EQ(meshes.size(), 2u);
    EXPECT_EQ(meshes[0].renderer.Get(), &model);
    EXPECT_EQ(meshes[1].renderer.Get(), &part);
    EXPECT_EQ(meshes[0].beforeElement, 1u) << "over the back, under the front";
    EXPECT_EQ(meshes[1].beforeElement, 1u);
    EXPECT_EQ(Canvas::MeshCanvasOf(part), &canvas);

    // The screen's middle (960, 540), the holder 100 right and 50 down, then twice the model's place; the
    // part one model unit (30 canvas units) above it. Depth runs away from the viewer.
    const Vector3 origin = meshes[1].pixels.MultiplyPoint3x4(Vector3::Zero());
    EXPECT_NEAR(origin.x, 960 + 100 + 20, 1e-3f);
    EXPECT_NEAR(origin.y, 540 - 50 + 40 + 60, 1e-3f);
    EXPECT_NEAR(origin.z, 10, 1e-3f);
    // Turned a quarter about the vertical: the part's right points away from the viewer.
    const Vector3 right = meshes[1].pixels.MultiplyVector({1, 0, 0});
    EXPECT_NEAR(right.x, 0, 1e-3f);
    EXPECT_NEAR(right.z, -60, 1e-3f);
    EXPECT_FLOAT_EQ(meshes[1].unitPixels, 2.0f);

    // The model turned again moves with its next update.
    model.transform().SetLocalRotation(Quaternion::Identity());
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas.Meshes()[1].pixels.MultiplyVector({1, 0, 0}).x, 60, 1e-3f);
}

TEST_F(CanvasMeshTest, OnlyUiLayerMeshesOfScreenCanvasesBelowARectangleAreTheCanvases)
{
    struct Case
    {
        const char* name;
        std::function<MeshRenderer&(Transform& root)> place;
        bool canvasDraws;
    };
    const std::vector<Case> cases = {
        {"under the canvas's own rectangle", [](Transform& root) -> MeshRenderer& { return Cube("M", root); },
         true},
        {"on the default layer", [](Transform& root) -> MeshRenderer& { return Cube("M", root, 0); }, false},
        {"under a rectangle below an object without one",
         [](Transform& root) -> MeshRenderer&
         {
             GameObject& plain = GameObject::Create("Plain", &root);
             GameObject& rect = UIFactory::CreateObject("Rect", &plain.Transform());
             return Cube("M", rect.Transform());
         },
         false},
        {"on a UI rectangle",
         [](Transform& root) -> MeshRenderer&
         {
             GameObject& rect = UIFactory::CreateObject("Rect", &root);
             rect.SetLayer(Canvas::kMeshLayer);
             return rect.AddComponent<MeshRenderer>(PrimitiveType::Cube);
         },
         false},
        {"in a world-space canvas",
         [](Transform&) -> MeshRenderer&
         {
             Canvas& world = UIFactory::CreateCanvas("World", RenderMode::WorldSpace);
             return Cube("M", world.transform());
         },
         false},
        {"outside every canvas",
         [](Transform&) -> MeshRenderer&
         {
             GameObject& object = GameObject::Create("Loose");
             object.SetLayer(Canvas::kMeshLayer);
             return object.AddComponent<MeshRenderer>(PrimitiveType::Cube);
         },
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MeshRenderer& renderer = c.place(Root());
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(Listed(renderer), c.canvasDraws);
        EXPECT_EQ(Canvas::MeshCanvasOf(renderer) == &canvas, c.canvasDraws);
        if (!c.canvasDraws)
        {
            EXPECT_EQ(Canvas::MeshCanvasOf(renderer), nullptr) << "the world draws it";
        }
        Object::Destroy(&renderer.gameObject());
        Step();
    }

    // A switched-off renderer or a hidden model is the canvas's but drawn by no one.
    MeshRenderer& off = Cube("Off", Root());
    off.SetEnabled(false);
    GameObject& hidden = GameObject::Create("Hidden", &Root());
    MeshRenderer& inHidden = Cube("InHidden", hidden.Transform());
    hidden.SetActive(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(canvas.Meshes().empty());
    EXPECT_EQ(Canvas::MeshCanvasOf(off), &canvas);
    EXPECT_EQ(Canvas::MeshCanvasOf(inHidden), &canvas);
}

TEST_F(CanvasMeshTest, MasksAndCanvasGroupsAboveAModelApplyToIt)
{
    GameObject& viewport = UIFactory::CreateObject("Viewport", &Root());
    UIFactory::RectOf(viewport).SetSizeDelta({200, 100});
    viewport.AddComponent<RectMask2D>();
    viewport.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    MeshRenderer& model = Cube("Model", viewport.Transform());
    Canvas::ForceUpdateCanvases();
    ASSERT_EQ(canvas.Meshes().size(), 1u);
    const CanvasMesh mesh = canvas.Meshes()[0];
    EXPECT_TRUE(mesh.clipped);
    Testing::ExpectRectNear(mesh.clip, Rect(860, 490, 200, 100));
    EXPECT_FLOAT_EQ(mesh.groupAlpha, 0.5f);
    EXPECT_EQ(mesh.beforeElement, 0u);

    // A model destroyed at the end of a frame reads as gone where it was listed until the next frame's
    // list leaves it out.
    Object::Destroy(&model.gameObject());
    Step();
    EXPECT_EQ(mesh.renderer.Get(), nullptr);
    Step();
    EXPECT_TRUE(canvas.Meshes().empty());
}

} // namespace
} // namespace Vantrel::Platform
