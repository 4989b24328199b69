/*
 * Checks how the endpoint factory picks a stage and region from saved preferences, what URLs,
 * endpoints and certificates it derives from the chosen record, and in what order it initialises
 * the service clients. Preferences are written first and a factory is then built over the
 * fixture's table, because construction is when the saved choice is read and logged. The server
 * configuration and the clients are reached through process-wide instances, so a test that
 * registers its own objects there clears them again before they go out of scope.
 */
#include "EndpointFactoryFixture.h"

#include "framework/debugtools/RoomInfoEvent.h"
#include "match/core/backend/IDedicatedServerConfig.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IOrchestratorServiceClient.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"

#include <optional>
#include <stdexcept>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::PlayerPrefs;

// ---- the saved stage and region
// -------------------------------------------------------------------------------

struct SavedChoiceRow
{
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    // No value means that the key is not written, which is a different case from a saved 0: the
    // first logs that nothing was found, the second that [0] is invalid.
    std::optional<int> savedStage;
    std::optional<std::string> savedRegion;
    std::string stageLine;
    std::string regionLine;
};

class EndpointFactorySavedChoice : public EndpointFactoryFixture,
                                   public ::testing::WithParamInterface<SavedChoiceRow>
{
};

// Every row ends at Prod and mal, so the two log lines are what tells a valid saved choice from a
// fallback.
TEST_P(EndpointFactorySavedChoice, FallsBackToProdAndItsFirstRegionSayingWhyAndWritesNothing)
{
    const auto& row = GetParam();
    if (row.savedStage)
    {
        PlayerPrefs::SetInt("CurrentStage", *row.savedStage);
    }
    if (row.savedRegion)
    {
        PlayerPrefs::SetString("CurrentRegion", *row.savedRegion);
    }

    const auto factory = MakeFactory();

    EXPECT_EQ(factory.CurrentStage(), Stage::Prod);
    EXPECT_EQ(factory.CurrentRegion(), "mal");
    EXPECT_TRUE(Logged(row.stageLine)) << ::testing::PrintToString(log.Texts());
    EXPECT_TRUE(Logged(row.regionLine)) << ::testing::PrintToString(log.Texts());
    // Construction writes neither preference: what was saved (or not) stays as it was.
    EXPECT_EQ(PlayerPrefs::HasKey("CurrentStage"), row.savedStage.has_value());
    EXPECT_EQ(PlayerPrefs::HasKey("CurrentRegion"), row.savedRegion.has_value());
    // HasKey alone would miss a rewrite: for a saved MAL the factory uses mal, yet the preference
    // must still read MAL.
    if (row.savedRegion)
    {
        EXPECT_EQ(PlayerPrefs::GetString("CurrentRegion"), *row.savedRegion);
    }
}

// A saved stage is accepted as 4 and rejected as 0 or 7. The region is matched with regard to
// case, so MAL is as unknown as eu. Stage and region are judged separately: when stage 0 is
// rejected, the saved mal is still found, in the fallback stage Prod.
INSTANTIATE_TEST_SUITE_P(
    Preferences, EndpointFactorySavedChoice,
    ::testing::Values(
        SavedChoiceRow{"FirstLaunch", std::nullopt, std::nullopt,
                       "No saved stage data found. Setting to default stage [Prod].",
                       "No saved region data found. Setting to first region [mal] of stage [Prod]."},
        SavedChoiceRow{"SavedProdAndMal", 4, "mal", "Saved stage data found. Setting to stage [Prod]",
                       "Saved region data found. Setting to region [mal] of stage [Prod]."},
        SavedChoiceRow{"SavedUnknownStage", 0, "mal",
                       "Invalid saved stage data found: [0]. Setting to default stage [Prod].",
                       "Saved region data found. Setting to region [mal] of stage [Prod]."},
        SavedChoiceRow{"SavedStageWithoutAName", 7, std::nullopt,
                       "Invalid saved stage data found: [7]. Setting to default stage [Prod].",
                       "No saved region data found. Setting to first region [mal] of stage [Prod]."},
        SavedChoiceRow{
            "SavedUpperCaseRegion", 4, "MAL", "Saved stage data found. Setting to stage [Prod]",
            "Invalid saved region data found: [MAL]. Setting to first region [mal] of stage [Prod]."},
        SavedChoiceRow{
            "SavedUnknownRegion", std::nullopt, "eu",
            "No saved stage data found. Setting to default stage [Prod].",
            "Invalid saved region data found: [eu]. Setting to first region [mal] of stage [Prod]."}),
    [](const ::testing::TestParamInfo<SavedChoiceRow>& info) { return std::string(info.param.name); });

