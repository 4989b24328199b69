/*
 * Drives the account calls of the frontend client against a scripted server and checks what comes
 * back, what is published and what is logged. One table pairs client members with outcomes, a
 * second pins the bytes that each caller's request puts on the wire, and the last tests follow
 * Sync through repeated, overlapping and delayed calls and an answer that does not convert. A test
 * scripts the answer for a path, starts a call and steps until its task ends; the results are then
 * read from the task, the server's list of calls, the account holder and the journal.
 */
#include "AccountCallsFixture.h"
#include "tests/support/backend/HexBytes.h"

#include "backend/account/UserStateConversionError.h"
#include "backend/grpc/AuthenticationException.h"
#include "backend/grpc/RpcException.h"
#include "definition/deck.pb.h"
#include "definition/hero.pb.h"
#include "definition/sync.pb.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Vantrel::Testing::HexBytes;

using Vantrel::Testing::CallScript;
using Vantrel::Testing::UserStateSamples;

// ---- member × outcome ------------------------------------------------------------------------------------

enum class Member
{
    Sync,
    SelectHero,
    UnlockHero,
    // Calls UpgradeHero with its second argument true; the next case passes false, where the
    // answer is still converted and returned but does not reach the holder.
    UpgradeHeroPublishing,
    UpgradeHeroKept,
    UpdateEquippedDeckItems,
    UpgradeDeckItem,
};

enum class Outcome
{
    Answer,          // an answer with the account state
    ErrorStatus,     // NOT_FOUND "no such account"
    EmptyAnswer,     // OK without a message
    StatelessAnswer, // an answer without the account state
    NoUser,          // nobody signed in
};

// An empty answer and one without a state both end as ConversionError; the log line is what tells
// them apart.
enum class Result
{
    Response,
    RpcError,
    AuthenticationError,
    ConversionError,
};

struct MemberRow
{
    const char* name;
    Member member;
    Outcome outcome;
    Result result;
    bool published;   // the answer's account replaced the held one (and the screens and listeners heard)
    std::size_t sent; // calls the server received
    const char* tag;  // the tagged logger's tag of `line`, or null for the plain log
    std::string line;
};

