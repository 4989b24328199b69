/*
 * Runs calls against a scripted server and checks how often a call is tried, what stops it before
 * a request leaves, which root certificates let it through TLS, and what integers the channel
 * settings become. The call tests share one path: script the server, start the call with CallSync,
 * step frames until its task is done, then compare the task's outcome with the calls the server
 * recorded. Scripts and TLS roots have to be in place before CallSync. ChannelSettings::Current()
 * is shared between tests, so the test that replaces it puts the earlier value back.
 */
#include "ChannelFixture.h"

#include "backend/grpc/RpcException.h"

#include <grpc/grpc.h>
#include <grpcpp/support/channel_arguments.h>

#include <climits>
#include <optional>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

// ---- the retry policy
// ---------------------------------------------------------------------------------------

struct RetryRow
{
    const char* name;
    std::vector<grpc::StatusCode> failures; // the statuses of the first attempts, answered after them
    bool answersAfterwards;                 // whether the next attempt answers
    std::size_t attempts;                   // attempts the server counts
    std::optional<grpc::StatusCode> error;  // the caller's failure; none: the answer
};

// The second base is what gives GetParam(); each run of the TEST_P below gets one row and a fresh
// fixture.
class ChannelRetryPolicy : public ChannelFixture, public ::testing::WithParamInterface<RetryRow>
{
};

// Queues one failing script per listed status and then an answer, and compares the number of
// scripts used with the row. In UnavailableThreeTimes four scripts are queued but only 3 attempts
// are counted: the first try and two retries. The answer stays unused and the caller gets
// UNAVAILABLE.
TEST_P(ChannelRetryPolicy, RetriesOnlyTheListedStatusesAtMostTwice)
{
    const auto& row = GetParam();
    Vantrel::Testing::ScriptedServer server;
    for (const auto code : row.failures)
    {
        server.Enqueue(kSyncPath, Vantrel::Testing::CallScript().ReadAll().Fail(code, "scripted failure"));
    }
    if (row.answersAfterwards)
    {
        // In the rows that expect an error this answer is the tripwire: one attempt too many would
        // reach it and turn the expected failure into a success.
        server.Enqueue(kSyncPath, Vantrel::Testing::CallScript().Answer(AnswerWithHero("hero-7")));
    }

    auto call = CallSync(server.Url(), kCertKey);
    ASSERT_TRUE(StepUntilDone(call));

    EXPECT_EQ(server.Calls(kSyncPath).size(), row.attempts);
    if (row.error)
    {
        // Has to be an ASSERT, because rethrowing an empty exception pointer is undefined. Only
        // RpcException is caught below; any other type leaves the test body and GoogleTest reports
        // it as a failure.
        ASSERT_TRUE(call.IsFaulted());
        try
        {
            std::rethrow_exception(call.Exception());
        }
        catch (const RpcException& error)
        {
            EXPECT_EQ(error.StatusCode(), *row.error);
            // The scripted text shows that the failure came from the server's last attempt and was
            // not made up on the client's side.
            EXPECT_EQ(error.Detail(), "scripted failure");
        }
    }
    else
    {
        ASSERT_TRUE(call.IsCompletedSuccessfully()) << FailureOf(call);
        const auto& answer = call.GetResult();
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->userstate().selectedheroid(), "hero-7");
    }
}

using Code = grpc::StatusCode;

