/*
 * Renders small scenes through GlRenderer into a real window and compares pixels of the captured
 * frame with the colours the scene should show: a full test screen, cameras, mesh culling, canvas
 * images, and sprites, lines and trails. The tests share one pattern, which is to open the window,
 * create the renderer on it, build objects, render, capture and probe. Captured frames count rows
 * from the bottom, as the screen points and canvas bounds used for probing do. Where a test draws
 * several times, it changes the same scene between draws, so earlier settings carry over.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/RenderDemo.h"
#include "platform/render/gl/RenderTestScene.h"
#include "platform/render/gl/SpriteRenderer.h"
#include "platform/render/gl/TtfFont.h"
#include "platform/render/gl/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasElement.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

using namespace Vantrel::Platform;

namespace
{

// Finds the element by comparing addresses, not contents. Null means that the canvas holds no
// element for this graphic, so callers check the result before they read its bounds.
const CanvasElement* ElementOf(Canvas& canvas, const Graphic* graphic)
{
    for (const CanvasElement& element : canvas.Elements())
    {
        if (element.graphic == graphic)
        {
            return &element;
        }
    }
    return nullptr;
}

// The build folder if the environment names one, otherwise a folder of its own under the system's
// temporary directory.
std::filesystem::path ScreenshotFolder()
{
    const char* binary = std::getenv("VANTREL_BINARY_DIR");
    return binary != nullptr ? std::filesystem::path(binary) / "screenshots"
                             : std::filesystem::temp_directory_path() / "vantrel-screenshots";
}

TEST(RenderWindowTest, TestScreenShowsTheButtonColourTheTextAndTheWorld)
{
    REQUIRE_WINDOW(window);
    Engine engine;
    std::string error;
    auto renderer = GlRenderer::Create(*window, error);
    ASSERT_NE(renderer, nullptr) << error;
    const RenderTestScene::Handles scene = RenderTestScene::Build(renderer->DefaultFont());
    for (int i = 0; i < 3; ++i)
    {
        engine.Step(1.0f / 60.0f);
    }
    renderer->Render();
    const std::shared_ptr<Texture2D> frame = renderer->CaptureFrame();
    ASSERT_NE(frame, nullptr);
    // The probes below use canvas bounds and screen points directly as pixel positions, which
    // works just when the frame is as large as the window.
    ASSERT_EQ(frame->Width(), window->Width());
    ASSERT_EQ(frame->Height(), window->Height());

    const auto path = ScreenshotFolder() / "render_test_screen.png";
    ASSERT_TRUE(renderer->SaveScreenshot(path, error)) << error;
    std::cout << "[ screenshot ] " << path.string() << " (" << window->GlDescription() << ")\n";

    // The button's rectangle has the button's colour (away from its label in the middle).
    const CanvasElement* button = ElementOf(*scene.canvas, scene.buttonImage.Get());
    ASSERT_NE(button, nullptr);
    const Rect b = button->bounds;
    ASSERT_GT(b.width, 100.0f);
    // Six pixels in from the corners keeps the probes off the edges and clear of the label. A
    // button at x = 100 that is 200 wide would be probed at 106 and 294. The width check above
    // makes sure that the left and right probes are far apart.
    const int inset = 6;
    const std::pair<int, int> probes[] = {
        {static_cast<int>(b.x) + inset, static_cast<int>(b.y) + inset},
        {static_cast<int>(b.x + b.width) - inset, static_cast<int>(b.y) + inset},
        {static_cast<int>(b.x) + inset, static_cast<int>(b.y + b.height) - inset},
        {static_cast<int>(b.x + b.width) - inset, static_cast<int>(b.y + b.height) - inset},
    };
    for (const auto& [x, y] : probes)
    {
        const Color32 pixel = frame->GetPixel32(x, y);
        EXPECT_TRUE(Near(pixel, RenderTestScene::kButtonColor, 3))
            << "at " << x << "," << y << ": " << int(pixel.r) << " " << int(pixel.g) << " " << int(pixel.b);
    }

    // The rich text's area is not blank: it holds the panel's colour and the glyphs' colours.
    const CanvasElement* text = ElementOf(*scene.canvas, scene.text.Get());
    ASSERT_NE(text, nullptr);
    // Distinct colours, packed as 0xRRGGBB. A blank panel would give one entry; text adds its own
    // colours and the blended shades along the edges of the glyphs, hence the demand for more than
    // 20.
    std::set<std::uint32_t> colours;
    int gold = 0;
    for (int y = static_cast<int>(text->bounds.y); y < static_cast<int>(text->bounds.y + text->bounds.height);
         ++y)
    {
        for (int x = static_cast<int>(text->bounds.x);
             x < static_cast<int>(text->bounds.x + text->bounds.width); ++x)
        {
            const Color32 p = frame->GetPixel32(x, y);
            colours.insert((std::uint32_t(p.r) << 16) | (std::uint32_t(p.g) << 8) | p.b);
            // #FFD700 is 255, 215, 0. The looser limits also take in pixels that are slightly
            // blended at the glyph edges, while the blue limit shuts out white text.
            if (p.r > 200 && p.g > 160 && p.b < 80)
            {
                ++gold; // "Vantrel" in <color=#FFD700>
            }
        }
    }
    EXPECT_GT(colours.size(), 20u);
    EXPECT_GT(gold, 50);

    // The world: the capsule in the middle of the view, the sky in a top corner.
    const Vector3 capsule = scene.camera->WorldToScreenPoint(scene.capsule->transform().Position());
    const Color32 runner = frame->GetPixel32(static_cast<int>(capsule.x), static_cast<int>(capsule.y));
    // Just the order of the channels is checked, red and blue both above green, so the exact shade
    // is free to vary.
    EXPECT_GT(runner.b, runner.g) << int(runner.r) << " " << int(runner.g) << " " << int(runner.b);
    EXPECT_GT(runner.r, runner.g);
    // Five pixels in from the left and five below the top edge, since row 0 is at the bottom.
    EXPECT_TRUE(Near(frame->GetPixel32(5, frame->Height() - 5), RenderTestScene::kSkyColor, 2));

    // The PNG on disk reads back as the same picture.
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
    // The 1x1 size is a placeholder; LoadImage has to replace it with the size stored in the file,
    // which the width check confirms.
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(png));
    EXPECT_EQ(decoded.Width(), frame->Width());
    EXPECT_EQ(decoded.GetPixel32(probes[0].first, probes[0].second).r,
              frame->GetPixel32(probes[0].first, probes[0].second).r);
}

// Two cameras split the window into a red and a blue half. Since each background must show in its
// own half, a camera that cleared the whole window would fail the test. A wall in front of both
// then appears or stays hidden depending on its layer alone.
TEST(RenderWindowTest, CamerasClearTheirViewportAndCullByLayer)
{
    REQUIRE_WINDOW(window);
    Engine engine;
    std::string error;
    auto renderer = GlRenderer::Create(*window, error);
    ASSERT_NE(renderer, nullptr) << error;
    GameObject& left = GameObject::Create("Left");
    Camera& leftCamera = left.AddComponent<Camera>();
    leftCamera.SetRect({0.0f, 0.0f, 0.5f, 1.0f});
    leftCamera.SetClearFlags(CameraClearFlags::SolidColor);
    leftCamera.SetBackgroundColor({1.0f, 0.0f, 0.0f, 1.0f});
    // Bit n of the mask stands for layer n, so this camera draws layer 0 and nothing else.
    leftCamera.SetCullingMask(1 << 0);
    GameObject& right = GameObject::Create("Right");
    Camera& rightCamera = right.AddComponent<Camera>();
    rightCamera.SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    rightCamera.SetClearFlags(CameraClearFlags::SolidColor);
    rightCamera.SetBackgroundColor({0.0f, 0.0f, 1.0f, 1.0f});
    rightCamera.SetCullingMask(1 << 0);
    // A big unlit green quad in front of both cameras, on a layer only the left one... neither sees layer 5.
    GameObject& wall = GameObject::Create("Wall");
    wall.Transform().SetPosition({0.0f, 0.0f, 5.0f});
    // At a distance of 5 a quad 50 units wide covers both views, so once it is visible any pixel
    // of either half should be green.
    wall.Transform().SetLocalScale({50.0f, 50.0f, 1.0f});
    MeshRenderer& quad = wall.AddComponent<MeshRenderer>(PrimitiveType::Quad);
    quad.SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    quad.SetLit(false);
    // Layer 5 is bit 32, and 32 & 1 is 0, so both cameras leave the wall out and their backgrounds
    // show.
    wall.SetLayer(5);
    engine.Step(1.0f / 60.0f);
    renderer->Render();
    auto frame = renderer->CaptureFrame();
    EXPECT_TRUE(Near(frame->GetPixel32(100, 100), {1, 0, 0, 1}, 1));
    EXPECT_TRUE(Near(frame->GetPixel32(frame->Width() - 100, 100), {0, 0, 1, 1}, 1));
    // Moved to a layer in both masks and rendered again without an engine step: the renderer has
    // to pick up the layer at draw time.
    wall.SetLayer(0);
    renderer->Render();
    frame = renderer->CaptureFrame();
    EXPECT_TRUE(Near(frame->GetPixel32(100, 100), {0, 1, 0, 1}, 1));
    EXPECT_TRUE(Near(frame->GetPixel32(frame->Width() - 100, 100), {0, 1, 0, 1}, 1));
}

} // namespace

namespace
{

// Goes through RenderDemo as a client would and judges the result from the written file and the
// rectangles the run reports, without touching a renderer itself.
TEST(RenderDemoTest, TheClientsTestScreenIsWrittenAsAPicture)
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
    {
        GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
    }
    Engine engine;
    RenderDemo::Options options;
    options.window.Hidden = true;
    options.window.VSync = false;
    options.screenshot = ScreenshotFolder() / "render_demo.png";
    const RenderDemo::Result result = RenderDemo::Run(options);
    ASSERT_TRUE(result.ok) << result.error;
    std::ifstream file(result.screenshot, std::ios::binary);
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
    Texture2D picture(1, 1);
    ASSERT_TRUE(picture.LoadImage(png));
    EXPECT_EQ(picture.Width(), 1280);
    // Eight pixels in from the button's lower left corner, clear of its label. The reported
    // rectangle is used directly as a position in the picture.
    const int x = static_cast<int>(result.buttonRect.x + 8);
    const int y = static_cast<int>(result.buttonRect.y + 8);
    EXPECT_TRUE(Near(picture.GetPixel32(x, y), RenderTestScene::kButtonColor, 3));
    EXPECT_GT(result.textRect.width, 0.0f);
}

} // namespace

namespace
{

// Back faces are culled by the winding of their triangles, and a mirrored scale reverses that
// winding. The box has to stay visible under plain and mirrored scales, while a sphere seen from
// within has to vanish.
TEST(RenderWindowCullingTest, ClosedMeshesShowTheirOuterFacesAlsoWhenMirrored)
{
    REQUIRE_WINDOW(window);
    Engine engine;
    std::string error;
    auto renderer = GlRenderer::Create(*window, error);
    ASSERT_NE(renderer, nullptr) << error;
    GameObject& eye = GameObject::Create("Eye");
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
    GameObject& box = GameObject::Create("Box");
    box.Transform().SetPosition({0.0f, 0.0f, 5.0f});
    MeshRenderer& mesh = box.AddComponent<MeshRenderer>(PrimitiveType::Cube);
    mesh.SetLit(false);
    mesh.SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    // The sign of the product decides: -2 * 2 * 2 = -8 is a true mirror image and turns the
    // winding round. 2 * -2 * -2 = 8 is not, as two negative axes amount to half a turn around the
    // third, so the winding stays as it was.
    const Vector3 scales[] = {{2.0f, 2.0f, 2.0f}, {-2.0f, 2.0f, 2.0f}, {2.0f, -2.0f, -2.0f}};
    for (const Vector3& scale : scales)
    {
        box.Transform().SetLocalScale(scale);
        renderer->Render();
        const auto frame = renderer->CaptureFrame();
        EXPECT_TRUE(Near(frame->GetPixel32(frame->Width() / 2, frame->Height() / 2), {0, 1, 0, 1}, 1))
            << scale.x << " " << scale.y << " " << scale.z;
    }
    // A sphere around the camera is seen from inside: its faces there point away and are not drawn.
    box.Transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    GameObject& shell = GameObject::Create("Shell");
    // A radius of 25 around the camera at the origin encloses the box at distance 5 as well.
    shell.Transform().SetLocalScale({50.0f, 50.0f, 50.0f});
    auto& sphere = shell.AddComponent<MeshRenderer>(PrimitiveType::Sphere);
    sphere.SetLit(false);
    sphere.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    renderer->Render();
    const auto frame = renderer->CaptureFrame();
    // The box is nearer than the shell and would hide it here in any case. The corner probe on the
    // next line is the one that would turn red if the shell's inner faces were drawn.
    EXPECT_TRUE(Near(frame->GetPixel32(frame->Width() / 2, frame->Height() / 2), {0, 1, 0, 1}, 1));
    EXPECT_TRUE(Near(frame->GetPixel32(10, 10), {0, 0, 0, 1}, 1));
}

} // namespace

namespace
{

// Keeps one engine for the whole test. As a fixture member it outlives the locals of the test
// body, so the renderer and the window are gone before the engine is. Draw steps, renders and
// captures, and may be called again after each change to the canvas.
class CanvasPaintTest : public ::testing::Test
{
protected:
    // A 400 x 200 image at the screen's centre, on a canvas over a black camera view.
    Image& CentredImage(Canvas& canvas, const Color& color)
    {
        // Centred on the window, the image reaches from cx - 200 to cx + 200 and from cy - 100 to
        // cy + 100; the probes in the tests rely on these numbers.
        Image& image = UIFactory::CreateImage("Image", canvas.transform(), {400.0f, 200.0f});
        image.SetColor(color);
        return image;
    }
    std::shared_ptr<Texture2D> Draw(GlRenderer& renderer)
    {
        engine.Step(1.0f / 60.0f);
        renderer.Render();
        return renderer.CaptureFrame();
    }

    Engine engine;
};

TEST_F(CanvasPaintTest, FilledImagesMasksAndGroupsChangeWhatIsDrawn)
{
    REQUIRE_WINDOW(window);
    std::string error;
    auto renderer = GlRenderer::Create(*window, error);
    ASSERT_NE(renderer, nullptr) << error;
    Canvas& canvas = UIFactory::CreateCanvas("Canvas");
    Image& image = CentredImage(canvas, {1.0f, 1.0f, 1.0f, 1.0f});
    const int cx = window->Width() / 2;
    const int cy = window->Height() / 2;

    // Horizontal fill from the left: the left half only.
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Horizontal);
    // Half of 400 fills from cx - 200 to cx, so the probe at cx - 100 is white and the one at cx +
    // 100 shows the black behind.
    image.SetFillAmount(0.5f);
    auto frame = Draw(*renderer);
    EXPECT_TRUE(Near(frame->GetPixel32(cx - 100, cy), {1, 1, 1, 1}, 1));
    EXPECT_TRUE(Near(frame->GetPixel32(cx + 100, cy), {0, 0, 0, 1}, 1));

    // Radial fill of a quarter from the top, clockwise: the upper right quarter only.
    image.SetFillMethod(Image::FillMethod::Radial360);
    // Origin 2 is the top for this fill method. A quarter is 90 degrees, and clockwise from the
    // top that sweeps to the right-hand side, so the probes at upper left and lower right must
    // stay black.
    image.SetFillOrigin(2);
    image.SetFillClockwise(true);
    image.SetFillAmount(0.25f);
    frame = Draw(*renderer);
    EXPECT_TRUE(Near(frame->GetPixel32(cx + 150, cy + 80), {1, 1, 1, 1}, 1));
    EXPECT_TRUE(Near(frame->GetPixel32(cx - 150, cy + 80), {0, 0, 0, 1}, 1));
    EXPECT_TRUE(Near(frame->GetPixel32(cx + 150, cy - 80), {0, 0, 0, 1}, 1));

    // A canvas group at half alpha halves the white; a rect mask on a parent cuts what leaves it.
    image.SetType(Image::Type::Simple);
    // White at alpha 0.5 over black gives 127.5, hence 128 with a tolerance of 2. The group stays
    // on the canvas, so the masked draw further down is halved too.
    canvas.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    frame = Draw(*renderer);
    const Color32 half = frame->GetPixel32(cx, cy);
    EXPECT_NEAR(half.r, 128, 2);

    Image& holder = UIFactory::CreateImage("Holder", canvas.transform(), {100.0f, 100.0f});
    // Fully transparent, so the holder adds no colour of its own and serves purely as the
    // rectangle that masks its child.
    holder.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    holder.gameObject().AddComponent<RectMask2D>();
    image.transform().SetParent(&holder.transform(), false);
    frame = Draw(*renderer);
    EXPECT_NEAR(frame->GetPixel32(cx, cy).r, 128, 2);
    // The image itself reaches to cx + 200 but the mask ends at cx + 50, so this point goes black
    // while the centre stays half white.
    EXPECT_TRUE(Near(frame->GetPixel32(cx + 150, cy), {0, 0, 0, 1}, 1));
}

// A raw image stretches its whole picture over its rectangle, row 0 at the bottom; a render texture's pixels
// show as they are at the draw, and once released the image shows its colour.
TEST_F(CanvasPaintTest, RawImagesShowTheirPictureOrTheirRenderTexturesPixels)
{
    REQUIRE_WINDOW(window);
    std::string error;
    auto renderer = GlRenderer::Create(*window, error);
    ASSERT_NE(renderer, nullptr) << error;
    // Four different colours, one a texel, so that a picture flipped or turned in any way puts a
    // wrong colour under at least one probe.
    auto picture = std::make_shared<Texture2D>(2, 2);
    picture->SetPixel(0, 0, Color(1, 0, 0, 1));
    picture->SetPixel(1, 0, Color(0, 1, 0, 1));
    picture->SetPixel(0, 1, Color(0, 0, 1, 1));
    picture->SetPixel(1, 1, Color(1, 1, 1, 1));
    picture->Apply();
    Canvas& canvas = UIFactory::CreateCanvas("Canvas");
    GameObject& holder = UIFactory::CreateObject("Raw", &canvas.transform());
    UIFactory::RectOf(holder).SetSizeDelta({400.0f, 200.0f});
    RawImage& raw = holder.AddComponent<RawImage>();
    raw.SetTexture(picture);
    const int cx = window->Width() / 2;
    const int cy = window->Height() / 2;
    // Each texel's centre lies a quarter of the rectangle in from its corner.
    auto frame = Draw(*renderer);
    // 400 / 4 = 100 and 200 / 4 = 50 from the middle. At a texel's centre, filtering does not mix
    // in its neighbours, so the pure colours can be expected.
    EXPECT_TRUE(Near(frame->GetPixel32(cx - 100, cy - 50), {1, 0, 0, 1}, 2)) << "bottom left";
    EXPECT_TRUE(Near(frame->GetPixel32(cx + 100, cy - 50), {0, 1, 0, 1}, 2)) << "bottom right";
    EXPECT_TRUE(Near(frame->GetPixel32(cx - 100, cy + 50), {0, 0, 1, 1}, 2)) << "top left";
    EXPECT_TRUE(Near(frame->GetPixel32(cx + 100, cy + 50), {1, 1, 1, 1}, 2)) << "top right";
    EXPECT_TRUE(Near(frame->GetPixel32(cx + 250, cy), {0, 0, 0, 1}, 1)) << "nothing outside";

    auto target = std::make_shared<RenderTexture>(4, 4);
    raw.SetTexture(target);
    auto green = std::make_shared<Texture2D>(1, 1);
    green->SetPixel(0, 0, Color(0, 1, 0, 1));
    green->Apply();
    // A single green texel is stretched over the whole 4x4 target, so the probe at the centre does
    // not depend on how the target is filtered.
    target->Blit(*green);
    frame = Draw(*renderer);
    EXPECT_TRUE(Near(frame->GetPixel32(cx, cy), {0, 1, 0, 1}, 2)) << "the render texture's pixels";
    auto blue = std::make_shared<Texture2D>(1, 1);
    blue->SetPixel(0, 0, Color(0, 0, 1, 1));
    blue->Apply();
    // The target is changed without being given to the image again, so the new draw must not show
    // pixels kept from the last one.
    target->Blit(*blue);
    frame = Draw(*renderer);
    EXPECT_TRUE(Near(frame->GetPixel32(cx, cy), {0, 0, 1, 1}, 2)) << "the new pixels";
    // Magenta has not been used so far in this test, so seeing it after the release can come from
    // neither the green nor the blue content.
    raw.SetColor({1.0f, 0.0f, 1.0f, 1.0f});
    target->Release();
    frame = Draw(*renderer);
    EXPECT_TRUE(Near(frame->GetPixel32(cx, cy), {1, 0, 1, 1}, 2)) << "released: the colour";
}

TEST_F(CanvasPaintTest, SlicedImagesKeepTheirBordersAtTheirSize)
{
    REQUIRE_WINDOW(window);
    std::string error;
    auto renderer = GlRenderer::Create(*window, error);
    ASSERT_NE(renderer, nullptr) << error;
    // 30 x 30 pixels: a red 10-pixel frame around a blue centre, 100 pixels per unit (1 per UI unit).
    auto texture = std::make_shared<Texture2D>(30, 30);
    for (int y = 0; y < 30; ++y)
    {
        for (int x = 0; x < 30; ++x)
        {
            // Texels 0 to 9 and 20 to 29 on either axis are red, 10 to 19 on both are blue,
            // matching the border of 10 given to the sprite below.
            const bool border = x < 10 || x >= 20 || y < 10 || y >= 20;
            texture->SetPixel(x, y, border ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1));
        }
    }
    texture->Apply();
    auto sprite = Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100.0f, Vector4(10, 10, 10, 10));
    Canvas& canvas = UIFactory::CreateCanvas("Canvas");
    Image& image = CentredImage(canvas, Color::White());
    image.SetSprite(sprite);
    image.SetType(Image::Type::Sliced);
    auto frame = Draw(*renderer);
    // The image's left edge. From there the red border covers 0 to 10, the blue centre 10 to 390
    // and the right border 390 to 400. Stretching the whole sprite evenly would make the border
    // 133 wide instead, and the probe at 30 would be red.
    const int left = window->Width() / 2 - 200;
    const int cy = window->Height() / 2;
    EXPECT_TRUE(Near(frame->GetPixel32(left + 4, cy), {1, 0, 0, 1}, 8));  // inside the 10-unit border
    EXPECT_TRUE(Near(frame->GetPixel32(left + 30, cy), {0, 0, 1, 1}, 8)); // the stretched centre
    // The centre's texels stretch over 36 pixels each, so filtering blends its last ones with the border.
    EXPECT_TRUE(Near(frame->GetPixel32(left + 360, cy), {0, 0, 1, 1}, 8));
    EXPECT_TRUE(Near(frame->GetPixel32(left + 396, cy), {1, 0, 0, 1}, 8));
    // Leaves the middle piece out, so the black behind the image shows at its centre.
    image.SetFillCenter(false);
    frame = Draw(*renderer);
    EXPECT_TRUE(Near(frame->GetPixel32(left + 200, cy), {0, 0, 0, 1}, 2));
}

} // namespace

namespace
{

// Places a sprite, a line and a moving trail at the same depth but apart from one another, then
// probes a point on each of them and one point where nothing should be.
TEST(RenderWorldTest, SpritesLinesAndTrailsAreDrawnInTheirColours)
{
    REQUIRE_WINDOW(window);
    Engine engine;
    std::string error;
    auto renderer = GlRenderer::Create(*window, error);
    ASSERT_NE(renderer, nullptr) << error;
    GameObject& eye = GameObject::Create("Eye");
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});

    auto texture = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
    {
        for (int x = 0; x < 4; ++x)
        {
            // White texels leave the renderer's colour unchanged when the two are multiplied, so
            // the sprite should come out in plain yellow.
            texture->SetPixel(x, y, Color(1, 1, 1, 1));
        }
    }
    texture->Apply();
    GameObject& spriteObject = GameObject::Create("Sprite");
    spriteObject.Transform().SetPosition({-2.0f, 0.0f, 10.0f});
    spriteObject.Transform().SetLocalScale({100.0f, 100.0f, 1.0f}); // 4 px at 100 per unit: 4 units across
    auto& sprite = spriteObject.AddComponent<SpriteRenderer>();
    sprite.SetSprite(Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}));
    sprite.SetColor({1.0f, 1.0f, 0.0f, 1.0f});
    // Flipping about the middle pivot changes neither the place nor the look of an evenly white
    // sprite; what matters is that it is still drawn when mirrored.
    sprite.SetFlipX(true);

    GameObject& lineObject = GameObject::Create("Line");
    auto& line = lineObject.AddComponent<LineRenderer>();
    line.SetPositions({{1.0f, 0.0f, 10.0f}, {4.0f, 0.0f, 10.0f}});
    line.SetWidth(1.0f);
    line.SetColor({0.0f, 1.0f, 1.0f, 1.0f});

    GameObject& mover = GameObject::Create("Mover");
    auto& trail = mover.AddComponent<TrailRenderer>();
    trail.SetStartWidth(1.0f);
    // Equal widths and colours at both ends make the trail look the same along its length, so the
    // probe does not depend on how old that part is.
    trail.SetEndWidth(1.0f);
    trail.SetStartColor({1.0f, 0.0f, 1.0f, 1.0f});
    trail.SetEndColor({1.0f, 0.0f, 1.0f, 1.0f});
    for (int i = 0; i <= 6; ++i)
    {
        // Moved before the step, so that the trail can take up the new position in that step.
        // Seven positions from x = -3 to 3 lay the trail at y = -3, and the probe at x = 0 hits
        // the fourth.
        mover.Transform().SetPosition({-3.0f + static_cast<float>(i), -3.0f, 10.0f});
        engine.Step(0.05f);
    }
    renderer->Render();
    const auto frame = renderer->CaptureFrame();
    // Reads from the frame captured above, so a later render would not change what it returns.
    const auto at = [&](const Vector3& world)
    {
        const Vector3 p = camera.WorldToScreenPoint(world);
        return frame->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_TRUE(Near(at({-2.0f, 0.0f, 10.0f}), {1, 1, 0, 1}, 2));
    EXPECT_TRUE(Near(at({2.5f, 0.0f, 10.0f}), {0, 1, 1, 1}, 2));
    EXPECT_TRUE(Near(at({0.0f, -3.0f, 10.0f}), {1, 0, 1, 1}, 2));
    // The sprite reaches up to y = 2 and the line to 0.5, so y = 3 is clear of both and must show
    // the background.
    EXPECT_TRUE(Near(at({0.0f, 3.0f, 10.0f}), {0, 0, 0, 1}, 2));
}

} // namespace
