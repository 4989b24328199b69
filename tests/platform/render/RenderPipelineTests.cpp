/*
 * Runs the render pipeline against a backend that records commands instead of drawing. Features
 * queue their passes when a camera begins, the pipeline runs those due up to a given point, and
 * the end of the camera runs the rest and cleans up. A pass fills command lists borrowed from the
 * pool, and the context plays them to the backend and the global shader values. The test pass and
 * feature write each call to one shared log, so the tests can compare exact order. The last tests
 * cover the recorder's own fault notes and building a pipeline from a JSON document.
 */
#include "platform/render/CommandBuffer.h"
#include "platform/render/CommandBufferPool.h"
#include "platform/render/Material.h"
#include "platform/render/RecordingRenderBackend.h"
#include "platform/render/RenderFeatureRegistry.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderPipelineAsset.h"
#include "platform/render/RenderingData.h"
#include "platform/render/ScriptableRenderContext.h"
#include "platform/render/ScriptableRenderPass.h"
#include "platform/render/ScriptableRenderer.h"
#include "platform/render/ScriptableRendererFeature.h"
#include "platform/render/Shader.h"
#include "platform/render/ShaderGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

// A pass that writes what the pipeline asks of it into a shared log, and optionally works in a temporary
// target of its own that it clears and releases at frame cleanup.
class LoggingPass final : public ScriptableRenderPass
{
public:
    // The log is kept by reference and must outlive the pass. The tag labels the log lines and
    // also names the temporary target.
    LoggingPass(std::string tag, std::vector<std::string>& log, RenderPassEvent event, bool ownTarget)
        : _tag(std::move(tag)), _log(log), _ownTarget(ownTarget)
    {
        SetRenderPassEvent(event);
    }

    void Configure(CommandBuffer& cmd, const RenderTextureDescriptor& camera) override
    {
        _log.push_back(_tag + ".configure");
        if (_ownTarget)
        {
            // Works at half the camera's size, so 640 by 360 becomes 320 by 180.
            RenderTextureDescriptor half = camera;
            half.Width /= 2;
            half.Height /= 2;
            cmd.GetTemporaryRT(Id(), half, FilterMode::Bilinear);
            // Makes the temporary target the one Execute draws into. Both this and the clear are
            // only settings; the pass itself records no clear command.
            ConfigureTarget(RenderTargetIdentifier::Temporary(Id()));
            ConfigureClear(true, Color(0.0f, 0.0f, 0.0f, 1.0f));
        }
    }
    void Execute(ScriptableRenderContext& context, const RenderingData&) override
    {
        _log.push_back(_tag + ".execute");
        // The list is borrowed for this call only. It has to be executed before it is released,
        // because the pool empties it for the next user.
        std::unique_ptr<CommandBuffer> cmd = context.Pool().Get(_tag);
        // The value is the log's length at this point; the tests look only at the kind of command.
        cmd->SetGlobalFloat("_step", static_cast<float>(_log.size()));
        cmd->Blit(RenderTargetIdentifier::CameraTarget(), ColorAttachment());
        context.ExecuteCommandBuffer(*cmd);
        context.Pool().Release(std::move(cmd));
    }
    void FrameCleanup(CommandBuffer& cmd) override
    {
        _log.push_back(_tag + ".cleanup");
        if (_ownTarget)
        {
            // Released under the same condition as it was obtained, so a pass without its own
            // target never releases one it did not make.
            cmd.ReleaseTemporaryRT(Id());
        }
    }

private:
    // The same tag gives the same number every time, so Configure, Execute and FrameCleanup agree
    // on the target without storing its id, and a test can work it out from the tag.
    int Id() const { return Shader::PropertyToID(_tag); }

    std::string _tag;
    std::vector<std::string>& _log;
    bool _ownTarget;
};

// Owns one LoggingPass, made in Create and queued again for each camera. Create must therefore
// have run before AddRenderPasses, which uses the pass without checking for null.
class LoggingFeature final : public ScriptableRendererFeature
{
public:
    LoggingFeature(std::string tag, std::vector<std::string>& log, RenderPassEvent event,
                   bool ownTarget = false)
        : _tag(std::move(tag)), _log(log), _event(event), _ownTarget(ownTarget)
    {
        // Lets a test look the feature up by its tag.
        SetName(_tag);
    }

    void Create() override
    {
        _log.push_back(_tag + ".create");
        _pass = std::make_unique<LoggingPass>(_tag, _log, _event, _ownTarget);
    }
    void AddRenderPasses(ScriptableRenderer& renderer, const RenderingData& data) override
    {
        // Logging the width shows that the camera's data reached the feature.
        _log.push_back(_tag + ".add " + std::to_string(data.ScaledPixelWidth()));
        // Queued by reference; the feature keeps ownership and must stay alive until the pass has
        // been cleaned up.
        renderer.EnqueuePass(*_pass);
    }
    void Dispose(bool disposing) override
    {
        // The two texts differ so that a call with the wrong flag fails the comparison.
        _log.push_back(_tag + (disposing ? ".dispose" : ".dispose(false)"));
    }

private:
    std::string _tag;
    std::vector<std::string>& _log;
    RenderPassEvent _event;
    bool _ownTarget;
    std::unique_ptr<LoggingPass> _pass;
};