// The two upgrade cases share a path because they differ only in an argument to the client's
// method.
const char* PathOf(Member member)
{
    switch (member)
    {
    case Member::Sync:
        return "/frontend.Sync/Sync";
    case Member::SelectHero:
        return "/frontend.Hero/SelectHero";
    case Member::UnlockHero:
        return "/frontend.Hero/UnlockHero";
    case Member::UpgradeHeroPublishing:
    case Member::UpgradeHeroKept:
        return "/frontend.Hero/UpgradeHero";
    case Member::UpdateEquippedDeckItems:
        return "/frontend.Deck/UpdateEquippedDeckItems";
    case Member::UpgradeDeckItem:
        return "/frontend.Deck/UpgradeDeckItem";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new member is left out.
    return "";
}

// The member's answer, with the state or without.
template <class Response> CallScript AnswerOf(const commons::UserState* state)
{
    Response answer;
    // A null state leaves the field unset, which on the wire differs from a state that is present
    // but empty; this is what makes the stateless outcome.
    if (state != nullptr)
    {
        *answer.mutable_userstate() = *state;
    }
    return CallScript().Answer(answer);
}

// The response type must match the method that PathOf gives for the same member, or the client
// would parse the bytes as another message.
CallScript AnswerFor(Member member, const commons::UserState* state)
{
    switch (member)
    {
    case Member::Sync:
        return AnswerOf<frontend::SyncResponse>(state);
    case Member::SelectHero:
        return AnswerOf<frontend::SelectHeroResponse>(state);
    case Member::UnlockHero:
        return AnswerOf<frontend::UnlockHeroResponse>(state);
    case Member::UpgradeHeroPublishing:
    case Member::UpgradeHeroKept:
        return AnswerOf<frontend::UpgradeHeroResponse>(state);
    case Member::UpdateEquippedDeckItems:
        return AnswerOf<frontend::UpdateEquippedDeckItemsResponse>(state);
    case Member::UpgradeDeckItem:
        return AnswerOf<frontend::UpgradeDeckItemResponse>(state);
    }
    return {};
}

// Runs one member under one outcome and reduces its typed task to the few facts that the test
// compares.
class AccountMemberOutcome : public AccountCallsFixture, public ::testing::WithParamInterface<MemberRow>
{
protected:
    // The members return tasks of different types, so only what they share is kept. The failure
    // stays an exception_ptr so that the test can rethrow it and look at its exact type.
    struct Finished
    {
        bool completed = false;
        bool hasResponse = false;
        std::exception_ptr failure;
    };

    // Steps the task to its end first, since neither the exception nor the result is settled
    // before that.
    template <class T> Finished Finish(Platform::Task<T> task)
    {
        Finished finished;
        finished.completed = StepUntilDone(task);
        finished.failure = task.Exception();
        // The result is read only from a task that succeeded; for one that failed, hasResponse
        // stays false.
        if (task.IsCompletedSuccessfully())
        {
            finished.hasResponse = task.GetResult() != nullptr;
        }
        return finished;
    }

    // The arguments are fixed because the table's log lines quote them: SelectHero(3, 301, false)
    // is the 3|301 there, and UpgradeDeckItem(12) is the 12.
    Finished Run(Member member)
    {
        switch (member)
        {
        case Member::Sync:
            return Finish(client->Sync());
        case Member::SelectHero:
            return Finish(client->SelectHero(3, 301, false));
        case Member::UnlockHero:
            return Finish(client->UnlockHero(4));
        case Member::UpgradeHeroPublishing:
            return Finish(client->UpgradeHero(5, true));
        case Member::UpgradeHeroKept:
            return Finish(client->UpgradeHero(5, false));
        case Member::UpdateEquippedDeckItems:
            // The progress line quotes this request as 11,20,13 while the success line is expected
            // to read 11,13, so success does not echo the request.
            return Finish(client->UpdateEquippedDeckItems({11, 20, 13}));
        case Member::UpgradeDeckItem:
            return Finish(client->UpgradeDeckItem(12));
        }
        return {};
    }
};

TEST_P(AccountMemberOutcome, GivesTheResultPublishesOnlyAnAcceptedStateAndLogs)
{
    const MemberRow& row = GetParam();
    if (row.outcome != Outcome::NoUser)
    {
        SignIn();
    }
    // An account is held beforehand so that a kept account can be told from a replaced one, and
    // its MMR of 100 is the figure the tier check must set against the new 250.
    holder.SetUserData(Account("RUN-OLD", 100.0f));
    // Setting up the old account may itself write to the journal; clearing it leaves only what the
    // call causes.
    journal.clear();

    UserStateSamples::Shape shape;
    shape.runnerTag = "RUN-NEW";
    shape.mmr = 250.0f;
    // The old account was converted above without setting the analytics property, so a failed call
    // can be expected to leave it unset, and a 9 can only come from this state.
    shape.accountLevel = 9;
    const commons::UserState state = UserStateSamples::Accepted(shape);
    switch (row.outcome)
    {
    case Outcome::Answer:
    // With nobody signed in a good answer is scripted all the same, so a call sent by mistake
    // would succeed and be caught both by the result and by the expected count of 0.
    case Outcome::NoUser:
        server.SetDefault(PathOf(row.member), AnswerFor(row.member, &state));
        break;
    case Outcome::ErrorStatus:
        // The request is read before the status is returned; the code and the detail given here
        // are the ones that the RpcError case looks for.
        server.SetDefault(PathOf(row.member),
                          CallScript().ReadAll().Fail(grpc::StatusCode::NOT_FOUND, "no such account"));
        break;
    case Outcome::EmptyAnswer:
        server.SetDefault(PathOf(row.member), CallScript().AnswerNothing());
        break;
    case Outcome::StatelessAnswer:
        server.SetDefault(PathOf(row.member), AnswerFor(row.member, nullptr));
        break;
    }

    const Finished finished = Run(row.member);
    // A task that is still running has neither a result nor an exception to compare, so the test
    // stops here.
    ASSERT_TRUE(finished.completed);

    switch (row.result)
    {
    case Result::Response:
        EXPECT_FALSE(finished.failure);
        EXPECT_TRUE(finished.hasResponse);
        break;
    case Result::RpcError:
        // This check must be fatal, as must its twins in the cases below: rethrowing a null
        // exception_ptr is undefined behaviour.
        ASSERT_TRUE(finished.failure);
        try
        {
            std::rethrow_exception(finished.failure);
        }
        catch (const RpcException& error)
        {
            EXPECT_EQ(error.StatusCode(), grpc::StatusCode::NOT_FOUND);
            EXPECT_EQ(error.Detail(), "no such account");
        }
        catch (...)
        {
            // Another exception type ends here as a failure with a clear text instead of escaping
            // from the test body.
            ADD_FAILURE() << "not an RpcException";
        }
        break;
    case Result::AuthenticationError:
        ASSERT_TRUE(finished.failure);
        try
        {
            std::rethrow_exception(finished.failure);
        }
        catch (const AuthenticationException& error)
        {
            EXPECT_STREQ(error.what(), "User is null");
        }
        catch (...)
        {
            ADD_FAILURE() << "not an AuthenticationException";
        }
        break;
    case Result::ConversionError:
        ASSERT_TRUE(finished.failure);
        try
        {
            std::rethrow_exception(finished.failure);
        }
        catch (const UserStateConversionError& error)
        {
            // The same text is expected for an empty answer and for one without a state.
            EXPECT_EQ(std::string(error.what()), "the answer carries no userState");
        }
        catch (...)
        {
            ADD_FAILURE() << "not a UserStateConversionError";
        }
        break;
    }

    // The count is 1 for each outcome that reaches the server, failed ones included, so a retry
    // would show up here; with nobody signed in it is 0.
    EXPECT_EQ(server.Calls(PathOf(row.member)).size(), row.sent);
    if (row.published)
    {
        // The order in the journal carries meaning: the tier check needs the 100 of the old
        // account, so it comes before SetUserData, and the lobby and the listeners follow once the
        // holder has the new account.
        EXPECT_EQ(HeldTag(), "RUN-NEW");
        // The conversion's gold setter redraws the top frame first; then the publishing, in its order.
        EXPECT_EQ(journal, (std::vector<std::string>{"TopFrame.Refresh", "CheckMmrDiff 250 over 100",
                                                     "SetUserData", "TopFrame.Refresh", "Lobby.Refresh",
                                                     "UserDataSyncEvent RUN-NEW"}));
    }
    else
    {
        // UpgradeHeroKept comes through here as well when its call succeeds: the caller has a
        // response, yet the old account stays held and nobody is told.
        EXPECT_EQ(HeldTag(), "RUN-OLD");
        EXPECT_FALSE(AnythingPublished());
    }
    // Every accepted state sets the account level property, published or not.
    EXPECT_EQ(AccountLevelProperty(), row.result == Result::Response ? "9" : "unset");
    // Sync writes to the tagged logger and the other members to the plain log, so each line is
    // looked up where its member writes it.
    if (row.tag != nullptr)
    {
        EXPECT_TRUE(TaggedLogged(row.tag, row.line)) << row.line;
    }
    else
    {
        EXPECT_TRUE(Logged(row.line)) << row.line;
    }
}

// Taken from the client, so a change of the tag's text does not break the table.
constexpr const char* kTag = FrontendServiceClient::kLogTag;
// The status as it stands at the end of the client's error lines; the rows for UnlockHero and the
// members after it add their own prefix.
const std::string kNotFound = R"(Status(StatusCode="NotFound", Detail="no such account"))";

// Each row names one line that must be in the log, not the whole log. For Sync that line tells an
// empty answer (null) from a stateless one ({}). SelectHero waits directly, and its failed rows
// look for the progress line, whereas the members after it log an error or a null result of their
// own. A stateless answer is not null to them, so their rows expect the progress line again and
// the conversion is what fails. UpgradeHeroKeptAnswer is the one row with a response and no
// publishing.
INSTANTIATE_TEST_SUITE_P(
    MembersAndOutcomes, AccountMemberOutcome,
    ::testing::Values(
        // Sync
        MemberRow{"SyncAnswer", Member::Sync, Outcome::Answer, Result::Response, true, 1, kTag,
                  "Sync --- Friends: FRIEND-1,FRIEND-2"},
        MemberRow{"SyncError", Member::Sync, Outcome::ErrorStatus, Result::RpcError, false, 1, kTag,
                  R"(Sync in progress: last updated "1970-01-01T00:00:00Z")"},
        MemberRow{"SyncEmpty", Member::Sync, Outcome::EmptyAnswer, Result::ConversionError, false, 1, kTag,
                  "Sync succeeded: null"},
        MemberRow{"SyncStateless", Member::Sync, Outcome::StatelessAnswer, Result::ConversionError, false, 1,
                  kTag, "Sync succeeded: {}"},
        MemberRow{"SyncNoUser", Member::Sync, Outcome::NoUser, Result::AuthenticationError, false, 0, kTag,
                  "Sync --- user is null; failed to sync user data"},
        // SelectHero: a direct wait
        MemberRow{"SelectAnswer", Member::SelectHero, Outcome::Answer, Result::Response, true, 1, nullptr,
                  "SelectHero succeeded: 3|301"},
        MemberRow{"SelectError", Member::SelectHero, Outcome::ErrorStatus, Result::RpcError, false, 1,
                  nullptr, "SelectHero in progress: 3|301"},
        MemberRow{"SelectEmpty", Member::SelectHero, Outcome::EmptyAnswer, Result::ConversionError, false, 1,
                  nullptr, "SelectHero in progress: 3|301"},
        MemberRow{"SelectStateless", Member::SelectHero, Outcome::StatelessAnswer, Result::ConversionError,
                  false, 1, nullptr, "SelectHero in progress: 3|301"},
        MemberRow{"SelectNoUser", Member::SelectHero, Outcome::NoUser, Result::AuthenticationError, false, 0,
                  nullptr, "user is null; cannot select hero"},
        // UnlockHero: a continuation
        MemberRow{"UnlockAnswer", Member::UnlockHero, Outcome::Answer, Result::Response, true, 1, nullptr,
                  "UnlockHero succeeded: 4"},
        MemberRow{"UnlockError", Member::UnlockHero, Outcome::ErrorStatus, Result::RpcError, false, 1,
                  nullptr, "hero unlock encountered an error: " + kNotFound},
        MemberRow{"UnlockEmpty", Member::UnlockHero, Outcome::EmptyAnswer, Result::ConversionError, false, 1,
                  nullptr, "hero unlock task returned with null result"},
        MemberRow{"UnlockStateless", Member::UnlockHero, Outcome::StatelessAnswer, Result::ConversionError,
                  false, 1, nullptr, "UnlockHero in progress: 4"},
        MemberRow{"UnlockNoUser", Member::UnlockHero, Outcome::NoUser, Result::AuthenticationError, false, 0,
                  nullptr, "user is null; cannot unlock hero"},
        // UpgradeHero, publishing and not
        MemberRow{"UpgradeHeroAnswer", Member::UpgradeHeroPublishing, Outcome::Answer, Result::Response, true,
                  1, nullptr, "UpgradeHero succeeded: 5"},
        MemberRow{"UpgradeHeroKeptAnswer", Member::UpgradeHeroKept, Outcome::Answer, Result::Response, false,
                  1, nullptr, "UpgradeHero succeeded: 5"},
        MemberRow{"UpgradeHeroError", Member::UpgradeHeroKept, Outcome::ErrorStatus, Result::RpcError, false,
                  1, nullptr, "hero upgrade encountered an error: " + kNotFound},
        MemberRow{"UpgradeHeroEmpty", Member::UpgradeHeroPublishing, Outcome::EmptyAnswer,
                  Result::ConversionError, false, 1, nullptr, "hero upgrade task returned with null result"},
        MemberRow{"UpgradeHeroStateless", Member::UpgradeHeroKept, Outcome::StatelessAnswer,
                  Result::ConversionError, false, 1, nullptr, "UpgradeHero in progress: 5"},
        MemberRow{"UpgradeHeroNoUser", Member::UpgradeHeroPublishing, Outcome::NoUser,
                  Result::AuthenticationError, false, 0, nullptr, "user is null; cannot update hero"},
        // UpdateEquippedDeckItems: its failure reaches the caller
        MemberRow{"EquipAnswer", Member::UpdateEquippedDeckItems, Outcome::Answer, Result::Response, true, 1,
                  nullptr, "UpdateEquippedDeckItems succeeded: 11,13"},
        MemberRow{"EquipError", Member::UpdateEquippedDeckItems, Outcome::ErrorStatus, Result::RpcError,
                  false, 1, nullptr, "update equipped deck items encountered an error: " + kNotFound},
        MemberRow{"EquipEmpty", Member::UpdateEquippedDeckItems, Outcome::EmptyAnswer,
                  Result::ConversionError, false, 1, nullptr,
                  "update equipped deck items task returned with null result"},
        MemberRow{"EquipStateless", Member::UpdateEquippedDeckItems, Outcome::StatelessAnswer,
                  Result::ConversionError, false, 1, nullptr,
                  "UpdateEquippedDeckItems in progress: 11,20,13"},
        MemberRow{"EquipNoUser", Member::UpdateEquippedDeckItems, Outcome::NoUser,
                  Result::AuthenticationError, false, 0, nullptr,
                  "user is null; cannot update equipped items"},
        // UpgradeDeckItem
        MemberRow{"UpgradeItemAnswer", Member::UpgradeDeckItem, Outcome::Answer, Result::Response, true, 1,
                  nullptr, "UpgradeDeckItem succeeded 12"},
        MemberRow{"UpgradeItemError", Member::UpgradeDeckItem, Outcome::ErrorStatus, Result::RpcError, false,
                  1, nullptr, "upgrade deck item encountered an error: " + kNotFound},
        MemberRow{"UpgradeItemEmpty", Member::UpgradeDeckItem, Outcome::EmptyAnswer, Result::ConversionError,
                  false, 1, nullptr, "upgrade deck item task returned with null result"},
        MemberRow{"UpgradeItemStateless", Member::UpgradeDeckItem, Outcome::StatelessAnswer,
                  Result::ConversionError, false, 1, nullptr, "UpgradeDeckItem in progress: 12"},
        MemberRow{"UpgradeItemNoUser", Member::UpgradeDeckItem, Outcome::NoUser, Result::AuthenticationError,
                  false, 0, nullptr, "user is null; cannot upgrade deck item"}),
    [](const ::testing::TestParamInfo<MemberRow>& info) { return std::string(info.param.name); });

// ---- requests as their callers send them -----------------------------------------------------------------

struct RequestRow
{
    const char* name; // the caller
    // Hides each member's own result type behind Task<void>, which lets one table hold calls to
    // all of them.
    std::function<Platform::Task<void>(FrontendServiceClient&)> send;
    const char* path;
    std::string bytes;     // the request on the wire, in hex
    bool published = true; // the answer's account is held afterwards (the upgrade screen installs its own)
};

// Turns a typed task into one without a result. Taking the task by value keeps it alive in the
// coroutine while it runs, and co_await passes a failure on, so the test still sees a faulted
// task.
template <class T> Platform::Task<void> Dropped(Platform::Task<T> task)
{
    co_await task;
}

class AccountRequest : public AccountCallsFixture, public ::testing::WithParamInterface<RequestRow>
{
};

TEST_P(AccountRequest, GoesOutAsTheCallerSendsItWithTheToken)
{
    const RequestRow& row = GetParam();
    SignIn();
    const commons::UserState state = UserStateSamples::Accepted();
    // The paths of all members are scripted, so a request sent to the wrong one is answered too
    // and then shows up as a missing call on row.path.
    for (const Member member : {Member::Sync, Member::SelectHero, Member::UnlockHero, Member::UpgradeHeroKept,
                                Member::UpdateEquippedDeckItems, Member::UpgradeDeckItem})
    {
        server.SetDefault(PathOf(member), AnswerFor(member, &state));
    }

    // The member's token check starts the refresh that is due since the sign-in, without waiting for it: the
    // call carries the token held then or the refreshed one.
    const std::string before = auth->Token();
    Platform::Task<void> sent = row.send(*client);
    ASSERT_TRUE(StepUntilDone(sent));
    ASSERT_TRUE(sent.IsCompletedSuccessfully()) << FailureOf(sent);

    const auto calls = server.Calls(row.path);
    // Exactly one call with one message is expected, which also makes the indexing below valid.
    ASSERT_EQ(calls.size(), 1U);
    ASSERT_EQ(calls[0].RequestCount(), 1U);
    EXPECT_EQ(HexBytes(calls[0].Requests()[0]), row.bytes);
    const auto token = calls[0].Header("token");
    ASSERT_TRUE(token.has_value());
    EXPECT_TRUE(*token == before || *token == auth->Token()) << *token;
    // The count over all paths is 1 as well, so a member sends nothing besides its own request,
    // not even a Sync to fetch the account afterwards.
    EXPECT_EQ(server.Calls().size(), 1U);
    // The holder starts empty in this test, so none means that nothing was published, as with
    // UpgradeHero(15, false); RUN-1 is the tag of the unchanged sample state.
    EXPECT_EQ(HeldTag(), row.published ? "RUN-1" : "none");
}

// The bytes are protobuf wire format. A tag byte is the field number times 8 plus the wire type:
// 0A is field 1 with a length, 12 is field 2 with a length, 18 is field 3 as a varint. Ids of
// heroes and skins go as decimal text, so hero 12 is 0A 02 31 32. Fields at their default are left
// out: skinOnly true adds 18 01 and false adds nothing, and item 0 or an empty deck gives an empty
// body. Sync's 0A 00 is a field that is present without content, as the epoch is zero throughout.
INSTANTIATE_TEST_SUITE_P(
    Callers, AccountRequest,
    ::testing::Values(
        // heroId "3", skinId "301", skinOnly false; trailId never
        RequestRow{"RunnerListPicksARunner", [](auto& c) { return Dropped(c.SelectHero(3, 301, false)); },
                   "/frontend.Hero/SelectHero", "0A 01 33 12 03 33 30 31"},
        RequestRow{"SkinSlotPicksASkin", [](auto& c) { return Dropped(c.SelectHero(3, 302, true)); },
                   "/frontend.Hero/SelectHero", "0A 01 33 12 03 33 30 32 18 01"},
        RequestRow{"LockerRoomChangesTheSkin", [](auto& c) { return Dropped(c.SelectHero(12, 1201, true)); },
                   "/frontend.Hero/SelectHero", "0A 02 31 32 12 04 31 32 30 31 18 01"},
        RequestRow{"RunnerSlotUnlocks", [](auto& c) { return Dropped(c.UnlockHero(4)); },
                   "/frontend.Hero/UnlockHero", "0A 01 34"},
        RequestRow{"RunnerUpgradeScreenUpgrades", [](auto& c) { return Dropped(c.UpgradeHero(15, false)); },
                   "/frontend.Hero/UpgradeHero", "0A 02 31 35", false},
        // item 20 into the second slot of 11, 12, 13: 11, 20, 13, packed under tag byte 10
        RequestRow{"DeckSlotReplacesAnItem",
                   [](auto& c) {
                       // Ids below 128 take one byte each: 11, 20 and 13 are 0B, 14 and 0D, after
                       // the length 03.
                       return Dropped(c.UpdateEquippedDeckItems({11, 20, 13}));
                   },
                   "/frontend.Deck/UpdateEquippedDeckItems", "0A 03 0B 14 0D"},
        RequestRow{"DeckSlotFillsAnEmptySlot",
                   [](auto& c) {
                       // The new item goes to the end, and four ids of one byte each give the
                       // length 04.
                       return Dropped(c.UpdateEquippedDeckItems({11, 12, 13, 20}));
                   },
                   "/frontend.Deck/UpdateEquippedDeckItems", "0A 04 0B 0C 0D 14"},
        RequestRow{"DeckSlotWithNothingEquipped",
                   [](auto& c) { return Dropped(c.UpdateEquippedDeckItems({})); },
                   "/frontend.Deck/UpdateEquippedDeckItems", ""},
        RequestRow{"DeckSlotWithANegativeId",
                   [](auto& c) {
                       // A negative id is sign-extended to 64 bits and takes ten bytes, FF nine
                       // times and then 01. 300 takes two: its low seven bits, 44, with the
                       // continuation bit give AC, and the remaining 2 gives 02. Ten and two make
                       // the length 0C.
                       return Dropped(c.UpdateEquippedDeckItems({-1, 300}));
                   },
                   "/frontend.Deck/UpdateEquippedDeckItems", "0A 0C FF FF FF FF FF FF FF FF FF 01 AC 02"},
        RequestRow{"DeckCardUpgrades", [](auto& c) { return Dropped(c.UpgradeDeckItem(12)); },
                   "/frontend.Deck/UpgradeDeckItem", "08 0C"},
        RequestRow{"DeckCardUpgradesItemZero", [](auto& c) { return Dropped(c.UpgradeDeckItem(0)); },
                   "/frontend.Deck/UpgradeDeckItem", ""},
        RequestRow{"LobbySyncs", [](auto& c) { return Dropped(c.Sync()); }, "/frontend.Sync/Sync", "0A 00"}),
    [](const ::testing::TestParamInfo<RequestRow>& info) { return std::string(info.param.name); });

// ---- Sync ------------------------------------------------------------------------------------------------

TEST_F(AccountCallsFixture, EverySyncAsksFromTheEpochAndTheLastAnswerWins)
{
    // The three Syncs below receive MMR 120, 90 and 120 again, so the held account goes down as
    // well as up.
    SignIn();
    UserStateSamples::Shape first;
    first.runnerTag = "RUN-FIRST";
    first.mmr = 120.0f;
    UserStateSamples::Shape second;
    second.runnerTag = "RUN-SECOND";
    second.mmr = 90.0f;
    const commons::UserState firstState = UserStateSamples::Accepted(first);
    const commons::UserState secondState = UserStateSamples::Accepted(second);
    // Queued answers are used in order, one for each Sync. The third repeats the first state,
    // which shows that an earlier state replaces a later one without being compared with it.
    server.Enqueue(kSyncPath, AnswerFor(Member::Sync, &firstState));
    server.Enqueue(kSyncPath, AnswerFor(Member::Sync, &secondState));
    server.Enqueue(kSyncPath, AnswerFor(Member::Sync, &firstState));

    // A lambda that returns a value cannot use the ASSERT macros, so it checks with EXPECT and
    // gives back "failed" instead of reading the result of a task that did not succeed.
    const auto sync = [&]() -> std::string
    {
        auto call = client->Sync();
        EXPECT_TRUE(StepUntilDone(call));
        EXPECT_TRUE(call.IsCompletedSuccessfully()) << FailureOf(call);
        return call.IsCompletedSuccessfully() ? call.GetResult()->RunnerTag() : std::string("failed");
    };
    EXPECT_EQ(sync(), "RUN-FIRST");
    EXPECT_EQ(sync(), "RUN-SECOND");
    EXPECT_EQ(HeldTag(), "RUN-SECOND");
    // A change of region sets the endpoints up again; the time asked from stays the epoch.
    client->Init();
    EXPECT_EQ(sync(), "RUN-FIRST");

    const auto calls = server.Calls(kSyncPath);
    ASSERT_EQ(calls.size(), 3U);
    // A client that remembered its last sync would send a timestamp with content from the second
    // call on; all three requests must be the same two bytes.
    for (const auto& call : calls)
    {
        EXPECT_EQ(HexBytes(call.Requests().at(0)), "0A 00");
    }
    // The popup was asked each time, against the account held before (the second answer's MMR fell).
    std::vector<std::string> checks;
    // Searching with rfind from position 0 can match only at the start, which makes it a prefix
    // test.
    for (const auto& entry : journal)
    {
        if (entry.rfind("CheckMmrDiff", 0) == 0)
        {
            checks.push_back(entry);
        }
    }
    // The first check finds no held account; each later one is set against the answer just before
    // it, 90 over 120 and then 120 over 90.
    EXPECT_EQ(checks, (std::vector<std::string>{"CheckMmrDiff 120 over none", "CheckMmrDiff 90 over 120",
                                                "CheckMmrDiff 120 over 90"}));
}

TEST_F(AccountCallsFixture, OfTwoSyncsInFlightEachPublishesAndTheLastToFinishWins)
{
    // RUN-SLOW is asked for first but finishes last, so the result shows whether the order of
    // starting or of finishing decides.
    SignIn();
    UserStateSamples::Shape slow;
    slow.runnerTag = "RUN-SLOW";
    UserStateSamples::Shape quick;
    quick.runnerTag = "RUN-QUICK";
    frontend::SyncResponse slowAnswer;
    *slowAnswer.mutable_userstate() = UserStateSamples::Accepted(slow);
    frontend::SyncResponse quickAnswer;
    *quickAnswer.mutable_userstate() = UserStateSamples::Accepted(quick);
    // The first answer is held back until the second Sync has ended.
    std::atomic<bool> release{false};
    // The handler runs alongside the test, hence the atomic flag, and it captures locals by
    // reference, so they must live until the first call has ended. It reads the request, then
    // sleeps in steps of 5 ms until release is set; the loop also ends when Sleep returns false.
    server.Enqueue(kSyncPath, CallScript::Handle(
                                  [&](Vantrel::Testing::ScriptedCall& call)
                                  {
                                      std::string request;
                                      call.ReadRaw(request);
                                      while (!release && call.Sleep(std::chrono::milliseconds(5)))
                                      {
                                      }
                                      call.Write(slowAnswer);
                                      return grpc::Status::OK;
                                  }));
    server.Enqueue(kSyncPath, CallScript().Answer(quickAnswer));

    auto first = client->Sync();
    // Without this wait the second Sync could reach the server first and be given the held-back
    // answer, and it could then not finish before release is set.
    ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kSyncPath).size() == 1; }));
    auto second = client->Sync();
    ASSERT_TRUE(StepUntilDone(second));
    EXPECT_EQ(HeldTag(), "RUN-QUICK");
    // Set only after RUN-QUICK has been looked for in the holder, which fixes the order of the two
    // publications.
    release = true;
    ASSERT_TRUE(StepUntilDone(first));
    ASSERT_TRUE(first.IsCompletedSuccessfully()) << FailureOf(first);

    EXPECT_EQ(HeldTag(), "RUN-SLOW");
    std::vector<std::string> events;
    for (const auto& entry : journal)
    {
        if (entry.rfind("UserDataSyncEvent", 0) == 0)
        {
            events.push_back(entry);
        }
    }
    // Two events are expected, not one: the call that finishes last publishes even though a
    // request started after it has already been answered.
    EXPECT_EQ(events,
              (std::vector<std::string>{"UserDataSyncEvent RUN-QUICK", "UserDataSyncEvent RUN-SLOW"}));
}

