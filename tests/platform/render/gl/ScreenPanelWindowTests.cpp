/*
 * Renders a striped scene offscreen features can sample, then measures how much of the stripe
 * pattern survives inside a panel laid over it. BuildScene sets up cameras, stripes and panel, a
 * table pairs a render feature with the texture name the panel samples, and Deviation turns a
 * pixel row into one contrast number. The test runs each table entry with both panel kinds and
 * compares the panel's contrast with that of the bare stripes beside it, so most limits are
 * relative to the same frame.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color32.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Texture2D.h"
#include "platform/render/features/Blur.h"
#include "platform/render/features/GaussianblurRenderFeature.h"
#include "platform/render/features/GrapPass.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace Vantrel::Platform
{
namespace
{

// Width of a white stripe and of the black gap after it, so the pattern repeats every 16 pixels.
constexpr int kStripe = 8;
const Color kPanelColor(0.2f, 0.8f, 0.4f, 1.0f);

// What shows the sampled picture: an image of an overlay canvas, or a quad of the world between the camera
// and the stripes.
enum class PanelKind
{
    Canvas,
    World
};

// Sharp vertical white stripes over black, seen by an orthographic camera one world unit a pixel, behind a
// 400 x 200 panel in the middle whose material samples `sampled`.
void BuildScene(const char* sampled, PanelKind kind)
{
    GameObject& eye = GameObject::Create("Eye");
    eye.Transform().SetPosition({0.0f, 0.0f, -10.0f});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetOrthographic(true);
    // The size is half the view's height: 360 gives 720 units, which is one unit a pixel in a
    // 720-row frame. The fixed columns and row read by the test depend on this.
    camera.SetOrthographicSize(360.0f);
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
    for (int x = -640; x < 640; x += 2 * kStripe)
    {
        GameObject& stripe = GameObject::Create("Stripe");
        // The position is the cube's centre, so half a stripe is added: x = -640 covers -640 to
        // -632, which is pixel columns 0 to 7.
        stripe.Transform().SetPosition({static_cast<float>(x) + kStripe * 0.5f, 0.0f, 0.0f});
        stripe.Transform().SetLocalScale({static_cast<float>(kStripe), 720.0f, 1.0f});
        auto& renderer = stripe.AddComponent<MeshRenderer>(PrimitiveType::Cube);
        renderer.SetLit(false);
        renderer.SetColor(Color::White());
    }
    auto material = std::make_shared<Material>("UI/ScreenTexture");
    material->SampleTexture(sampled);
    if (kind == PanelKind::World)
    {
        constexpr int kPanelLayer = 5;
        // The main camera draws all layers but the panel's, which keeps the panel out of the
        // picture it is about to sample.
        camera.SetCullingMask(~(1 << kPanelLayer));
        GameObject& overlay = GameObject::Create("Overlay");
        overlay.Transform().SetPosition({0.0f, 0.0f, -10.0f});
        Camera& over = overlay.AddComponent<Camera>();
        over.SetOrthographic(true);
        over.SetOrthographicSize(360.0f);
        // Clearing depth alone keeps the stripes the first camera drew; a colour clear would wipe
        // them. The higher camera depth set next puts this camera after the main one.
        over.SetClearFlags(CameraClearFlags::Depth);
        over.SetDepth(1.0f);
        over.SetCullingMask(1 << kPanelLayer);
        GameObject& quad = GameObject::Create("Panel");
        quad.SetLayer(kPanelLayer);
        quad.Transform().SetPosition({0.0f, 0.0f, -5.0f});
        quad.Transform().SetLocalScale({400.0f, 200.0f, 1.0f});
        auto& renderer = quad.AddComponent<MeshRenderer>(PrimitiveType::Quad);
        renderer.SetLit(false);
        renderer.SetSharedMaterial(std::move(material));
        renderer.SetColor(kPanelColor);
        // The material has been moved into the quad's renderer, so the canvas branch below must
        // not run as well.
        return;
    }
    Canvas& canvas = UIFactory::CreateCanvas("Screen");
    Image& panel = UIFactory::CreateImage("Panel", canvas.transform(), {400.0f, 200.0f});
    panel.SetColor(kPanelColor);
    panel.SetMaterial(std::move(material));
}

// How far the green channel (the one the panel's tint keeps most of) strays from its mean along row y between
// x0 and x1, in 0..255 steps.
double Deviation(const Texture2D& frame, int y, int x0, int x1)
{
    // The range is x0 up to but not including x1 and must not be empty, since its length is the
    // divisor. Equal halves of 0 and 255 give a mean of 127.5 and a deviation of 127.5; a single
    // flat colour gives 0.
    double sum = 0.0;
    for (int x = x0; x < x1; ++x)
    {
        sum += frame.GetPixel32(x, y).g;
    }
    const double mean = sum / (x1 - x0);
    double squares = 0.0;
    for (int x = x0; x < x1; ++x)
    {
        const double d = frame.GetPixel32(x, y).g - mean;
        squares += d * d;
    }
    return std::sqrt(squares / (x1 - x0));
}

TEST(ScreenPanelWindowTest, PanelsShowTheBlurredOrGrabbedPictureBehindThemOrTheirPlainColour)
{
    REQUIRE_WINDOW(window);
    std::string error;
    auto renderer = GlRenderer::Create(*window, error);
    ASSERT_NE(renderer, nullptr) << error;

    enum class Look
    {
        Blurred,
        Sharp,
        Plain
    };
    struct Case
    {
        const char* what;
        // A factory rather than a feature, because the pipeline takes ownership and each case is
        // run twice. The lambdas return the base pointer type explicitly, as a captureless lambda
        // converts only to a function pointer with its own return type.
        std::unique_ptr<ScriptableRendererFeature> (*make)();
        const char* sampled;
        Look look;
    };
    const Case cases[] = {
        {"Gaussian blur",
         [] {
             return std::unique_ptr<ScriptableRendererFeature>(
                 new RenderFeatures::GaussianblurRenderFeature());
         },
         "_TransparentScreenBlurTexture", Look::Blurred},
        {"screen blur",
         []
         {
             auto blur = std::make_unique<RenderFeatures::Blur>();
             blur->settings.blurMaterial = std::make_shared<Material>("Hidden/ScreenBlur");
             blur->settings.blurPasses = 4;
             return std::unique_ptr<ScriptableRendererFeature>(std::move(blur));
         },
         "_TransparentScreenBlurTexture", Look::Blurred},
        {"grab", [] { return std::unique_ptr<ScriptableRendererFeature>(new RenderFeatures::GrapPass()); },
         "_GrapPassTexture", Look::Sharp},
        {"blur off",
         []
         {
             auto feature = std::make_unique<RenderFeatures::GaussianblurRenderFeature>();
             feature->SetActive(false);
             return std::unique_ptr<ScriptableRendererFeature>(std::move(feature));
         },
         "_TransparentScreenBlurTexture", Look::Plain},
        {"grab off",
         []
         {
             auto feature = std::make_unique<RenderFeatures::GrapPass>();
             feature->SetActive(false);
             return std::unique_ptr<ScriptableRendererFeature>(std::move(feature));
         },
         "_GrapPassTexture", Look::Plain},
    };
    for (const Case& c : cases)
        for (const PanelKind kind : {PanelKind::Canvas, PanelKind::World})
        {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(kind == PanelKind::Canvas ? "an overlay image" : "a world quad");
            // A new engine and scene for each run, while the renderer is shared by them all. The
            // switched-off cases come last, so a picture kept from an earlier run would show up in
            // them as a failure.
            Engine engine;
            BuildScene(c.sampled, kind);
            auto pipeline = std::make_unique<RenderPipeline>();
            pipeline->AddFeature(c.make());
            GraphicsSettings::Of(engine).SetRenderPipeline(std::move(pipeline));
            engine.Step(1.0f / 60.0f);
            // The world is drawn before its camera's passes run: the quad shows the picture they left last
            // frame.
            renderer->Render();
            renderer->Render();
            const std::shared_ptr<Texture2D> frame = renderer->CaptureFrame();
            ASSERT_NE(frame, nullptr);
            // The columns below are fixed for this width: the panel spans 440 to 840, and both
            // sampled ranges stay 40 pixels clear of its edges.
            ASSERT_EQ(frame->Width(), 1280);

            const double scene = Deviation(*frame, 360, 40, 400);
            const double panel = Deviation(*frame, 360, 480, 800);
            // Also guards the relative limits below: with no stripes drawn, they would compare
            // against almost nothing.
            EXPECT_GT(scene, 100.0) << "the stripes beside the panel stay sharp";
            const Color32 middle = frame->GetPixel32(640, 360);
            switch (c.look)
            {
            case Look::Blurred:
                EXPECT_LT(panel, scene / 4) << "scene " << scene << ", panel " << panel;
                EXPECT_GT(middle.g, 20) << "the panel shows the picture, not black";
                // A plain multiply by the 0.8 green tint would bring the stripes' average to about
                // 102, far from the untouched panel's 204.
                EXPECT_FALSE(Near(middle, kPanelColor, 20))
                    << "nor its plain colour: the stripes' average, tinted";
                break;
            case Look::Sharp:
                // Tinting alone lowers contrast: 127.5 times 0.8 is about 102, still above the
                // limit of roughly 89.
                EXPECT_GT(panel, scene * 0.7)
                    << "the grabbed stripes show through the panel unblurred (tinted): scene " << scene
                    << ", panel " << panel;
                break;
            case Look::Plain:
                // Exact comparison works here: the sum of 320 equal whole numbers divides back to
                // that number without rounding.
                EXPECT_EQ(panel, 0.0);
                EXPECT_TRUE(Near(middle, kPanelColor, 2)) << "the panel's own colour: " << int(middle.r)
                                                          << "," << int(middle.g) << "," << int(middle.b);
                break;
            }
        }
}

} // namespace
} // namespace Vantrel::Platform