// The setter stores atlantis as given. It is the read through CurrentStageInfo that finds no such
// record, returns the first one and corrects both the factory and the preference.
TEST_F(EndpointFactoryFixture, AnUnknownRegionFallsBackToTheFirstRecordAndRewritesThePreference)
{
    auto factory = MakeFactory();
    factory.SetCurrentRegion("atlantis");
    ASSERT_EQ(PlayerPrefs::GetString("CurrentRegion"), "atlantis");

    const StageInfo info = factory.CurrentStageInfo();

    EXPECT_EQ(info.Region, "mal");
    EXPECT_EQ(info.NetworkRegion, "asia");
    EXPECT_EQ(factory.CurrentRegion(), "mal");
    EXPECT_EQ(PlayerPrefs::GetString("CurrentRegion"), "mal");
}

// A stage set at run time has no fallback, unlike a region: the three reads below throw rather
// than turn to Prod, and it is the next construction that recovers.
TEST_F(EndpointFactoryFixture, TheSettersWriteThePreferencesUncheckedAndAnUnlistedStageFailsItsReaders)
{
    auto factory = MakeFactory();
    // The cast makes a value that has no record in the table; the setter still saves it as 2.
    factory.SetCurrentStage(static_cast<Stage>(2));

    EXPECT_EQ(PlayerPrefs::GetInt("CurrentStage"), 2);
    EXPECT_THROW(factory.CurrentStageInfo(), std::out_of_range);
    EXPECT_THROW(factory.GetStorageUrl(false), std::out_of_range);
    EXPECT_THROW(factory.FrontendServiceEndpoint(), std::out_of_range);

    // The next start falls back to Prod, saying the saved number.
    log.Clear();
    // A second factory over the same preferences plays the next start and reads the 2 saved above.
    const auto next = MakeFactory();
    EXPECT_EQ(next.CurrentStage(), Stage::Prod);
    EXPECT_TRUE(Logged("Invalid saved stage data found: [2]. Setting to default stage [Prod]."));
}

// ---- URLs
// ------------------------------------------------------------------------------------------------------

struct UrlRow
{
    const char* name;
    // A pointer to a non-const member taking the gsutil flag, so one test body serves all the
    // builders; a builder made const would no longer fit this type.
    std::string (VTServiceEndpointFactory::*builder)(bool);
    bool gsutil;
    std::string url;
};

class EndpointFactoryUrls : public EndpointFactoryFixture, public ::testing::WithParamInterface<UrlRow>
{
};

TEST_P(EndpointFactoryUrls, JoinTheStorageBaseAndTheBucketPath)
{
    const auto& row = GetParam();
    auto factory = MakeFactory();
    // The inner parentheses are needed because a call binds tighter than the member pointer
    // operator.
    EXPECT_EQ((factory.*row.builder)(row.gsutil), row.url);
}

