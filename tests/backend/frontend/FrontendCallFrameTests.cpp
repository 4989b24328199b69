/*
 * Runs the frontend client's calls against the scripted local server and checks what the caller,
 * the server and the log each see. A test scripts the answer for a path, starts the call, steps
 * frames until its task is done, and then reads the task and the server's recorded calls. The
 * first tests cover the client's setup, the token header and the deadline; a table then pairs
 * three members with four outcomes.
 */
#include "FrontendFixture.h"

#include "backend/grpc/RpcException.h"

#include <optional>

namespace Vantrel::Engine::Testing
{
namespace
{

using Vantrel::Testing::CallScript;

constexpr const char* kLookupPath = "/frontend.UserData/LookupUser";
constexpr const char* kDeletePath = "/frontend.UserData/DeleteUser";
constexpr const char* kNicknamePath = "/frontend.UserData/UpdateNickname";

TEST_F(FrontendFixture, InitTakesTheStagesEndpointAndSetsTheSyncTimeAndConnectionSettings)
{
    EXPECT_EQ(client->Address(), server.Url());
    EXPECT_EQ(client->Cert(), kCertKey);
    EXPECT_EQ(client->LastUpdated().seconds(), 0);
    EXPECT_EQ(ChannelSettings::Current().PingTimeout, std::chrono::seconds(10));
    EXPECT_EQ(ChannelSettings::Current().PingInterval, std::chrono::seconds(20));
    EXPECT_TRUE(Logged("using frontend service address: " + server.Url()));
}

TEST_F(FrontendFixture, TheTokenHeaderFollowsTheSignInTheRefreshAndTheSignOut)
{
    server.SetDefault(kLookupPath, CallScript().Answer(frontend::LookupUserResponse()));
    // Makes one call and returns the token header the server received, or nullopt when there was
    // none. Checking for exactly one more recorded call ties calls.back() to this call. The checks
    // are EXPECT because ASSERT returns void and cannot be used in a lambda that returns a value.
    const auto lookUp = [&]() -> std::optional<std::string>
    {
        const std::size_t before = server.Calls(kLookupPath).size();
        auto call = client->LookupUser("someone");
        EXPECT_TRUE(StepUntilDone(call));
        EXPECT_TRUE(call.IsCompletedSuccessfully()) << FailureOf(call);
        const auto calls = server.Calls(kLookupPath);
        EXPECT_EQ(calls.size(), before + 1);
        EXPECT_TRUE(calls.back().HasDeadline());
        return calls.back().Header("token");
    };

    // Without a signed-in user the lookup is still sent, just with no token header.
    EXPECT_EQ(lookUp(), std::nullopt);
    EXPECT_FALSE(client->Headers().has_value());

    SignIn();
    // A copy, so that the wait below can notice when the refresh replaces the token.
    const std::string signedIn = auth->Token();
    // The call's token check starts a refresh (none has run since the sign-in) and does not wait for it: the
    // call carries whichever token is held when it is sent.
    const auto first = lookUp();
    ASSERT_TRUE(first.has_value());
    // Either token may have been sent here, so this checks the kind and the user rather than an
    // exact value.
    EXPECT_TRUE(Platform::Services::LocalGuestIdentity::IsGuestToken(*first, auth->User()->UserId)) << *first;
    // Once the token has changed, the next call has to carry the new one, which makes the exact
    // comparison below possible.
    ASSERT_TRUE(StepUntilTrue([&] { return auth->Token() != signedIn; }));
    EXPECT_EQ(lookUp(), auth->Token());

    auth->SignOut();
    EXPECT_FALSE(client->Headers().has_value());
    EXPECT_EQ(lookUp(), std::nullopt);
}

TEST_F(FrontendFixture, AScriptedDelayPastAShortenedDeadlineFailsTheMember)
{
    // The answer is held for 5 s while the deadline is 300 ms, so the deadline ends the call
    // first.
    server.SetDefault(kLookupPath,
                      CallScript().Delay(std::chrono::seconds(5)).Answer(frontend::LookupUserResponse()));
    client->SetCallDeadline(std::chrono::milliseconds(300));

    auto call = client->LookupUser("someone");
    ASSERT_TRUE(StepUntilDone(call));

    // Stops the test here unless there is an exception to rethrow; rethrowing a null exception_ptr
    // is undefined behaviour.
    ASSERT_TRUE(call.IsFaulted());
    try
    {
        std::rethrow_exception(call.Exception());
    }
    catch (const RpcException& error)
    {
        EXPECT_EQ(error.StatusCode(), grpc::StatusCode::DEADLINE_EXCEEDED);
    }
}

// ---- member × outcome
// ----------------------------------------------------------------------------------------

enum class FrameMember
{
    LookupUser,
    DeleteUser,
    UpdateNickname,
};

enum class FrameOutcome
{
    Answer,
    ErrorStatus,
    EmptyAnswer,
    // No sign-in takes place, but the server is scripted as for Answer, so a missing response
    // comes from the client and not from the server.
    NoUser,
};

enum class FrameResult
{
    Response,
    // The task ends without an exception and without a response object.
    None,
    RpcError,
};

struct FrameRow
{
    const char* name;
    FrameMember member;
    FrameOutcome outcome;
    FrameResult result;
    // How many calls the server must have recorded on the member's path; 0 means the client
    // stopped before sending.
    std::size_t sent;
    std::string logLine;
};

class FrontendCallFrame : public FrontendFixture, public ::testing::WithParamInterface<FrameRow>
{
};

TEST_P(FrontendCallFrame, GivesTheMembersResultAndLogLine)
{
    const auto& row = GetParam();
    if (row.outcome != FrameOutcome::NoUser)
    {
        SignIn();
    }
    const char* path = row.member == FrameMember::LookupUser   ? kLookupPath
                       : row.member == FrameMember::DeleteUser ? kDeletePath
                                                               : kNicknamePath;
    CallScript script;
    switch (row.outcome)
    {
    case FrameOutcome::Answer:
    case FrameOutcome::NoUser:
        if (row.member == FrameMember::LookupUser)
        {
            frontend::LookupUserResponse answer;
            answer.set_userid("someone");
            answer.set_runnertag("RUN-1");
            script.Answer(answer);
        }
        else if (row.member == FrameMember::DeleteUser)
        {
            script.Answer(frontend::DeleteUserResponse());
        }
        else
        {
            script.Answer(frontend::UpdateNicknameResponse());
        }
        break;
    case FrameOutcome::ErrorStatus:
        // The request is read before the failure is sent, as the checks further down look at the
        // recorded request of failed calls too.
        script.ReadAll().Fail(grpc::StatusCode::NOT_FOUND, "no such account");
        break;
    case FrameOutcome::EmptyAnswer:
        // The call ends without a response message, which the rows expect to surface as a null
        // result and not as an exception.
        script.AnswerNothing();
        break;
    }
    server.SetDefault(path, script);

    bool hasResponse = false;
    std::exception_ptr failure;
    // Generic because the members' tasks carry different response types; it reduces each to a
    // failure and a flag. GetResult is reached only after a successful completion, so a faulted
    // task leaves its exception in failure instead of throwing here.
    const auto finish = [&](auto task)
    {
        EXPECT_TRUE(StepUntilDone(task));
        failure = task.Exception();
        hasResponse = task.IsCompletedSuccessfully() && task.GetResult() != nullptr;
    };
    switch (row.member)
    {
    case FrameMember::LookupUser:
        finish(client->LookupUser("someone"));
        break;
    case FrameMember::DeleteUser:
        finish(client->DeleteUser());
        break;
    case FrameMember::UpdateNickname:
        finish(client->UpdateNickname("Runner One"));
        break;
    }

    switch (row.result)
    {
    case FrameResult::Response:
        EXPECT_TRUE(hasResponse);
        EXPECT_FALSE(failure);
        break;
    case FrameResult::None:
        EXPECT_FALSE(hasResponse);
        EXPECT_FALSE(failure);
        break;
    case FrameResult::RpcError:
        // The rethrow below needs a non-null exception, so the test ends here if the call did not
        // fail.
        ASSERT_TRUE(failure);
        try
        {
            std::rethrow_exception(failure);
        }
        catch (const RpcException& error)
        {
            EXPECT_EQ(error.StatusCode(), grpc::StatusCode::NOT_FOUND);
            EXPECT_EQ(error.Detail(), "no such account");
        }
        break;
    }
    // A row that expects no call leaves this list empty, so each request check below first makes
    // sure there is an entry to index.
    const auto calls = server.Calls(path);
    EXPECT_EQ(calls.size(), row.sent);
    if (!calls.empty() && row.member == FrameMember::LookupUser)
    {
        EXPECT_EQ(calls[0].Request<frontend::LookupUserRequest>().userid(), "someone");
    }
    if (!calls.empty() && row.member == FrameMember::UpdateNickname)
    {
        EXPECT_EQ(calls[0].Request<frontend::UpdateNicknameRequest>().nickname(), "Runner One");
    }
    if (!calls.empty() && row.member == FrameMember::DeleteUser)
    {
        // Compares the raw request bytes: a protobuf message with no fields set is written as zero
        // bytes.
        EXPECT_EQ(calls[0].Requests().at(0), "");
    }
    EXPECT_TRUE(Logged(row.logLine)) << row.logLine;
}

// Being signed out affects the members differently. LookupNoUser still sends 1 call and gets its
// response. NicknameNoUser skips SignIn, has an answer scripted, yet sends 0 calls, ends with None
// and logs that the user is null. The name field becomes the test's suffix, so it has to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    MembersAndOutcomes, FrontendCallFrame,
    ::testing::Values(
        FrameRow{"LookupAnswer", FrameMember::LookupUser, FrameOutcome::Answer, FrameResult::Response, 1,
                 R"(LookupUser succeeded: {"userId":"someone","runnerTag":"RUN-1"})"},
        FrameRow{"LookupError", FrameMember::LookupUser, FrameOutcome::ErrorStatus, FrameResult::RpcError, 1,
                 "LookupUser in progress: someone"},
        FrameRow{"LookupEmpty", FrameMember::LookupUser, FrameOutcome::EmptyAnswer, FrameResult::None, 1,
                 "LookupUser succeeded: null"},
        FrameRow{"LookupNoUser", FrameMember::LookupUser, FrameOutcome::NoUser, FrameResult::Response, 1,
                 "LookupUser in progress: someone"},
        FrameRow{"DeleteAnswer", FrameMember::DeleteUser, FrameOutcome::Answer, FrameResult::Response, 1,
                 "DeleteUser succeeded: {}"},
        FrameRow{"DeleteError", FrameMember::DeleteUser, FrameOutcome::ErrorStatus, FrameResult::RpcError, 1,
                 "DeleteUser in progress"},
        FrameRow{"NicknameAnswer", FrameMember::UpdateNickname, FrameOutcome::Answer, FrameResult::Response,
                 1, "UpdateNickname succeeded: "},
        FrameRow{
            "NicknameError", FrameMember::UpdateNickname, FrameOutcome::ErrorStatus, FrameResult::RpcError, 1,
            R"(update nickname encountered an error: Status(StatusCode="NotFound", Detail="no such account"))"},
        FrameRow{"NicknameEmpty", FrameMember::UpdateNickname, FrameOutcome::EmptyAnswer, FrameResult::None,
                 1, "update nickname task returned with null result"},
        FrameRow{"NicknameNoUser", FrameMember::UpdateNickname, FrameOutcome::NoUser, FrameResult::None, 0,
                 "user is null; cannot update nickname"}),
    [](const ::testing::TestParamInfo<FrameRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Engine::Testing
