/*
 * Checks which address and certificate the orchestrator client settles on when it is made, and
 * which channel settings it leaves in force. The configuration, the endpoint factory, the saved
 * preferences and the channel settings are shared beyond one client, so each case sets them again
 * before making its client and removes the factory after destroying it.
 */
#include "backend/endpoints/StageTable.h"
#include "backend/endpoints/VTServiceEndpointFactory.h"
#include "backend/grpc/ChannelSettings.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/backend/orchestrator/OrchestratorFixture.h"

#include <memory>

namespace Vantrel::Engine::Testing
{
namespace
{

class OrchestratorInitTest : public OrchestratorFixture
{
};

// An empty configuration string means the value was not given. The factory flag says whether the
// stage's endpoints can be asked, and the last two fields are the expected outcome. Address and
// certificate are resolved separately: in the third case the address is the given one on port 7003
// and the certificate is the stage's.
struct InitEndpointCase
{
    const char* name;
    std::string configAddress;
    std::string configCert;
    bool factory;
    std::string address;
    std::string cert;
};

TEST_F(OrchestratorInitTest, TheEndpointComesFromTheConfigurationElseTheFactoryAndThePingsWaitTwentySeconds)
{
    const std::vector<InitEndpointCase> cases = {
        {"the command line's", "http://127.0.0.1:7001", "Assets/Cert/a.txt", true, "http://127.0.0.1:7001",
         "Assets/Cert/a.txt"},
        {"the stage's", "", "", true, "http://127.0.0.1:7002", "Assets/Cert/stage.txt"},
        {"the address given, the stage's certificate", "http://127.0.0.1:7003", "", true,
         "http://127.0.0.1:7003", "Assets/Cert/stage.txt"},
        {"neither: the defaults", "", "", false, OrchestratorServiceClient::OrchestratorServiceAddressDefault,
         OrchestratorServiceClient::OrchestratorServiceCertDefault},
    };
    for (const InitEndpointCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears saved values, so that one case can't decide the next.
        Platform::PlayerPrefs::DeleteAll();
        StageInfo record;
        record.Region = "eu";
        record.OrchestratorAddr = "http://127.0.0.1:7002";
        record.OrchestratorCert = "Assets/Cert/stage.txt";
        StageTable stages;
        stages.Add(Stage::Prod, record);
        VTServiceEndpointFactory endpoints(std::move(stages), "http://127.0.0.1:1");
        IVTServiceEndpointFactory::SetInstance(c.factory ? &endpoints : nullptr);
        config.serverId.clear(); // nothing is sent
        config.address = c.configAddress;
        config.cert = c.configCert;
        // Starts from the defaults, so that the values checked below are what making the client
        // has set.
        ChannelSettings::Init(ChannelSettings{});
        MakeClient();
        EXPECT_EQ(client->Address(), c.address);
        EXPECT_EQ(client->Cert(), c.cert);
        EXPECT_TRUE(log.HasLine("using orchestrator service address: " + c.address));
        EXPECT_TRUE(log.HasLine("using orchestrator service cert: " + c.cert));
        const ChannelSettings settings = ChannelSettings::Current();
        EXPECT_EQ(settings.PingTimeout, std::chrono::seconds(20));
        EXPECT_EQ(settings.PingInterval, std::chrono::seconds(20));
        EXPECT_EQ(settings.ConnectionIdleTime, std::chrono::hours(24 * 30));
        DestroyClient();
        // The factory is local to this pass of the loop. Without this the shared instance would
        // point at a destroyed object.
        IVTServiceEndpointFactory::SetInstance(nullptr);
    }
    // Leaves defaults and empty preferences to later tests in the process.
    ChannelSettings::Init(ChannelSettings{});
    Platform::PlayerPrefs::DeleteAll();
}

} // namespace
} // namespace Vantrel::Engine::Testing