// Everything one test needs to render a frame. The log comes first so that it is destroyed last,
// after the pipeline whose features and passes refer to it.
struct PipelineFrame
{
    std::vector<std::string> log;
    RecordingRenderBackend backend;
    ShaderGlobals globals;
    RenderPipeline pipeline;
    // Built from the three members above, so it has to be declared after them.
    ScriptableRenderContext context{backend, globals, pipeline.Pool()};

    // Adding a feature also runs its Create, which is why tests clear the log before they look at
    // a frame.
    void Add(const std::string& tag, RenderPassEvent event, bool ownTarget = false)
    {
        pipeline.AddFeature(std::make_unique<LoggingFeature>(tag, log, event, ownTarget));
    }
};

TEST(RenderPipelineTest, RunsQueuedPassesByEventUpToEachPointThenCleansEveryPassUp)
{
    PipelineFrame frame;
    frame.Add("late", RenderPassEvent::BeforeRenderingPostProcessing);
    frame.Add("first", RenderPassEvent::AfterRenderingTransparents);
    frame.Add("second", RenderPassEvent::AfterRenderingTransparents);
    frame.log.clear();

    frame.pipeline.BeginCamera(frame.context, RenderingData::ForSize(640, 360));
    // Features are asked in the order they were added, whatever the event of their passes.
    EXPECT_EQ(frame.log, (std::vector<std::string>{"late.add 640", "first.add 640", "second.add 640"}));
    frame.log.clear();
    frame.pipeline.RunPassesUpTo(frame.context, RenderPassEvent::AfterRenderingOpaques);
    EXPECT_TRUE(frame.log.empty()) << "no pass is due before the transparents";
    frame.pipeline.RunPassesUpTo(frame.context, RenderPassEvent::AfterRenderingTransparents);
    // Though "late" was queued first, it waits for its later event. The other two share an event
    // and keep their order, so the passes must be sorted stably.
    EXPECT_EQ(frame.log, (std::vector<std::string>{"first.configure", "first.execute", "second.configure",
                                                   "second.execute"}))
        << "one event's passes run in the order they were queued";
    frame.log.clear();
    frame.pipeline.RunPassesUpTo(frame.context, RenderPassEvent::AfterRenderingTransparents);
    EXPECT_TRUE(frame.log.empty()) << "a pass runs once a frame";
    // Runs the pass still waiting before it cleans up. Cleanup follows the order in which passes
    // ran, so "late" comes last although it was queued first.
    frame.pipeline.EndCamera(frame.context);
    EXPECT_EQ(frame.log, (std::vector<std::string>{"late.configure", "late.execute", "first.cleanup",
                                                   "second.cleanup", "late.cleanup"}));
    EXPECT_EQ(frame.backend.Cameras().size(), 1u);
    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(frame.backend.Faults().empty()) << frame.backend.Faults().front();
}

TEST(RenderPipelineTest, InactiveFeaturesQueueNothingAndDisposeRunsOnce)
{
    PipelineFrame frame;
    frame.Add("on", RenderPassEvent::AfterRenderingTransparents);
    frame.Add("off", RenderPassEvent::AfterRenderingTransparents);
    frame.pipeline.FindFeature("off")->SetActive(false);
    frame.log.clear();

    frame.pipeline.RenderCamera(frame.context, RenderingData::ForSize(100, 50));
    // The queue can still be read after the camera has ended.
    ASSERT_EQ(frame.pipeline.QueuedPasses().size(), 1u);
    EXPECT_EQ(frame.log.front(), "on.add 100");

    frame.log.clear();
    frame.pipeline.Dispose();
    // The second call must log nothing. The log below also shows that an inactive feature is
    // disposed of like the others.
    frame.pipeline.Dispose();
    EXPECT_EQ(frame.log, (std::vector<std::string>{"on.dispose", "off.dispose"}));
    frame.log.clear();
    frame.pipeline.RenderCamera(frame.context, RenderingData::ForSize(100, 50));
    EXPECT_TRUE(frame.log.empty()) << "a disposed pipeline runs no feature";
}

