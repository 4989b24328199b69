#pragma once

#include "backend/orchestrator/OrchestratorServiceClient.h"
#include "definition/orchestrator.pb.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/CommandLineUtils.h"
#include "match/core/backend/IDedicatedServerConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "tests/backend/grpc/ChannelFixture.h"
#include "tests/support/backend/FrameLoop.h"
#include "tests/support/backend/LogCapture.h"
#include "tests/support/backend/ScriptedServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Engine::Testing
{

// The dedicated server's configuration as its command line would give it: the server and host id and the
// orchestrator's endpoint.
class OrchestratorConfigDouble final : public IDedicatedServerConfig
{
public:
    std::string SessionName() const override { return {}; }
    Engine::Stage Stage() const override { return Engine::Stage::Prod; }
    std::string Region() const override { return {}; }
    std::string MapCreatorId() const override { return {}; }
    std::string MapName() const override { return {}; }
    std::string ServerType() const override { return {}; }
    bool BotsEnabled() const override { return false; }
    bool DifficultyAsNickname() const override { return false; }
    std::string OrchestratorServiceAddress() const override { return address; }
    std::string OrchestratorServiceCert() const override { return cert; }
    std::string ServerId() const override { return serverId; }
    std::string HostId() const override { return hostId; }

    std::string address;
    std::string cert;
    std::string serverId;
    std::string hostId;
};

// The headless build's orchestrator client against a scripted orchestrator on 127.0.0.1, the channel
// fixture's engine and certificate, and the configuration above (server id "s1"). Standby answers that no
// match is there yet unless a test queues another answer; the lifecycle stream answers once half-closed.
// The frame loop steps 16 ms of frame time a millisecond apart, so the stream's one-second tick comes every
// 62 frames.
class OrchestratorFixture : public ChannelFixture
{
protected:
    using Lifecycle = Core::DedicatedServerLifecycle;
    using Snapshot = orchestrator::ReportDedicatedServerLifecycleRequest;

    OrchestratorFixture()
    {
        config.address = server.Url();
        config.cert = kCertKey;
        config.serverId = "s1";
        IDedicatedServerConfig::SetInstance(&config);
        Core::DebugPrint::Instance().Init(true);
        Core::DebugPrint::Instance().IsSaveFile = false;
        _taggedFrom = Core::DebugPrint::History().size();
        orchestrator::StandbyResponse nothingYet;
        nothingYet.set_lifecycle(orchestrator::READY);
        server.SetDefault(OrchestratorServiceClient::StandbyPath,
                          Vantrel::Testing::CallScript().Answer(nothingYet));
        server.SetDefault(OrchestratorServiceClient::LifecyclePath,
                          Vantrel::Testing::CallScript().Answer(orchestrator::Response()));
    }

    ~OrchestratorFixture() override
    {
        DestroyClient();
        server.Shutdown();
        StepFor(std::chrono::milliseconds(100));
        IDedicatedServerConfig::SetInstance(nullptr);
        Core::DebugPrint::Destroy();
    }

    void SetUp() override { ASSERT_TRUE(Core::CommandLineUtils::IsHeadlessMode()); }

    OrchestratorServiceClient& MakeClient()
    {
        _object = &Platform::GameObject::Create("OrchestratorServiceClient");
        client = &_object->AddComponent<OrchestratorServiceClient>();
        return *client;
    }

    // The client goes (as at the process's end), and what it had under way ends.
    void DestroyClient()
    {
        if (_object == nullptr)
        {
            return;
        }
        Platform::Object::Destroy(_object);
        _object = nullptr;
        client = nullptr;
        StepFor(std::chrono::milliseconds(100));
    }

    bool StepUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds bound = std::chrono::seconds(30))
    {
        return Vantrel::Testing::StepFramesUntil(engine, done, bound);
    }
    void StepFor(std::chrono::milliseconds duration) { Vantrel::Testing::StepFramesFor(engine, duration); }
    // Steps until the client has written every change it holds.
    bool StepUntilReported()
    {
        return StepUntil([this]
                         { return !client->ShouldReportUpdatedLifecycle() && !client->IsReporting(); });
    }

    // Steps until the orchestrator has read `count` snapshots over all runs.
    bool StepUntilSnapshots(std::size_t count)
    {
        return StepUntil([this, count] { return Snapshots().size() >= count; });
    }
    // How many lines under the client's tag, since the fixture began, hold the text.
    std::size_t TaggedCount(std::string_view part) const
    {
        const auto& history = Core::DebugPrint::History();
        std::size_t count = 0;
        for (std::size_t index = _taggedFrom <= history.size() ? _taggedFrom : 0; index < history.size();
             ++index)
        {
            if (history[index].LogTag == OrchestratorServiceClient::kLogTag &&
                history[index].LogMsg.find(part) != std::string::npos)
            {
                ++count;
            }
        }
        return count;
    }

    std::vector<Vantrel::Testing::RecordedCall> LifecycleCalls() const
    {
        return server.Calls(OrchestratorServiceClient::LifecyclePath);
    }
    // Every snapshot the orchestrator has read, over all runs of the stream, in order.
    std::vector<Snapshot> Snapshots() const
    {
        std::vector<Snapshot> snapshots;
        for (const Vantrel::Testing::RecordedCall& call : LifecycleCalls())
        {
            for (std::size_t i = 0; i < call.RequestCount(); ++i)
            {
                snapshots.push_back(call.Request<Snapshot>(i));
            }
        }
        return snapshots;
    }
    std::vector<Lifecycle> SnapshotStates() const
    {
        std::vector<Lifecycle> states;
        for (const Snapshot& snapshot : Snapshots())
        {
            states.push_back(static_cast<Lifecycle>(snapshot.lifecycle()));
        }
        return states;
    }

    // Declared first: it hears everything the rest logs.
    Vantrel::Testing::LogCapture log;
    Vantrel::Testing::ScriptedServer server;
    OrchestratorConfigDouble config;
    OrchestratorServiceClient* client = nullptr;

private:
    Platform::GameObject* _object = nullptr;
    std::size_t _taggedFrom = 0;
};

} // namespace Vantrel::Engine::Testing
