/*
 * Checks that outside the headless build the client stays idle although a full server
 * configuration and a running orchestrator are there to use. The configuration is installed before
 * the component is added, so Init could read it, and is withdrawn only after the object is
 * destroyed.
 */
#include "backend/orchestrator/OrchestratorServiceClient.h"
#include "framework/tools/CommandLineUtils.h"
#include "match/core/backend/IDedicatedServerConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "tests/backend/grpc/ChannelFixture.h"
#include "tests/backend/orchestrator/OrchestratorFixture.h"
#include "tests/support/backend/FrameLoop.h"

namespace Vantrel::Engine::Testing
{
namespace
{

// The player's build: even with a configuration that names a server id and an orchestrator, the client
// takes nothing and sends nothing.
class OrchestratorInClientBuild : public ChannelFixture
{
protected:
    Vantrel::Testing::ScriptedServer orchestratorServer;
    OrchestratorConfigDouble serverConfig;
};

TEST_F(OrchestratorInClientBuild, InitAndTheFrameStepReturnAtOnce)
{
    // Guards the premise: in a headless build the client would take the configuration and the
    // checks below would mean nothing.
    ASSERT_FALSE(Core::CommandLineUtils::IsHeadlessMode());
    serverConfig.address = orchestratorServer.Url();
    serverConfig.cert = kCertKey;
    serverConfig.serverId = "srv-1";
    IDedicatedServerConfig::SetInstance(&serverConfig);
    Platform::GameObject& object = Platform::GameObject::Create("OrchestratorServiceClient");
    OrchestratorServiceClient& client = object.AddComponent<OrchestratorServiceClient>();
    // Gives the client a state change, so that silence on the lifecycle stream is not just for
    // want of something to report.
    client.UpdateLifecycle(Core::DedicatedServerLifecycle::Ready);
    Vantrel::Testing::StepFramesFor(engine, std::chrono::milliseconds(300));
    EXPECT_EQ(client.Address(), OrchestratorServiceClient::OrchestratorServiceAddressDefault)
        << "Init took nothing";
    EXPECT_TRUE(client.ServerId().empty());
    // Asked without a path, so it covers standby and lifecycle calls alike.
    EXPECT_TRUE(orchestratorServer.Calls().empty());
    Platform::Object::Destroy(object);
    Vantrel::Testing::StepFramesFor(engine, std::chrono::milliseconds(50));
    IDedicatedServerConfig::SetInstance(nullptr);
}

} // namespace
} // namespace Vantrel::Engine::Testing