TEST(RenderPipelineTest, ConfiguredTargetIsClearedBeforeThePassAndReleasedAtCleanup)
{
    PipelineFrame frame;
    frame.Add("work", RenderPassEvent::AfterRenderingTransparents, true);
    // The same identifier the pass builds from its tag.
    const auto work = RenderTargetIdentifier::Temporary(Shader::PropertyToID("work"));

    frame.pipeline.RenderCamera(frame.context, RenderingData::ForSize(640, 360));
    const std::vector<RenderCommand>& commands = frame.backend.Commands();
    // One pass gives five commands: get the target, clear it, set the float, draw, and release.
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].Kind, RenderCommandKind::GetTemporaryTarget);
    EXPECT_EQ(commands[0].Descriptor.Width, 320);
    // Issued by the pipeline from the pass's clear settings. It must follow the creation of the
    // target and come before the pass's own commands.
    EXPECT_EQ(commands[1].Kind, RenderCommandKind::ClearTarget);
    EXPECT_EQ(commands[1].Target, work);
    EXPECT_EQ(commands[1].ClearColor, Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(commands[2].Kind, RenderCommandKind::SetGlobalFloat);
    EXPECT_EQ(commands[3].Target, work) << "the pass draws into the target it configured";
    EXPECT_EQ(commands[4].Kind, RenderCommandKind::ReleaseTemporaryTarget);
    // Empty because the pass released its target itself, leaving none for the end of the camera to
    // drop.
    EXPECT_TRUE(frame.backend.EndedWithCamera().empty());
    EXPECT_TRUE(frame.backend.Faults().empty()) << frame.backend.Faults().front();
}

TEST(RenderPipelineTest, CommandListsComeBackToThePoolEveryFrame)
{
    PipelineFrame frame;
    frame.Add("a", RenderPassEvent::AfterRenderingTransparents, true);
    frame.Add("b", RenderPassEvent::BeforeRenderingPostProcessing);
    frame.pipeline.RenderCamera(frame.context, RenderingData::ForSize(64, 64));
    // The first frame fills the pool with as many lists as are ever out at once; later frames of
    // the same shape must manage with those.
    const std::size_t made = frame.pipeline.Pool().Created();
    EXPECT_EQ(frame.pipeline.Pool().Outstanding(), 0u);
    for (int i = 0; i < 3; ++i)
    {
        frame.pipeline.RenderCamera(frame.context, RenderingData::ForSize(64, 64));
        EXPECT_EQ(frame.pipeline.Pool().Outstanding(), 0u);
    }
    EXPECT_EQ(frame.pipeline.Pool().Created(), made) << "a steady frame makes no new command lists";

    // Takes a list that earlier frames filled, so both the old commands and the old name have to
    // be gone.
    std::unique_ptr<CommandBuffer> reused = frame.pipeline.Pool().Get("again");
    EXPECT_EQ(reused->Name(), "again");
    EXPECT_TRUE(reused->Commands().empty()) << "a list comes back from the pool emptied";
    frame.pipeline.Pool().Release(std::move(reused));
}

TEST(RenderPipelineTest, ContextWritesGlobalValuesAndTexturesForMaterialsToRead)
{
    RecordingRenderBackend backend;
    ShaderGlobals globals;
    CommandBufferPool pool;
    ScriptableRenderContext context(backend, globals, pool);
    CommandBuffer cmd("publish");
    const auto id = Shader::PropertyToID("copy");
    // Creates the target ahead of publishing it, since commands play in the order recorded and
    // publishing an unmade target counts as a fault.
    cmd.GetTemporaryRT(id, RenderTextureDescriptor{8, 8}, FilterMode::Bilinear);
    cmd.SetGlobalFloat("_offset", 2.5f);
    cmd.SetGlobalTexture("_Published", RenderTargetIdentifier::Temporary(id));

    // Recording alone changes no global value. Until the list is executed, looking the texture up
    // gives an identifier of kind None.
    EXPECT_FALSE(globals.HasTexture("_Published"));
    EXPECT_EQ(globals.GetTexture("_Published").TargetKind(), RenderTargetIdentifier::Kind::None);
    backend.BeginCamera(RenderTextureDescriptor{8, 8});
    context.ExecuteCommandBuffer(cmd);
    backend.EndCamera();
    // Read after the camera has ended: global values stay, even though the target behind the
    // texture is gone by then.
    EXPECT_EQ(globals.GetFloat("_offset"), 2.5f);
    EXPECT_EQ(globals.GetTexture("_Published"), RenderTargetIdentifier::Temporary(id));
    EXPECT_NE(globals.FindTexture(Shader::PropertyToID("_Published")), nullptr);
    EXPECT_EQ(backend.EndedWithCamera(), std::vector<int>{id}) << "an unreleased target ends with its camera";
}