// UNAVAILABLE, INTERNAL and DEADLINE_EXCEEDED are tried again, alone or mixed, while the other
// five statuses end the call at the attempt that meets them. UnavailableThenNotFound shows that
// each attempt is judged by its own status: the first failure is retried, the second is final, so
// 2 attempts are counted with an answer still waiting. GoogleTest builds test names from the row
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    StatusSequences, ChannelRetryPolicy,
    ::testing::Values(
        RetryRow{"AnswerAtOnce", {}, true, 1, std::nullopt},
        RetryRow{"UnavailableTwiceThenAnswer", {Code::UNAVAILABLE, Code::UNAVAILABLE}, true, 3, std::nullopt},
        RetryRow{"UnavailableThreeTimes",
                 {Code::UNAVAILABLE, Code::UNAVAILABLE, Code::UNAVAILABLE},
                 true,
                 3,
                 Code::UNAVAILABLE},
        RetryRow{"InternalThenAnswer", {Code::INTERNAL}, true, 2, std::nullopt},
        RetryRow{"DeadlineExceededThenAnswer", {Code::DEADLINE_EXCEEDED}, true, 2, std::nullopt},
        RetryRow{
            "MixedRetryableThenAnswer", {Code::INTERNAL, Code::DEADLINE_EXCEEDED}, true, 3, std::nullopt},
        RetryRow{"UnavailableThenNotFound", {Code::UNAVAILABLE, Code::NOT_FOUND}, true, 2, Code::NOT_FOUND},
        RetryRow{"NotFound", {Code::NOT_FOUND}, true, 1, Code::NOT_FOUND},
        RetryRow{"PermissionDenied", {Code::PERMISSION_DENIED}, true, 1, Code::PERMISSION_DENIED},
        RetryRow{"Unauthenticated", {Code::UNAUTHENTICATED}, true, 1, Code::UNAUTHENTICATED},
        RetryRow{"InvalidArgument", {Code::INVALID_ARGUMENT}, true, 1, Code::INVALID_ARGUMENT},
        RetryRow{"Unknown", {Code::UNKNOWN}, true, 1, Code::UNKNOWN}),
    [](const ::testing::TestParamInfo<RetryRow>& info) { return std::string(info.param.name); });

// ---- what fails before any request
// --------------------------------------------------------------------------

struct RefusedChannelRow
{
    const char* name;
    std::string address; // "{server}" stands for the scripted server's URL
    // The first three rows vary this key and keep the server's own URL; the other four keep
    // kCertKey and vary the address.
    std::string certKey;
    std::string named; // what the failure names ("{address}" stands for the address)
};

class ChannelRefusedBeforeAnyRequest : public ChannelFixture,
                                       public ::testing::WithParamInterface<RefusedChannelRow>
{
};

TEST_P(ChannelRefusedBeforeAnyRequest, FailsNamingTheCauseAndSendsNothing)
{
    const auto& row = GetParam();
    Vantrel::Testing::ScriptedServer server;
    // A default answer is ready, so a request that did slip out would succeed and break both the
    // IsFaulted and the empty-calls checks.
    server.SetDefault(kSyncPath, Vantrel::Testing::CallScript().Answer(AnswerWithHero("hero-7")));
    // Fills in the first occurrence of each placeholder, {server} before {address}. The text put
    // in for {address} is the row's address as written, so a row that uses {server} as its address
    // should not use {address} in `named`. For NoScheme, `named` becomes that row's address in
    // double quotes.
    const auto replace = [&](std::string text)
    {
        for (const auto& [placeholder, value] :
             {std::pair<std::string, std::string>{"{server}", server.Url()}, {"{address}", row.address}})
        {
            if (const auto at = text.find(placeholder); at != std::string::npos)
            {
                text.replace(at, placeholder.size(), value);
            }
        }
        return text;
    };
    const std::string address = replace(row.address);

    auto call = CallSync(address, row.certKey);
    ASSERT_TRUE(StepUntilDone(call));

    ASSERT_TRUE(call.IsFaulted());
    EXPECT_NE(FailureOf(call).find(replace(row.named)), std::string::npos) << FailureOf(call);
    // Asked without a path, so a call to another method would count as well.
    EXPECT_TRUE(server.Calls().empty());
}