TEST_F(AccountCallsFixture, SyncStartedBeforeTheSignInStartUpEndsWaitsForItThenProceeds)
{
    SignIn(); // the identity keeps this user for the next start-up
    // Kept to show at the end that the wait finished with the same user and not with a new one.
    const std::string userId = auth->User()->UserId;
    // Set before the client is made, so that its start-up finds the cloud still initialising.
    cloud.initializing = true;
    MakeClient();
    const commons::UserState state = UserStateSamples::Accepted();
    server.SetDefault(kSyncPath, AnswerFor(Member::Sync, &state));

    auto sync = client->Sync();
    // Half a second of stepping gives a Sync that ignored the wait time to show itself, by ending
    // or by reaching the server.
    StepFor(std::chrono::milliseconds(500));
    EXPECT_FALSE(sync.IsCompleted());
    EXPECT_TRUE(server.Calls(kSyncPath).empty());
    EXPECT_TRUE(Logged("Sync: Waiting for user to be initialized..."));

    // Nothing is called again after this: the pending Sync notices the change while the test
    // steps, and it sends a single request.
    cloud.initializing = false;
    ASSERT_TRUE(StepUntilDone(sync));
    ASSERT_TRUE(sync.IsCompletedSuccessfully()) << FailureOf(sync);
    EXPECT_EQ(auth->User()->UserId, userId);
    EXPECT_EQ(server.Calls(kSyncPath).size(), 1U);
    EXPECT_EQ(HeldTag(), "RUN-1");
}

