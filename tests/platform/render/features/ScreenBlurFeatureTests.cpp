/*
 * Runs the blur and grab features against a recording backend and checks the commands they issue:
 * the chain of draws, the temporary targets, the copies and the textures published as shader
 * globals. The first tests configure a feature in code, hand it to a frame helper that owns it,
 * render and read the recording back. The asset tests build the pipeline from JSON instead, to
 * check that bad settings are refused one feature at a time and that good ones reach the passes.
 * Expected sizes come from whole-number division of the camera's size.
 */
#include "FeatureFrame.h"

#include "platform/render/Material.h"
#include "platform/render/RenderFeatureRegistry.h"
#include "platform/render/RenderPipelineAsset.h"
#include "platform/render/Shader.h"
#include "platform/render/features/Blur.h"
#include "platform/render/features/GaussianblurRenderFeature.h"
#include "platform/render/features/GrapPass.h"
#include "platform/render/features/StandardRenderFeatures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::RenderFeatures
{
namespace
{

using Platform::FilterMode;
using Platform::RenderCommand;
using Platform::RenderCommandKind;
using Platform::RenderTargetIdentifier;
using Platform::Shader;

const RenderTargetIdentifier kCamera = RenderTargetIdentifier::CameraTarget();

// Gives the identifier a pass gets for a temporary target of this name, so recorded sources and
// targets can be compared by equality.
RenderTargetIdentifier Temp(const char* name)
{
    return RenderTargetIdentifier::Temporary(Shader::PropertyToID(name));
}

// The settings are filled in before the feature is handed to the pipeline, so they are in place
// when it is added. A downsample of 1 keeps the camera's size.
std::unique_ptr<Blur> MakeBlur(int passes, bool copyToFramebuffer, int downsample = 1)
{
    auto blur = std::make_unique<Blur>();
    blur->settings.blurMaterial = std::make_shared<Platform::Material>("Hidden/ScreenBlur");
    blur->settings.blurPasses = passes;
    blur->settings.copyToFramebuffer = copyToFramebuffer;
    blur->settings.downsample = downsample;
    return blur;
}

// At least two draws are expected even for one pass, otherwise one for each pass. The first offset
// is 1.5 and the last is the pass count less 0.5: one pass ends at 0.5, two at 1.5, five at 4.5.
// Those between climb by one from 1.5, so five passes give 1.5, 1.5, 2.5, 3.5, 4.5.
TEST(BlurFeatureTest, DrawsWithGrowingOffsetsAndPublishesOrWritesBack)
{
    struct Case
    {
        int passes;
        bool copyToFramebuffer;
        std::vector<float> offsets;
    };
    const Case cases[] = {
        {1, false, {1.5f, 0.5f}},      {1, true, {1.5f, 0.5f}},
        {2, false, {1.5f, 1.5f}},      {3, false, {1.5f, 1.5f, 2.5f}},
        {3, true, {1.5f, 1.5f, 2.5f}}, {5, false, {1.5f, 1.5f, 2.5f, 3.5f, 4.5f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("passes " + std::to_string(c.passes) + (c.copyToFramebuffer ? ", written back" : ""));
        // A new frame for each case starts with no globals, so a texture published by an earlier
        // case cannot upset the written-back check below.
        FeatureFrame frame;
        // The reference stays valid after the move, because the pipeline takes over the same
        // object and the frame outlives the reference.
        const Blur& blur = frame.Add(MakeBlur(c.passes, c.copyToFramebuffer));
        // Two frames: the second must repeat the first (the pass's swapped targets do not leak over).
        for (int i = 0; i < 2; ++i)
        {
            frame.Render(320, 180);
            const std::vector<RenderCommand> draws = frame.backend.Draws();
            // Fatal, since front(), back() and the indexing below rely on the draws being there.
            ASSERT_EQ(draws.size(), c.offsets.size());
            EXPECT_EQ(frame.backend.GlobalFloatAtDraws("_offset"), c.offsets);
            EXPECT_EQ(draws.front().Source, kCamera);
            EXPECT_EQ(draws.front().Target, Temp("tmpBlurRT1"));
            // Starts at 1 because the first draw reads the camera, checked above. The link is
            // tested between neighbours rather than by name, so it holds whichever work target the
            // last draw lands in.
            for (std::size_t d = 1; d < draws.size(); ++d)
            {
                EXPECT_EQ(draws[d].Source, draws[d - 1].Target) << "each draw reads the last one's result";
            }
            for (const RenderCommand& draw : draws)
            {
                EXPECT_EQ(draw.DrawMaterial, blur.settings.blurMaterial);
            }
            // The two ways of ending exclude each other: written back, the last draw goes to the
            // camera and nothing is published; otherwise the target of the last draw becomes the
            // global texture.
            const auto published = frame.backend.CommandsOf(RenderCommandKind::SetGlobalTexture);
            if (c.copyToFramebuffer)
            {
                EXPECT_EQ(draws.back().Target, kCamera);
                EXPECT_TRUE(published.empty());
                EXPECT_FALSE(frame.globals.HasTexture("_TransparentScreenBlurTexture"));
            }
            else
            {
                ASSERT_EQ(published.size(), 1u);
                EXPECT_EQ(published[0].Name, "_TransparentScreenBlurTexture");
                EXPECT_EQ(published[0].Target, draws.back().Target);
                EXPECT_EQ(frame.globals.GetTexture("_TransparentScreenBlurTexture"), draws.back().Target);
            }
            // The message is evaluated only when the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(frame.backend.Faults().empty()) << frame.backend.Faults().front();
        }
    }
}

// The camera size is chosen so that neither side divides evenly by 3: 1001 / 3 gives 333 and 563 /
// 3 gives 187, both rounded down.
TEST(BlurFeatureTest, WorkTargetsAreTheDownsampledCameraWithoutDepth)
{
    FeatureFrame frame;
    frame.Add(MakeBlur(2, false, 3));
    frame.Render(1001, 563);
    const auto made = frame.backend.CommandsOf(RenderCommandKind::GetTemporaryTarget);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].Target, Temp("tmpBlurRT1"));
    EXPECT_EQ(made[1].Target, Temp("tmpBlurRT2"));
    for (const RenderCommand& target : made)
    {
        EXPECT_EQ(target.Descriptor.Width, 333);
        EXPECT_EQ(target.Descriptor.Height, 187);
        EXPECT_EQ(target.Descriptor.DepthBufferBits, 0);
        EXPECT_EQ(target.Descriptor.MsaaSamples, 1);
        EXPECT_EQ(target.Descriptor.ColorFormat, Platform::TextureFormat::RGBA32);
        EXPECT_EQ(target.Filter, FilterMode::Bilinear);
    }
    // MakeBlur leaves the event alone, so this is the feature's default place in the frame.
    EXPECT_EQ(frame.pipeline.QueuedPasses().front()->Event(),
              Platform::RenderPassEvent::AfterRenderingTransparents);
}

// Each step is a pair of draws, pass 0 into the first buffer and pass 1 into the second. With one
// step the chain is camera to buffer 1, buffer 1 to buffer 2, then a plain copy from buffer 2 to
// the published target. With three steps there are six draws, and only the first reads the camera.
TEST(GaussianblurFeatureTest, BlursAtQuarterSizeByStepsThenCopiesIntoThePublishedTarget)
{
    struct Case
    {
        int blurStep;
        int width, height;
        int quarterWidth, quarterHeight;
    };
    // Quarter sizes round down: 563 / 4 is 140, and 7 x 9 becomes 1 x 2, a small size that still
    // leaves no side at zero.
    const Case cases[] = {
        {1, 1000, 563, 250, 140},
        {8, 1280, 720, 320, 180},
        {3, 7, 9, 1, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("steps " + std::to_string(c.blurStep) + " at " + std::to_string(c.width) + "x" +
                     std::to_string(c.height));
        FeatureFrame frame;
        auto feature = std::make_unique<GaussianblurRenderFeature>();
        feature->blurStep = c.blurStep;
        const GaussianblurRenderFeature& gaussian = frame.Add(std::move(feature));
        frame.Render(c.width, c.height);

        const RenderTargetIdentifier buffer1 = Temp("_TempBuffer_1");
        const RenderTargetIdentifier buffer2 = Temp("_TempBuffer_2");
        const RenderTargetIdentifier result = Temp("_TransparentScreenBlurTexture");
        const std::vector<RenderCommand> draws = frame.backend.Draws();
        ASSERT_EQ(draws.size(), static_cast<std::size_t>(2 * c.blurStep));
        for (std::size_t d = 0; d < draws.size(); ++d)
        {
            // Even draws use pass 0 and odd ones pass 1. The count is even, so the last draw
            // always ends in buffer 2, where the copy picks the picture up.
            EXPECT_EQ(draws[d].PassIndex, static_cast<int>(d % 2));
            EXPECT_EQ(draws[d].Source, d == 0 ? kCamera : (d % 2 == 0 ? buffer2 : buffer1));
            EXPECT_EQ(draws[d].Target, d % 2 == 0 ? buffer1 : buffer2);
            EXPECT_EQ(draws[d].DrawMaterial, gaussian.Material());
        }
        // Copies are gathered from the full command list, since the draws counted above do not
        // include them.
        std::vector<RenderCommand> copies;
        for (const RenderCommand& command : frame.backend.Commands())
        {
            if (command.IsCopy())
            {
                copies.push_back(command);
            }
        }
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies[0].Source, buffer2);
        EXPECT_EQ(copies[0].Target, result);

        const auto made = frame.backend.CommandsOf(RenderCommandKind::GetTemporaryTarget);
        // Targets are recorded in the order they are requested: the full-size result first, then
        // the two quarter-size buffers that the loop below checks from index 1.
        ASSERT_EQ(made.size(), 3u);
        EXPECT_EQ(made[0].Target, result);
        EXPECT_EQ(made[0].Descriptor.Width, c.width) << "the result has the camera's own size";
        EXPECT_EQ(made[0].Descriptor.DepthBufferBits, 0);
        for (int i = 1; i < 3; ++i)
        {
            EXPECT_EQ(made[i].Descriptor.Width, c.quarterWidth);
            EXPECT_EQ(made[i].Descriptor.Height, c.quarterHeight);
            EXPECT_EQ(made[i].Filter, FilterMode::Bilinear);
        }
        // Only the result is cleared, to opaque black.
        const auto cleared = frame.backend.CommandsOf(RenderCommandKind::ClearTarget);
        ASSERT_EQ(cleared.size(), 1u);
        EXPECT_EQ(cleared[0].Target, result);
        EXPECT_EQ(cleared[0].ClearColor, Platform::Color(0.0f, 0.0f, 0.0f, 1.0f));
        EXPECT_EQ(frame.globals.GetTexture("_TransparentScreenBlurTexture"), result);
        // One release for each of the three targets requested above.
        EXPECT_EQ(frame.backend.CommandsOf(RenderCommandKind::ReleaseTemporaryTarget).size(), 3u);
        EXPECT_TRUE(frame.backend.EndedWithCamera().empty()) << "every target is released at frame cleanup";
        EXPECT_TRUE(frame.backend.Faults().empty()) << frame.backend.Faults().front();
    }
}

// Covers both owners of a material: one the feature makes itself, which must be gone after
// disposal, and one set from outside, which must be used as it is.
TEST(GaussianblurFeatureTest, MakesItsMaterialFromTheShaderAndDestroysItAtDispose)
{
    // A weak pointer watches the material without keeping it alive; a shared one here would stop
    // it from ever expiring.
    std::weak_ptr<Platform::Material> made;
    {
        FeatureFrame frame;
        GaussianblurRenderFeature& gaussian = frame.Add(std::make_unique<GaussianblurRenderFeature>());
        // The material is there as soon as the feature has been added, before a frame is rendered.
        ASSERT_NE(gaussian.Material(), nullptr);
        EXPECT_EQ(gaussian.Material()->ShaderName(), "Hidden/CustomRenderFeature/Gaussianblur");
        made = gaussian.Material();
        // Rendering first lets the pass take hold of the material, so the check for expiry also
        // covers what the pass keeps.
        frame.Render(64, 64);
        frame.backend.Clear(); // the recorded draws hold the material too
        frame.pipeline.Dispose();
        EXPECT_EQ(gaussian.Material(), nullptr);
        EXPECT_TRUE(made.expired()) << "nothing keeps the disposed material alive, its pass included";
    }

    FeatureFrame frame;
    auto feature = std::make_unique<GaussianblurRenderFeature>();
    const auto own = std::make_shared<Platform::Material>("Blurry");
    // Set before the feature is added, so adding it must not put a newly made material in its
    // place.
    feature->SetMaterial(own);
    const GaussianblurRenderFeature& gaussian = frame.Add(std::move(feature));
    EXPECT_EQ(gaussian.Material(), own) << "a material set is kept";
    frame.Render(64, 64);
    EXPECT_EQ(frame.backend.Draws().front().DrawMaterial, own);
}

// The grab is a single plain blit with no material draw. At downsample 4 the 640 x 361 camera
// gives 160 x 90, the odd height rounding down; at 1 the size is unchanged.
TEST(GrapPassFeatureTest, CopiesTheCameraPictureAndPublishesIt)
{
    struct Case
    {
        int downsample;
        Platform::TextureFormat format;
        int width, height;
    };
    const Case cases[] = {{1, Platform::TextureFormat::RGBA32, 640, 361},
                          {4, Platform::TextureFormat::RGB24, 160, 90}};
    for (const Case& c : cases)
    {
        FeatureFrame frame;
        auto grab = std::make_unique<GrapPass>();
        grab->settings.downsample = c.downsample;
        grab->settings.rtFormat = c.format;
        frame.Add(std::move(grab));
        frame.Render(640, 361);

        const RenderTargetIdentifier copy = Temp("tmpBlurRT1");
        const auto made = frame.backend.CommandsOf(RenderCommandKind::GetTemporaryTarget);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].Target, copy);
        EXPECT_EQ(made[0].Descriptor.Width, c.width);
        EXPECT_EQ(made[0].Descriptor.Height, c.height);
        EXPECT_EQ(made[0].Descriptor.ColorFormat, c.format);
        EXPECT_EQ(made[0].Descriptor.DepthBufferBits, 0);
        EXPECT_TRUE(frame.backend.Draws().empty());
        const auto blits = frame.backend.CommandsOf(RenderCommandKind::Blit);
        ASSERT_EQ(blits.size(), 1u);
        EXPECT_TRUE(blits[0].IsCopy());
        EXPECT_EQ(blits[0].Source, kCamera);
        EXPECT_EQ(blits[0].Target, copy);
        EXPECT_EQ(frame.globals.GetTexture("_GrapPassTexture"), copy);
        // The temporary target is back in the pool once the camera has been rendered, although the
        // global still names it.
        EXPECT_EQ(frame.pipeline.Pool().Outstanding(), 0u);
        EXPECT_TRUE(frame.backend.Faults().empty()) << frame.backend.Faults().front();
    }
}

