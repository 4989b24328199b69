// Meshes placed in an overlay canvas's tree, drawn by the GL renderer among the canvas's graphics over a
// world whose depth would hide them. Saves the picture under <build>/screenshots.
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/WorldPainter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Vantrel::Platform
{
namespace
{

const Color kWorld(0.0f, 0.6f, 0.0f, 1.0f);
const Color kBack(0.0f, 0.0f, 1.0f, 1.0f);
const Color kModel(1.0f, 0.0f, 0.0f, 1.0f);
const Color kNear(1.0f, 1.0f, 0.0f, 1.0f);
const Color kFront(1.0f, 1.0f, 1.0f, 1.0f);

// A cube on the UI layer on an object without a rectangle under `parent`, `size` canvas units wide.
MeshRenderer& CanvasCube(const char* name, Transform& parent, float size, const Color& color, bool lit)
{
    GameObject& object = GameObject::Create(name, &parent);
    object.SetLayer(Canvas::kMeshLayer);
    object.Transform().SetLocalPosition(Vector3::Zero());
    object.Transform().SetLocalScale({size, size, size});
    auto& renderer = object.AddComponent<MeshRenderer>(PrimitiveType::Cube);
    renderer.SetColor(color);
    renderer.SetLit(lit);
    return renderer;
}

// The world: a camera seeing everything over black, with a near green slab over the screen's left half. Over
// it an overlay canvas: a blue back panel (500 x 300) in the middle, then a holder with a red cube (150,
// turned 45 degrees about the vertical) and a small lit yellow cube in front of it (listed first), then a
// white square (60) right of the middle over the red cube; and a cube under a group faded out.
TEST(CanvasMeshWindowTest, CanvasMeshesDrawInHierarchyOrderInPixelSpaceOverTheWorldsDepth)
{
    REQUIRE_WINDOW(window);
    std::string error;
    auto renderer = GlRenderer::Create(*window, error);
    ASSERT_NE(renderer, nullptr) << error;
    Engine engine;

    GameObject& eye = GameObject::Create("Eye");
    eye.Transform().SetPosition({0.0f, 0.0f, -10.0f});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(360.0f);
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
    GameObject& slab = GameObject::Create("Slab");
    slab.Transform().SetPosition({-320.0f, 0.0f, -5.0f});
    slab.Transform().SetLocalScale({640.0f, 720.0f, 1.0f});
    auto& slabRenderer = slab.AddComponent<MeshRenderer>(PrimitiveType::Cube);
    slabRenderer.SetLit(false);
    slabRenderer.SetColor(kWorld);

    Canvas& canvas = UIFactory::CreateCanvas("Screen");
    UIFactory::CreateImage("Back", canvas.transform(), {500.0f, 300.0f}).SetColor(kBack);
    GameObject& holder = UIFactory::CreateObject("Holder", &canvas.transform());
    MeshRenderer& nearCube = CanvasCube("Near", holder.Transform(), 60.0f, kNear, true);
    nearCube.transform().SetLocalPosition({0.0f, 0.0f, -200.0f});
    MeshRenderer& model = CanvasCube("Model", holder.Transform(), 150.0f, kModel, false);
    model.transform().SetLocalRotation(Quaternion::Euler(0.0f, 45.0f, 0.0f));
    Image& front = UIFactory::CreateImage("Front", canvas.transform(), {60.0f, 60.0f});
    front.SetColor(kFront);
    UIFactory::RectOf(front.gameObject()).SetAnchoredPosition({80.0f, 0.0f});
    // At canvas pixel (300, 50): where the world camera would show it, were it the world's, is (940, 410).
    GameObject& faded = UIFactory::CreateObject("Faded", &canvas.transform());
    faded.AddComponent<CanvasGroup>().SetAlpha(0.0f);
    UIFactory::RectOf(faded).SetAnchoredPosition({300.0f - 640.0f, 50.0f - 360.0f});
    CanvasCube("Hidden", faded.Transform(), 40.0f, kModel, false);

    engine.Step(1.0f / 60.0f);
    engine.Step(1.0f / 60.0f);
    renderer->Render();
    const std::shared_ptr<Texture2D> frame = renderer->CaptureFrame();
    ASSERT_NE(frame, nullptr);
    const char* binary = std::getenv("VANTREL_BINARY_DIR");
    const auto path = (binary != nullptr ? std::filesystem::path(binary) / "screenshots"
                                         : std::filesystem::temp_directory_path() / "vantrel-screenshots") /
                      "canvas_meshes.png";
    ASSERT_TRUE(renderer->SaveScreenshot(path, error)) << error;

    // The yellow cube's face toward the viewer, lit: 0.4 ambient and 0.6 of the light that falls 0.81 along
    // the view.
    const float lit = 0.4f + 0.6f * 0.81f;
    EXPECT_TRUE(Near(frame->GetPixel32(640, 360), Color(lit, lit, 0.0f, 1.0f), 6))
        << "the nearer cube hides the one listed after it";
    // Turned 45 degrees the red cube is 212 wide: 90 left of the middle is on it, over the slab's depth.
    EXPECT_TRUE(Near(frame->GetPixel32(640 - 90, 360), kModel, 3)) << "over the back and the world";
    EXPECT_TRUE(Near(frame->GetPixel32(640 - 90, 360 + 60), kModel, 3));
    EXPECT_TRUE(Near(frame->GetPixel32(640 - 120, 360), kBack, 3)) << "the back beside it";
    EXPECT_TRUE(Near(frame->GetPixel32(640 + 80, 360), kFront, 3)) << "the square after it covers it";
    EXPECT_TRUE(Near(frame->GetPixel32(100, 100), kWorld, 3)) << "the world beside the canvas";
    EXPECT_TRUE(Near(frame->GetPixel32(300, 50), kWorld, 3)) << "the faded cube is not drawn";
    EXPECT_TRUE(Near(frame->GetPixel32(940, 410), Color::Black(), 3)) << "nor drawn by the world camera";
    EXPECT_EQ(renderer->World().LastCanvasInstanceCount(), 2u);
}

// Two overlay canvases over black: the first with a near red cube (200) in the middle, the second, drawn
// after it, with a far blue cube (100) there, and a green cube (120) 150 above the middle under a 100 x 40
// mask.
TEST(CanvasMeshWindowTest, ALaterCanvasesMeshesDrawOverAnEarlierOnesAndMasksClipThem)
{
    REQUIRE_WINDOW(window);
    std::string error;
    auto renderer = GlRenderer::Create(*window, error);
    ASSERT_NE(renderer, nullptr) << error;
    Engine engine;

    Canvas& first = UIFactory::CreateCanvas("First");
    GameObject& firstHolder = UIFactory::CreateObject("Holder", &first.transform());
    CanvasCube("Near", firstHolder.Transform(), 200.0f, kModel, false)
        .transform()
        .SetLocalPosition({0.0f, 0.0f, -500.0f});
    Canvas& second = UIFactory::CreateCanvas("Second");
    second.SetSortingOrder(1);
    GameObject& secondHolder = UIFactory::CreateObject("Holder", &second.transform());
    CanvasCube("Far", secondHolder.Transform(), 100.0f, kBack, false)
        .transform()
        .SetLocalPosition({0.0f, 0.0f, 500.0f});
    GameObject& viewport = UIFactory::CreateObject("Viewport", &second.transform());
    RectTransform& viewportRect = UIFactory::RectOf(viewport);
    viewportRect.SetSizeDelta({100.0f, 40.0f});
    viewportRect.SetAnchoredPosition({0.0f, 150.0f});
    viewport.AddComponent<RectMask2D>();
    CanvasCube("Masked", viewport.Transform(), 120.0f, kWorld, false);

    engine.Step(1.0f / 60.0f);
    engine.Step(1.0f / 60.0f);
    renderer->Render();
    const std::shared_ptr<Texture2D> frame = renderer->CaptureFrame();
    ASSERT_NE(frame, nullptr);

    EXPECT_TRUE(Near(frame->GetPixel32(640, 360), kBack, 3)) << "the later canvas's cube, however far";
    EXPECT_TRUE(Near(frame->GetPixel32(640 + 75, 360), kModel, 3)) << "the earlier one around it";
    EXPECT_TRUE(Near(frame->GetPixel32(640, 510), kWorld, 3)) << "inside the mask";
    EXPECT_TRUE(Near(frame->GetPixel32(640 + 55, 510), Color::Black(), 3)) << "beside the mask";
    EXPECT_TRUE(Near(frame->GetPixel32(640, 510 + 25), Color::Black(), 3)) << "above the mask";
}

} // namespace
} // namespace Vantrel::Platform