// The two plaintext rows use a documentation address and an example host name. Plain HTTP as such
// is not what stops them early: the plaintext call to the scripted server's own address further
// down gets as far as an Unavailable status.
INSTANTIATE_TEST_SUITE_P(
    Causes, ChannelRefusedBeforeAnyRequest,
    ::testing::Values(
        RefusedChannelRow{"MissingCertificate", "{server}", "Assets/Cert/test/missing.txt",
                          "\"Assets/Cert/test/missing.txt\""},
        RefusedChannelRow{"TextThatIsNoCertificate", "{server}", ChannelFixture::kNotACertKey,
                          std::string("\"") + ChannelFixture::kNotACertKey + "\" holds no X.509 certificate"},
        RefusedChannelRow{"EmptyCertificate", "{server}", ChannelFixture::kEmptyCertKey,
                          std::string("\"") + ChannelFixture::kEmptyCertKey + "\" is empty"},
        RefusedChannelRow{"MalformedUrl", "https://127.0.0.1:port", ChannelFixture::kCertKey,
                          "\"{address}\""},
        RefusedChannelRow{"NoScheme", "127.0.0.1:8100", ChannelFixture::kCertKey, "\"{address}\""},
        RefusedChannelRow{"PlaintextToAnotherHost", "http://192.0.2.10:8100", ChannelFixture::kCertKey,
                          "\"{address}\""},
        RefusedChannelRow{"PlaintextToANamedHost", "http://frontend.example.com:8100",
                          ChannelFixture::kCertKey, "\"{address}\""}),
    [](const ::testing::TestParamInfo<RefusedChannelRow>& info) { return std::string(info.param.name); });

// ---- TLS
// -----------------------------------------------------------------------------------------------------

enum class Trusted
{
    // The server's own certificate serves as the root here, so the client trusts exactly what the
    // server presents.
    TheServersRoot,
    AnotherRoot,
    TheSystemsRoots,
};

struct TlsRow
{
    const char* name;
    Trusted trusted;
    // False means more than a failed call: the server must not have recorded any request either.
    bool answers;
};

class ChannelTls : public ChannelFixture, public ::testing::WithParamInterface<TlsRow>
{
};