// Besides a downsample below one, the cases cover a string for a number, a fraction for a whole
// number and unknown names for an event and a format.
TEST(ScreenBlurAssetTest, DownsampleBelowOneIsRefusedNamingTheFeatureAndItStaysOff)
{
    struct Case
    {
        const char* className;
        const char* settings;
        const char* field;
    };
    const Case cases[] = {
        {"Blur", R"({"downsample": 0})", "downsample"},
        {"Blur", R"({"downsample": -2})", "downsample"},
        {"GrapPass", R"({"downsample": 0})", "downsample"},
        {"Blur", R"({"blurPasses": "three"})", "blurPasses"},
        {"Blur", R"({"renderPassEvent": "Sometime"})", "renderPassEvent"},
        {"GaussianblurRenderFeature", R"({"blurStep": 2.5})", "blurStep"},
        {"GrapPass", R"({"rtFormat": "RGBA64"})", "rtFormat"},
    };
    Platform::RenderFeatureRegistry registry;
    RegisterStandardRenderFeatures(registry);
    for (const Case& c : cases)
    {
        // Each asset lists the broken feature first and a good one after it, so the test shows
        // that a refusal neither stops the reading nor drops what follows.
        const std::string text = std::string(R"({"features": [{"class": ")") + c.className +
                                 R"(", "name": "Broken", "settings": )" + c.settings +
                                 R"(}, {"class": "GrapPass", "name": "Kept"}]})";
        SCOPED_TRACE(text);
        std::vector<std::string> errors;
        const auto pipeline = Platform::RenderPipelineAsset::Parse(text).CreatePipeline(registry, errors);
        // Exactly one error: the good feature adds none, and errors[0] is then there to read.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("'Broken'"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(std::string("\"") + c.field + "\""), std::string::npos) << errors[0];
        ASSERT_EQ(pipeline->Features().size(), 1u);
        EXPECT_EQ(pipeline->Features()[0]->Name(), "Kept");
    }
}

