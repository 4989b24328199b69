#include "backend/endpoints/DeploymentSettings.h"
#include "backend/endpoints/StageTable.h"
#include "backend/grpc/ClientCertificate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace Vantrel::Engine
{
namespace
{

std::string ReadContent(const std::string& relative)
{
    std::ifstream in(std::filesystem::path(VANTREL_CONTENT_DIR) / relative, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(ShippedDeploymentTest, PointsAtTheLocalServicesAndItsCertificatesReadAsX509)
{
    const auto deployment = DeploymentSettings::Parse(ReadContent("deployment/deployment.json"));
    EXPECT_EQ(deployment->FrontendAddr, "http://127.0.0.1:8100");
    EXPECT_EQ(deployment->OrchestratorAddr, "http://127.0.0.1:8300");

    // The record's certificate keys name the shipped files (content/cert/<key's folder and file>).
    const StageTable table = StageTable::BuiltIn(*deployment);
    const StageInfo& record = table.First(Stage::Prod);
    for (const std::string& key : {record.FrontendCert, record.OrchestratorCert})
    {
        const std::string prefix = "Assets/Cert/";
        ASSERT_EQ(key.rfind(prefix, 0), 0u) << key;
        const std::string text = ReadContent("cert/" + key.substr(prefix.size()));
        EXPECT_NO_THROW(ClientCertificate::Parse(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), key))
            << key;
        // Public parts only.
        EXPECT_EQ(text.find("PRIVATE KEY"), std::string::npos) << key;
    }
}

struct RefusedDeploymentRow
{
    const char* name;
    std::string text;
    std::string named; // what the refusal names
};

class DeploymentRefused : public ::testing::TestWithParam<RefusedDeploymentRow>
{
};

std::string Deployment(const std::string& frontend, const std::string& orchestrator,
                       const std::string& status, const std::string& storage)
{
    return R"({"FrontendAddr":")" + frontend + R"(","OrchestratorAddr":")" + orchestrator +
           R"(","ServerStatusUrl":")" + status + R"(","StorageBase":")" + storage + R"("})";
}

TEST_P(DeploymentRefused, NamesTheMember)
{
    const auto& row = GetParam();
    try
    {
        DeploymentSettings::Parse(row.text);
        ADD_FAILURE() << "taken: " << row.text;
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_NE(std::string(error.what()).find(row.named), std::string::npos) << error.what();
    }
}

const std::string kFrontend = "https://frontend.example.com:8100";
const std::string kOrchestrator = "https://orchestrator.example.com:8300";
const std::string kStatus = "https://static.example.com/assets/server_status.json";
const std::string kStorage = "https://storage.example.com";

INSTANTIATE_TEST_SUITE_P(
    Texts, DeploymentRefused,
    ::testing::Values(
        RefusedDeploymentRow{"NotJson", "{", "not JSON"},
        RefusedDeploymentRow{"NotAnObject", "[]", "not a JSON object"},
        RefusedDeploymentRow{"MissingMember", R"({"FrontendAddr":"https://a.example:1"})",
                             "\"OrchestratorAddr\""},
        RefusedDeploymentRow{
            "NumberForAText",
            R"({"FrontendAddr":8100,"OrchestratorAddr":"x","ServerStatusUrl":"x","StorageBase":"x"})",
            "\"FrontendAddr\" is not a text"},
        RefusedDeploymentRow{"PlaintextFrontendElsewhere",
                             Deployment("http://frontend.example.com:8100", kOrchestrator, kStatus, kStorage),
                             "\"FrontendAddr\""},
        RefusedDeploymentRow{
            "OrchestratorWithAPath",
            Deployment(kFrontend, "https://orchestrator.example.com:8300/x", kStatus, kStorage),
            "\"OrchestratorAddr\""},
        RefusedDeploymentRow{"StatusWithoutADocument",
                             Deployment(kFrontend, kOrchestrator, "https://static.example.com/", kStorage),
                             "\"ServerStatusUrl\""},
        RefusedDeploymentRow{
            "PlaintextStatusElsewhere",
            Deployment(kFrontend, kOrchestrator, "http://static.example.com/status.json", kStorage),
            "\"ServerStatusUrl\""},
        RefusedDeploymentRow{"StorageWithATrailingSlash",
                             Deployment(kFrontend, kOrchestrator, kStatus, "https://storage.example.com/"),
                             "\"StorageBase\""},
        RefusedDeploymentRow{
            "StorageWithAPath",
            Deployment(kFrontend, kOrchestrator, kStatus, "https://storage.example.com/bucket"),
            "\"StorageBase\""},
        RefusedDeploymentRow{"StorageNoUrl", Deployment(kFrontend, kOrchestrator, kStatus, "storage"),
                             "\"StorageBase\""}),
    [](const ::testing::TestParamInfo<RefusedDeploymentRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Engine
