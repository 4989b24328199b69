/*
 * Paints sharp black and white stripes into the window's framebuffer, runs one render feature over
 * them and measures the texture it publishes. The spread of the red channel along one row tells
 * the two kinds of feature apart: a blur flattens the stripes, a grab has to keep them. PassFrame
 * holds the backend, globals and pipeline for one run, and its backend has to be set before
 * Published is called.
 */
#include "platform/engine/math/Color32.h"
#include "platform/render/Material.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderingData.h"
#include "platform/render/ScriptableRenderContext.h"
#include "platform/render/Shader.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/features/Blur.h"
#include "platform/render/features/GaussianblurRenderFeature.h"
#include "platform/render/features/GrapPass.h"
#include "platform/render/gl/GlRenderBackend.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// A white and black pair is 16 pixels, so 80 pairs fill the width exactly. Half the row is 255 and
// half is 0, which gives a mean and a deviation of 127.5.
constexpr int kStripe = 8;

// Sharp vertical stripes, kStripe pixels of white then of black, over the whole frame.
void DrawStripes(const GlFunctions& gl)
{
    // Framebuffer 0 is the window's own. Clears obey the scissor rectangle, so the stripes need
    // neither a shader nor a mesh.
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.Viewport(0, 0, kWidth, kHeight);
    gl.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl.Clear(GL_COLOR_BUFFER_BIT);
    gl.Enable(GL_SCISSOR_TEST);
    gl.ClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    for (int x = 0; x < kWidth; x += 2 * kStripe)
    {
        gl.Scissor(x, 0, kStripe, kHeight);
        gl.Clear(GL_COLOR_BUFFER_BIT);
    }
    // Left on, the last stripe's rectangle would also clip the draws of the passes that follow.
    gl.Disable(GL_SCISSOR_TEST);
}

// How far the red channel strays from its mean along the middle row, in 0..255 steps.
double RowDeviation(const std::vector<Color32>& pixels, int width, int height)
{
    // Index of the middle row's first pixel: 360 * 1280 = 460800 for the full frame. The width
    // must be above 0, as the sums are divided by it.
    const std::size_t row = static_cast<std::size_t>(height / 2) * static_cast<std::size_t>(width);
    double sum = 0.0;
    for (int x = 0; x < width; ++x)
    {
        sum += pixels[row + static_cast<std::size_t>(x)].r;
    }
    const double mean = sum / width;
    double squares = 0.0;
    for (int x = 0; x < width; ++x)
    {
        const double d = pixels[row + static_cast<std::size_t>(x)].r - mean;
        squares += d * d;
    }
    return std::sqrt(squares / width);
}

struct PassFrame
{
    std::unique_ptr<GlRenderBackend> backend;
    ShaderGlobals globals;
    RenderPipeline pipeline;

    // Runs the passes over the striped frame and gives the published texture's pixels (read before the
    // camera's cleanup).
    std::vector<Color32> Published(const Window& window, const char* name, int& width, int& height)
    {
        // The stripes come first because they stand in for the scene that the passes read.
        DrawStripes(window.Gl());
        backend->SetCameraRect(0, 0, kWidth, kHeight);
        ScriptableRenderContext context(*backend, globals, pipeline.Pool());
        pipeline.BeginCamera(context, RenderingData::ForSize(kWidth, kHeight));
        pipeline.RunPassesUpTo(context, RenderPassEvent::AfterRendering);
        // The name is looked up in the globals, where the feature has put its result while its
        // passes ran.
        std::vector<Color32> pixels = backend->ReadPixels(globals.GetTexture(name), width, height);
        pipeline.EndCamera(context);
        return pixels;
    }
};

TEST(RenderPassWindowTest, BlursAreSofterThanTheSceneAndTheGrabIsItsExactCopy)
{
    REQUIRE_WINDOW(window);
    std::string error;
    struct Case
    {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything; each call
        // makes a new feature for its own pipeline.
        std::unique_ptr<ScriptableRendererFeature> (*make)();
        const char* texture;
        bool blurred;
    };
    const Case cases[] = {
        {"Gaussian blur",
         [] {
             return std::unique_ptr<ScriptableRendererFeature>(
                 new RenderFeatures::GaussianblurRenderFeature());
         },
         "_TransparentScreenBlurTexture", true},
        {"screen blur",
         []
         {
             auto blur = std::make_unique<RenderFeatures::Blur>();
             blur->settings.blurMaterial = std::make_shared<Material>("Hidden/ScreenBlur");
             blur->settings.blurPasses = 4;
             return std::unique_ptr<ScriptableRendererFeature>(std::move(blur));
         },
         "_TransparentScreenBlurTexture", true},
        {"grab", [] { return std::unique_ptr<ScriptableRendererFeature>(new RenderFeatures::GrapPass()); },
         "_GrapPassTexture", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        PassFrame frame;
        frame.backend = GlRenderBackend::Create(window->Gl(), error);
        ASSERT_NE(frame.backend, nullptr) << error;
        frame.pipeline.AddFeature(c.make());
        int width = 0;
        int height = 0;
        const std::vector<Color32> pixels = frame.Published(*window, c.texture, width, height);
        // Both start at 0, so a read that gives nothing stops here before the row is indexed.
        ASSERT_EQ(width, kWidth);
        ASSERT_EQ(height, kHeight);
        const double deviation = RowDeviation(pixels, width, height);
        // A blur has to bring the deviation below 127.5 / 4, about 31.9. The grab must stay above
        // 127.0, and its pixels 0 and 8 must be pure white and pure black, which also shows that
        // the stripes have not shifted.
        if (c.blurred)
        {
            EXPECT_LT(deviation, 127.5 / 4) << "the stripes (deviation 127.5) are blurred far flatter";
        }
        else
        {
            EXPECT_GT(deviation, 127.0);
            const std::size_t row = static_cast<std::size_t>(height / 2) * static_cast<std::size_t>(width);
            EXPECT_EQ(pixels[row].r, 255);
            EXPECT_EQ(pixels[row + kStripe].r, 0);
        }
        // Errors stay flagged until read, so a failure here belongs to this case or to the setup
        // before it.
        EXPECT_EQ(window->Gl().GetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

} // namespace
} // namespace Vantrel::Platform
