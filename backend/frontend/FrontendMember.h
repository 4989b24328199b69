#pragma once

#include "platform/engine/LogType.h"

namespace Vantrel::Engine
{

// One unary member of the frontend client, described once; FrontendServiceClient's frame runs it. The frame
// is: the user check, the token check (a refresh it starts is not waited for), the in-progress line, a new
// channel, the call with the token metadata, the call deadline and (for a member that takes one) the
// caller's cancellation token, then the wait in the member's form. The member's own code sets the request,
// publishes the account (PublishAccount) and writes its success line (LogLine) in the order it has them.
//
// Texts are composite formats ("{0}"): the in-progress, cancelled, failed and empty lines are written with
// the values the member passes to the call; its success line with the values it passes then. A failed line
// is followed by the failure's text (for the guard: the status detail).
//
// What the caller gets is the member's own return: the answer, a part of it, the converted account, or an
// empty result where `nothing` says so.
struct FrontendMember
{
    // A log line: its text (none: no line) and level.
    struct Line
    {
        const char* text = nullptr;
        Platform::LogType level = Platform::LogType::Log;
    };

    // Step 1, with no signed-in user; the warning is logged first, nothing is sent.
    enum class UserCheck
    {
        None,  // no check
        Fail,  // fails with AuthenticationException ("User is null")
        Empty, // completes at once with an empty result
    };

    // How the answer is waited for.
    enum class Wait
    {
        // Failures reach the caller as they are, unlogged.
        Direct,
        // An RpcException is logged (`failed` and the status detail, error level) and raised again unchanged;
        // any other failure passes unlogged.
        Guard,
        // Cancelled, failed and empty answers are logged by `canceled`, `failed` and `empty`; a failure is
        // raised again or, with OnFailure::Nothing, leaves no answer.
        Continuation,
    };

    enum class OnFailure
    {
        Raise,
        Nothing,
    };

    // When there is no answer to hand on: a continuation that saw a cancelled, failed (OnFailure::Nothing) or
    // empty call, or an OK status without a message.
    enum class Nothing
    {
        // The member fails: a cancellation as OperationCanceledException, an empty answer of a member that
        // publishes the account as the conversion's failure, of any other as FrontendCallException.
        Fails,
        // The caller gets an empty result, no failure.
        Empty,
    };

    const char* name = "";
    const char* path = ""; // "/frontend.Hero/UnlockHero"
    UserCheck userCheck = UserCheck::None;
    const char* userWarning = nullptr;
    Wait wait = Wait::Direct;
    // The answer's account state is converted, "account_level" set and the account published.
    bool publishesAccount = false;
    bool takesToken = false;
    // The tagged logger's tag of the member's lines; none: the plain log.
    const char* logTag = nullptr;
    Line inProgress;
    Line success;
    Line canceled;
    Line failed;
    Line empty;
    OnFailure onFailure = OnFailure::Raise;
    Nothing nothing = Nothing::Fails;
    // An empty answer fails the member with FrontendCallException carrying the `empty` text.
    bool emptyRaises = false;
};

} // namespace Vantrel::Engine