// Plays one short command list per case on a new backend and checks whether it noted a fault.
TEST(RecordingRenderBackendTest, NotesTargetsUsedWhileNotMade)
{
    const int made = Shader::PropertyToID("made");
    const int never = Shader::PropertyToID("never");
    struct Case
    {
        const char* what;
        // A plain function pointer, which a lambda can become only if it captures nothing, so the
        // two ids are passed in.
        void (*record)(CommandBuffer&, int made, int never);
        bool fault;
    };
    const Case cases[] = {
        {"draw between made targets",
         [](CommandBuffer& cmd, int m, int)
         { cmd.Blit(RenderTargetIdentifier::CameraTarget(), RenderTargetIdentifier::Temporary(m)); },
         false},
        {"draw from a target never made",
         [](CommandBuffer& cmd, int, int n)
         { cmd.Blit(RenderTargetIdentifier::Temporary(n), RenderTargetIdentifier::CameraTarget()); },
         true},
        {"draw into no target",
         [](CommandBuffer& cmd, int m, int)
         { cmd.Blit(RenderTargetIdentifier::Temporary(m), RenderTargetIdentifier()); },
         true},
        {"publish a target never made",
         [](CommandBuffer& cmd, int, int n)
         { cmd.SetGlobalTexture("_T", RenderTargetIdentifier::Temporary(n)); },
         true},
        {"release a target never made", [](CommandBuffer& cmd, int, int n) { cmd.ReleaseTemporaryRT(n); },
         true},
        {"use a target after its release",
         [](CommandBuffer& cmd, int m, int)
         {
             // The target exists up to this command, so it is the clear after it that is at fault.
             cmd.ReleaseTemporaryRT(m);
             cmd.ClearRenderTarget(RenderTargetIdentifier::Temporary(m), Color(0.0f, 0.0f, 0.0f, 1.0f));
         },
         true},
    };
    for (const Case& c : cases)
    {
        // New for each case, so that faults noted in one do not carry over to the next.
        RecordingRenderBackend backend;
        ShaderGlobals globals;
        CommandBufferPool pool;
        ScriptableRenderContext context(backend, globals, pool);
        CommandBuffer cmd;
        // Every case starts with this target made. The first case never releases it and still
        // expects no fault, so leaving a target to the end of the camera is allowed.
        cmd.GetTemporaryRT(made, RenderTextureDescriptor{4, 4}, FilterMode::Point);
        c.record(cmd, made, never);
        backend.BeginCamera(RenderTextureDescriptor{4, 4});
        context.ExecuteCommandBuffer(cmd);
        backend.EndCamera();
        EXPECT_EQ(!backend.Faults().empty(), c.fault) << c.what;
    }
}

TEST(RenderPipelineAssetTest, RefusesMalformedDocuments)
{
    // Among the shapes refused are a root that is not an object, a feature list that is not an
    // array, and entries whose active flag, settings or name have the wrong type.
    const char* cases[] = {
        "",
        "[]",
        R"({"features": {}})",
        R"({"features": [3]})",
        R"({"features": [{"name": "no class"}]})",
        R"({"features": [{"class": ""}]})",
        R"({"features": [{"class": "Blur", "active": "yes"}]})",
        R"({"features": [{"class": "Blur", "settings": []}]})",
        R"({"features": [{"class": "Blur", "name": 7}]})",
    };
    for (const char* text : cases)
    {
        EXPECT_THROW(RenderPipelineAsset::Parse(text), std::invalid_argument) << text;
    }
}

TEST(RenderPipelineAssetTest, LeavesOutUnknownClassesAndKeepsTheRestInOrder)
{
    // Declared before the pipeline so that it outlives the features writing to it.
    std::vector<std::string> log;
    RenderFeatureRegistry registry;
    // The factory gives every feature the tag "x", so the names checked below can only come from
    // the document.
    registry.Register(
        "Logging", [&log]
        { return std::make_unique<LoggingFeature>("x", log, RenderPassEvent::AfterRenderingTransparents); });
    const RenderPipelineAsset asset = RenderPipelineAsset::Parse(R"({"features": [
        {"class": "Logging", "name": "one"},
        {"class": "Missing", "name": "lost"},
        {"class": "Logging", "name": "two", "active": false}]})");
    std::vector<std::string> errors;
    // An unknown class does not throw: the feature is skipped and an error naming both it and its
    // class is added to the list.
    const std::unique_ptr<RenderPipeline> pipeline = asset.CreatePipeline(registry, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'lost'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Missing"), std::string::npos) << errors[0];
    ASSERT_EQ(pipeline->Features().size(), 2u);
    EXPECT_EQ(pipeline->Features()[0]->Name(), "one");
    EXPECT_TRUE(pipeline->Features()[0]->IsActive());
    // Being inactive does not remove a feature; it keeps its place and is created like the other,
    // which is why the log counts two.
    EXPECT_EQ(pipeline->Features()[1]->Name(), "two");
    EXPECT_FALSE(pipeline->Features()[1]->IsActive());
    EXPECT_EQ(std::count(log.begin(), log.end(), "x.create"), 2) << "each feature kept is created";
}

} // namespace
} // namespace Vantrel::Platform