INSTANTIATE_TEST_SUITE_P(
    Builders, EndpointFactoryUrls,
    ::testing::Values(UrlRow{"StorageHttps", &VTServiceEndpointFactory::GetStorageUrl, false,
                             "https://storage.test.example/kalyx-prod-sg-app"},
                      UrlRow{"StorageGsutil", &VTServiceEndpointFactory::GetStorageUrl, true,
                             "gs://kalyx-prod-sg-app"},
                      UrlRow{"RemoteLoadPathHttps", &VTServiceEndpointFactory::GetRemoteLoadPathUrl, false,
                             "https://storage.test.example/kalyx-prod-sg-app/assets"},
                      UrlRow{"RemoteLoadPathGsutil", &VTServiceEndpointFactory::GetRemoteLoadPathUrl, true,
                             "gs://kalyx-prod-sg-app/assets"},
                      UrlRow{"MetricsGsutil", &VTServiceEndpointFactory::GetMetricsBucketPathUrl, true,
                             "gs://kalyx-prod-sg-app/metrics/"},
                      UrlRow{"CustomMapsGsutil", &VTServiceEndpointFactory::GetCustomMapBucketPathUrl, true,
                             "gs://kalyx-prod-sg-app/maps/"},
                      UrlRow{"CustomMapsHttps", &VTServiceEndpointFactory::GetCustomMapBucketPathUrl, false,
                             "https://storage.test.example/kalyx-prod-sg-app/maps/"},
                      UrlRow{"AgreementGsutil", &VTServiceEndpointFactory::GetAgreementBucketPathUrl, true,
                             "gs://kalyx-prod-sg-app/agreement/"}),
    [](const ::testing::TestParamInfo<UrlRow>& info) { return std::string(info.param.name); });

// This test registers no dedicated server configuration, so it sees the record's own values: the
// two addresses and the status URL come through unchanged from TestDeployment, while the
// certificate paths and the profile come from the built-in table.
TEST_F(EndpointFactoryFixture, TheRecordGivesTheEndpointsCertificatesStatusUrlAndProfile)
{
    auto factory = MakeFactory();
    EXPECT_EQ(factory.FrontendServiceEndpoint(), "https://frontend.test.example:8100");
    EXPECT_EQ(factory.FrontendServiceCert(), "Assets/Cert/kalyx-prod/kalyx-frontend.txt");
    EXPECT_EQ(factory.OrchestratorServiceEndpoint(), "https://orchestrator.test.example:8300");
    EXPECT_EQ(factory.OrchestratorServiceCert(), "Assets/Cert/kalyx-prod/kalyx-orchestrator.txt");
    EXPECT_EQ(factory.GetServerStatusUrl(), "https://static.test.example/assets/server_status.json");
    EXPECT_EQ(factory.GetAssetProfileId(), "Prod");
}

// ---- a dedicated server's overrides
// ---------------------------------------------------------------------------

class OverridingConfig final : public IDedicatedServerConfig
{
public:
    // A field left empty means no override, and the factory keeps the record's value for it.
    std::string frontend, frontendCert, orchestrator, orchestratorCert;

    std::string SessionName() const override { return {}; }
    // The type is qualified because inside this class the plain name Stage is the method.
    Engine::Stage Stage() const override { return Engine::Stage::Prod; }
    std::string Region() const override { return "mal"; }
    std::string MapCreatorId() const override { return {}; }
    std::string MapName() const override { return {}; }
    std::string ServerType() const override { return {}; }
    bool BotsEnabled() const override { return false; }
    bool DifficultyAsNickname() const override { return false; }
    std::string FrontendServiceAddress() const override { return frontend; }
    std::string FrontendServiceCert() const override { return frontendCert; }
    std::string OrchestratorServiceAddress() const override { return orchestrator; }
    std::string OrchestratorServiceCert() const override { return orchestratorCert; }
};

class ConfigRegistration
{
public:
    // Passes on the config's address, so the config must be declared first and outlive this
    // object.
    explicit ConfigRegistration(IDedicatedServerConfig& config)
    {
        IDedicatedServerConfig::SetInstance(&config);
    }
    // Runs on every way out of the test, a failed assertion included, so the next test does not
    // meet a pointer to a dead config.
    ~ConfigRegistration() { IDedicatedServerConfig::SetInstance(nullptr); }
    // A copy would clear the instance when it died, while the original still counts as registered.
    ConfigRegistration(const ConfigRegistration&) = delete;
    ConfigRegistration& operator=(const ConfigRegistration&) = delete;
};