TEST_P(ChannelTls, ReachesTheServerOnlyThroughTheRootThatSignedIt)
{
    const auto& row = GetParam();
    Vantrel::Testing::ScriptedServer server(certificate.CertificatePem(), certificate.PrivateKeyPem());
    server.SetDefault(kSyncPath, Vantrel::Testing::CallScript().Answer(AnswerWithHero("hero-tls")));
    // rfind with position 0 can match only at the start, which makes this a prefix test. It makes
    // sure the rows below exercise TLS and not a plaintext connection.
    ASSERT_EQ(server.Url().rfind("https://127.0.0.1:", 0), 0u);
    // The roots are set before CallSync, so they are in force when the call connects.
    switch (row.trusted)
    {
    case Trusted::TheServersRoot:
        TlsRoots::Use(certificate.CertificatePem());
        break;
    case Trusted::AnotherRoot:
        // Newly generated, so it has no relation to the certificate the server presents.
        TlsRoots::Use(Vantrel::Testing::TestCertificate::Generate("another root").CertificatePem());
        break;
    case Trusted::TheSystemsRoots:
        TlsRoots::UseSystemRoots();
        break;
    }

    auto call = CallSync(server.Url(), kCertKey);
    ASSERT_TRUE(StepUntilDone(call));

    if (row.answers)
    {
        ASSERT_TRUE(call.IsCompletedSuccessfully()) << FailureOf(call);
        EXPECT_EQ(call.GetResult()->userstate().selectedheroid(), "hero-tls");
        EXPECT_EQ(server.Calls(kSyncPath).size(), 1u);
    }
    else
    {
        ASSERT_TRUE(call.IsFaulted());
        try
        {
            std::rethrow_exception(call.Exception());
        }
        catch (const RpcException& error)
        {
            // A failed handshake reaches the caller as UNAVAILABLE. The policy retries that
            // status, yet the server's list stays empty because no attempt gets past the
            // handshake.
            EXPECT_EQ(error.StatusCode(), grpc::StatusCode::UNAVAILABLE) << error.what();
        }
        EXPECT_TRUE(server.Calls().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Roots, ChannelTls,
                         ::testing::Values(TlsRow{"TheServersRoot", Trusted::TheServersRoot, true},
                                           TlsRow{"AnotherRoot", Trusted::AnotherRoot, false},
                                           TlsRow{"TheSystemsRoots", Trusted::TheSystemsRoots, false}),
                         [](const ::testing::TestParamInfo<TlsRow>& info)
                         { return std::string(info.param.name); });

TEST_F(ChannelFixture, PlaintextCallsToATlsServerDoNotGetThrough)
{
    Vantrel::Testing::ScriptedServer server(certificate.CertificatePem(), certificate.PrivateKeyPem());
    server.SetDefault(kSyncPath, Vantrel::Testing::CallScript().Answer(AnswerWithHero("hero-tls")));

    // Built by hand because server.Url() would give the https form for a server with a
    // certificate.
    auto call = CallSync("http://" + server.Address(), kCertKey);
    ASSERT_TRUE(StepUntilDone(call));

    ASSERT_TRUE(call.IsFaulted());
    EXPECT_NE(FailureOf(call).find("Unavailable"), std::string::npos) << FailureOf(call);
    EXPECT_TRUE(server.Calls().empty());
}

// ---- HTTP/2 settings
// -----------------------------------------------------------------------------------------

std::optional<int> IntArgument(const grpc::ChannelArguments& arguments, const char* key)
{
    // The C struct only points into storage owned by `arguments`, so it must not be used after
    // that object is gone.
    const grpc_channel_args args = arguments.c_channel_args();
    for (std::size_t i = 0; i < args.num_args; ++i)
    {
        // The key is compared as a string because comparing two char pointers would compare
        // addresses. The type is checked before the value is read, since the value is a union.
        if (std::string(args.args[i].key) == key && args.args[i].type == GRPC_ARG_INTEGER)
        {
            return args.args[i].value.integer;
        }
    }
    // An absent key and a non-integer value both end here, so a missing argument cannot pass for
    // 0.
    return std::nullopt;
}

// Thirty days are 2,592,000,000 ms, above INT_MAX (2,147,483,647); narrowed to 32 bits they would
// become -1,702,967,296. The conversion has to stop at INT_MAX instead, while 20 s fits and
// becomes 20000.
TEST(ChannelSettingsTest, ThirtyDaysOfIdleTimeStayALongTimeInsteadOfWrappingBelowZero)
{
    ChannelSettings settings;
    settings.ConnectionIdleTime = std::chrono::hours(24 * 30);
    settings.PingInterval = std::chrono::seconds(20);
    settings.PingTimeout = std::chrono::seconds(20);

    const auto arguments = GrpcUtils::ChannelArgumentsFor(settings);

    EXPECT_EQ(IntArgument(arguments, GRPC_ARG_CLIENT_IDLE_TIMEOUT_MS), INT_MAX);
    EXPECT_EQ(IntArgument(arguments, GRPC_ARG_KEEPALIVE_TIME_MS), 20000);
    EXPECT_EQ(IntArgument(arguments, GRPC_ARG_KEEPALIVE_TIMEOUT_MS), 20000);
}

TEST(ChannelSettingsTest, TheLastInitDecidesTheArgumentsOfTheNextChannels)
{
    const ChannelSettings before = ChannelSettings::Current();
    ChannelSettings frontend;
    frontend.PingTimeout = std::chrono::seconds(10);
    ChannelSettings orchestrator;
    orchestrator.PingTimeout = std::chrono::seconds(20);

    ChannelSettings::Init(frontend);
    ChannelSettings::Init(orchestrator);
    // Taken while the second settings are still current. The earlier ones are put back before the
    // check, so they return whatever its result. The first Init would have given 10000 here.
    const auto arguments = GrpcUtils::ChannelArgumentsFor(ChannelSettings::Current());
    ChannelSettings::Init(before);

    EXPECT_EQ(IntArgument(arguments, GRPC_ARG_KEEPALIVE_TIMEOUT_MS), 20000);
}

} // namespace
} // namespace Vantrel::Engine::Testing
