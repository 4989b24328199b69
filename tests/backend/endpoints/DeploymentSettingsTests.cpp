/*
 * Checks DeploymentSettings::Parse from two sides: the deployment file shipped with the content
 * has to be accepted, and a table of faulty texts has to be refused with a message that names the
 * member at fault. The shipped settings also go into the built-in stage table, whose certificate
 * keys must lead to files that parse. Deployment() and WithSessions() build the JSON for the other
 * tests, so that a row usually differs from a valid deployment in a single value.
 */
#include "backend/endpoints/DeploymentSettings.h"
#include "backend/endpoints/StageTable.h"
#include "backend/grpc/ClientCertificate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

namespace Vantrel::Engine
{
namespace
{

// Reads the bytes unchanged, with no line-end conversion. A file that cannot be opened gives an
// empty text and no error, so the failure shows up in the caller's checks.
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
    // Asserted because the directory is optional and the next line dereferences it.
    ASSERT_TRUE(deployment->Sessions.Directory);
    EXPECT_EQ(*deployment->Sessions.Directory, (Platform::Net::NetAddress{"127.0.0.1", 8400}));
    EXPECT_TRUE(deployment->Sessions.StaticEntries.empty());

    // The record's certificate keys name the shipped files (content/cert/<key's folder and file>).
    const StageTable table = StageTable::BuiltIn(*deployment);
    const StageInfo& record = table.First(Stage::Prod);
    for (const std::string& key : {record.FrontendCert, record.OrchestratorCert})
    {
        const std::string prefix = "Assets/Cert/";
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // key begins with the prefix. It is asserted because the cut below would otherwise take
        // away the wrong characters.
        ASSERT_EQ(key.rfind(prefix, 0), 0u) << key;
        // Swaps the prefix for the content folder: a key Assets/Cert/a/b.pem is read from
        // cert/a/b.pem.
        const std::string text = ReadContent("cert/" + key.substr(prefix.size()));
        // The span only looks into `text`, which therefore has to stay alive until the parse
        // returns.
        EXPECT_NO_THROW(ClientCertificate::Parse(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), key))
            << key;
        // Public parts only.
        EXPECT_EQ(text.find("PRIVATE KEY"), std::string::npos) << key;
    }
}

// One refusal: the suffix of the test's name, the whole JSON text to parse and a part of the
// message that must come back.
struct RefusedDeploymentRow
{
    const char* name;
    std::string text;
    std::string named; // what the refusal names
};

class DeploymentRefused : public ::testing::TestWithParam<RefusedDeploymentRow>
{
};

// Joins the four required members into a JSON object. The arguments go in unescaped, so a quote or
// a backslash in one would break the JSON itself and the refusal would be for the wrong reason.
std::string Deployment(const std::string& frontend, const std::string& orchestrator,
                       const std::string& status, const std::string& storage)
{
    return R"({"FrontendAddr":")" + frontend + R"(","OrchestratorAddr":")" + orchestrator +
           R"(","ServerStatusUrl":")" + status + R"(","StorageBase":")" + storage + R"("})";
}

// A deployment of the texts above with further members.
std::string WithSessions(const std::string& members)
{
    std::string text =
        Deployment("https://frontend.example.com:8100", "https://orchestrator.example.com:8300",
                   "https://static.example.com/assets/server_status.json", "https://storage.example.com");
    // The last character is the closing brace, so the new members land just inside it: `"Other":1`
    // turns the end `"}` into `","Other":1}`. The argument must hold at least one member and bring
    // neither outer braces nor a leading comma.
    text.insert(text.size() - 1, "," + members);
    return text;
}

TEST(DeploymentSessionsTest, TheDirectoryAndTheStaticEntriesAreOptionalAndReadAsAddresses)
{
    // An unknown member is accepted and passed over, so this doubles as the case with neither a
    // directory nor static entries: the first reads as an unset optional, the second as an empty
    // map.
    const auto without = DeploymentSettings::Parse(WithSessions(R"("Other":1)"));
    EXPECT_FALSE(without->Sessions.Directory);
    EXPECT_TRUE(without->Sessions.StaticEntries.empty());

    const auto with = DeploymentSettings::Parse(WithSessions(
        R"("SessionDirectoryAddr":"http://localhost:9400","StaticSessions":{"room-1":"10.0.0.5:27015","b":"h:1"})"));
    ASSERT_TRUE(with->Sessions.Directory);
    EXPECT_EQ(*with->Sessions.Directory, (Platform::Net::NetAddress{"localhost", 9400}));
    EXPECT_EQ(with->Sessions.StaticEntries, (std::map<std::string, Platform::Net::NetAddress>{
                                                {"room-1", {"10.0.0.5", 27015}}, {"b", {"h", 1}}}));
}

TEST_P(DeploymentRefused, NamesTheMember)
{
    const auto& row = GetParam();
    try
    {
        DeploymentSettings::Parse(row.text);
        // Reached only if the parser took the text. An exception of another type is not caught
        // below and fails the test too.
        ADD_FAILURE() << "taken: " << row.text;
    }
    catch (const std::invalid_argument& error)
    {
        // Looks for a part of the message, so the wording around it can change as long as the
        // member is still named.
        EXPECT_NE(std::string(error.what()).find(row.named), std::string::npos) << error.what();
    }
}

// A valid value for each required member. Rows that spoil one of them take the others from here,
// so the refusal can only be about the spoiled one.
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
                             "\"StorageBase\""},
        RefusedDeploymentRow{"DirectoryNotAText", WithSessions(R"("SessionDirectoryAddr":8400)"),
                             "\"SessionDirectoryAddr\" is not a text"},
        RefusedDeploymentRow{"DirectoryElsewhere",
                             WithSessions(R"("SessionDirectoryAddr":"http://directory.example.com:8400")"),
                             "\"SessionDirectoryAddr\""},
        RefusedDeploymentRow{"DirectoryOverTls",
                             WithSessions(R"("SessionDirectoryAddr":"https://127.0.0.1:8400")"),
                             "\"SessionDirectoryAddr\" must be a plaintext URL"},
        RefusedDeploymentRow{"DirectoryWithAPath",
                             WithSessions(R"("SessionDirectoryAddr":"http://127.0.0.1:8400/find")"),
                             "\"SessionDirectoryAddr\""},
        RefusedDeploymentRow{"StaticSessionsNotAnObject", WithSessions(R"("StaticSessions":["a"])"),
                             "\"StaticSessions\" is not an object"},
        RefusedDeploymentRow{"StaticEntryWithoutAPort",
                             WithSessions(R"("StaticSessions":{"room":"127.0.0.1"})"), "\"room\""},
        RefusedDeploymentRow{"StaticEntryPortZero",
                             WithSessions(R"("StaticSessions":{"room":"127.0.0.1:0"})"), "\"room\""},
        RefusedDeploymentRow{"StaticEntryNotAText", WithSessions(R"("StaticSessions":{"room":27015})"),
                             "\"room\""},
        RefusedDeploymentRow{"StaticEntryNameWithASpace",
                             WithSessions(R"("StaticSessions":{"the room":"127.0.0.1:27015"})"),
                             "\"the room\""},
        RefusedDeploymentRow{"StaticEntryHostWithASlash",
                             WithSessions(R"("StaticSessions":{"room":"a/b:27015"})"), "\"room\""}),
    [](const ::testing::TestParamInfo<RefusedDeploymentRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Engine