TEST(ScreenBlurAssetTest, SettingsFromTheAssetReachThePasses)
{
    Platform::RenderFeatureRegistry registry;
    RegisterStandardRenderFeatures(registry);
    std::vector<std::string> errors;
    const auto asset = Platform::RenderPipelineAsset::Parse(R"({"features": [
        {"class": "GaussianblurRenderFeature", "settings": {"blurStep": 2, "global_texture_name": "_Soft",
                                                            "passEvent": "AfterRenderingTransparents"}},
        {"class": "Blur", "settings": {"blurPasses": 3, "downsample": 2, "targetName": "_Blurred",
                                       "renderPassEvent": "BeforeRenderingPostProcessing",
                                       "blurMaterial": {"shader": "Hidden/ScreenBlur"}}},
        {"class": "GrapPass", "active": false}]})");
    const auto pipeline = asset.CreatePipeline(registry, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    // The inactive grab still counts as a feature; it is left out later, when passes are queued.
    ASSERT_EQ(pipeline->Features().size(), 3u);

    Platform::RecordingRenderBackend backend;
    Platform::ShaderGlobals globals;
    // The context draws on the pool of the pipeline built from the asset, which is why the frame
    // helper with its own pipeline is not used here.
    Platform::ScriptableRenderContext context(backend, globals, pipeline->Pool());
    pipeline->RenderCamera(context, Platform::RenderingData::ForSize(400, 200));
    ASSERT_EQ(pipeline->QueuedPasses().size(), 2u) << "the grab is off";
    EXPECT_EQ(pipeline->QueuedPasses()[0]->Event(), Platform::RenderPassEvent::AfterRenderingTransparents);
    const std::vector<RenderCommand> draws = backend.Draws();
    // Two blur steps make 2 x 2 = 4 draws and three blur passes make 3, so index 4 is the first
    // draw of the second feature.
    ASSERT_EQ(draws.size(), 4u + 3u);
    EXPECT_EQ(draws[4].DrawMaterial->ShaderName(), "Hidden/ScreenBlur");
    EXPECT_TRUE(globals.HasTexture("_Soft"));
    EXPECT_TRUE(globals.HasTexture("_Blurred"));
    EXPECT_FALSE(globals.HasTexture("_GrapPassTexture"));
    const auto made = backend.CommandsOf(RenderCommandKind::GetTemporaryTarget);
    // The last target requested belongs to the blur, whose pass runs last: 400 / 2 = 200. The
    // first feature's targets would be 400 or 100 wide, so the width tells them apart.
    EXPECT_EQ(made.back().Descriptor.Width, 200) << "the blur's work targets at half size";
    EXPECT_TRUE(backend.Faults().empty()) << backend.Faults().front();
}

} // namespace
} // namespace Vantrel::RenderFeatures