TEST_F(AccountCallsFixture, SyncAfterAFailedStartUpFailsWithoutSending)
{
    // Sync has to start while start-up is still pending, so that it waits first and finds the user
    // missing only when the wait is over.
    cloud.initializing = true;
    MakeClient();
    auto sync = client->Sync();
    // The check ends without passing: start-up ends initialised, with nobody signed in.
    cloud.initializing = false;
    // Both flags change before the next step, so the waiting Sync does not meet a cloud that is
    // initialised but not yet marked as failed.
    cloud.failed = true;
    ASSERT_TRUE(StepUntilDone(sync));
    ASSERT_TRUE(sync.IsFaulted());
    // The same text as for a call with nobody signed in; the failure is settled in the client,
    // before a request is sent.
    EXPECT_EQ(FailureOf(sync), "User is null");
    EXPECT_TRUE(server.Calls(kSyncPath).empty());
    EXPECT_EQ(HeldTag(), "none");
}

// Here the answer does carry a state, but converting it fails. The conversion therefore has to be
// complete before anything is published, or the holder would lose an account it cannot replace.
TEST_F(AccountCallsFixture, AStateThatDoesNotConvertKeepsTheHeldAccount)
{
    SignIn();
    holder.SetUserData(Account("RUN-OLD", 100.0f));
    journal.clear();
    // Starts from a state that converts, so the id changed below is the one reason for the
    // failure.
    commons::UserState rejected = UserStateSamples::Accepted();
    rejected.set_selectedheroid("three"); // ids travel as decimal text
    server.SetDefault("/frontend.Hero/UnlockHero", AnswerFor(Member::UnlockHero, &rejected));

    auto unlock = client->UnlockHero(4);
    ASSERT_TRUE(StepUntilDone(unlock));
    ASSERT_TRUE(unlock.IsFaulted());
    EXPECT_EQ(HeldTag(), "RUN-OLD");
    // Redraws of the top frame are not counted here, since a conversion may cause one before it
    // fails.
    EXPECT_FALSE(AnythingPublished());
    EXPECT_FALSE(Logged("UnlockHero succeeded"));
}

} // namespace
} // namespace Vantrel::Engine::Testing