// Each service has one field set and the other empty, in opposite places, which shows that address
// and certificate are replaced independently: the frontend keeps its address but takes the cluster
// certificate, and the orchestrator does the reverse.
TEST_F(EndpointFactoryFixture, ADedicatedServersNonEmptyOverridesReplaceTheRecordsOwn)
{
    OverridingConfig config;
    config.frontend = "";
    config.frontendCert = "Assets/Cert/cluster/frontend.txt";
    config.orchestrator = "http://127.0.0.1:9300";
    config.orchestratorCert = "";
    ConfigRegistration registration(config);
    auto factory = MakeFactory();

    EXPECT_EQ(factory.FrontendServiceEndpoint(), "https://frontend.test.example:8100");
    EXPECT_EQ(factory.FrontendServiceCert(), "Assets/Cert/cluster/frontend.txt");
    EXPECT_EQ(factory.OrchestratorServiceEndpoint(), "http://127.0.0.1:9300");
    EXPECT_EQ(factory.OrchestratorServiceCert(), "Assets/Cert/kalyx-prod/kalyx-orchestrator.txt");
}

// ---- re-initialising the clients
// -------------------------------------------------------------------------------

class RecordingFrontend final : public IFrontendServiceClient
{
public:
    // Both clients and the probe below refer to one vector owned by the test, so their entries
    // fall in call order and the vector must outlive them.
    explicit RecordingFrontend(std::vector<std::string>& order) : _order(order) {}
    void Init() override { _order.push_back("frontend"); }
    // The remaining overrides return finished tasks with empty results or do nothing, and leave no
    // entry in the vector.
    Platform::Task<Catalog> GetCatalog() override { return Platform::Task<Catalog>::FromResult(Catalog{}); }
    Platform::Task<std::shared_ptr<const frontend::Layout>> GetLayout() override
    {
        return Platform::Task<std::shared_ptr<const frontend::Layout>>::FromResult(nullptr);
    }
    Platform::Task<std::shared_ptr<UserData>> Sync() override
    {
        return Platform::Task<std::shared_ptr<UserData>>::FromResult(nullptr);
    }
    void HandleMatchmakeResponse(const frontend::MatchmakeResponse&) override {}
    void HandleTimeAttackResponse(const frontend::MatchmakeResponse&) override {}

private:
    std::vector<std::string>& _order;
};

class RecordingOrchestrator final : public IOrchestratorServiceClient
{
public:
    explicit RecordingOrchestrator(std::vector<std::string>& order) : _order(order) {}
    void Init() override { _order.push_back("orchestrator"); }
    const std::vector<commons::PlayerEntry>* Players() const override { return nullptr; }

private:
    std::vector<std::string>& _order;
};

struct RoomProbe : Platform::EventListener<VTDebug::RoomInfoEvent>
{
    explicit RoomProbe(std::vector<std::string>& order) : order(order) {}
    void OnEvent(const VTDebug::RoomInfoEvent& e) override
    {
        // An event type other than ClearRoom is written as an update, so the wrong kind of event
        // fails the comparison instead of passing unseen.
        order.push_back(e.EventType == VTDebug::RoomInfoEvent::E::ClearRoom ? "clear room" : "update room");
    }
    std::vector<std::string>& order;
};

TEST_F(EndpointFactoryFixture, InitServiceClientsInitsTheFrontendThenTheOrchestratorThenClearsTheRoom)
{
    std::vector<std::string> order;
    RecordingFrontend frontend(order);
    RecordingOrchestrator orchestrator(order);
    RoomProbe probe(order);
    IFrontendServiceClient::SetInstance(&frontend);
    IOrchestratorServiceClient::SetInstance(&orchestrator);
    // The probe must be listening before InitServiceClients runs, or the clear event would be
    // missed.
    Platform::EventBus::Register<VTDebug::RoomInfoEvent>(probe);
    auto factory = MakeFactory();

    factory.InitServiceClients();

    // The bus and the instance slots refer to locals of this test, so they are emptied before
    // those go out of scope.
    Platform::EventBus::Unregister<VTDebug::RoomInfoEvent>(probe);
    IFrontendServiceClient::SetInstance(nullptr);
    IOrchestratorServiceClient::SetInstance(nullptr);
    // Comparing the whole vector also catches a repeated Init or a second room event.
    EXPECT_EQ(order, (std::vector<std::string>{"frontend", "orchestrator", "clear room"}));
}

} // namespace
} // namespace Vantrel::Engine::Testing
