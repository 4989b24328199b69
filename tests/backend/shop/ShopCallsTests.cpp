/*
 * Tests the shop's three calls on the client itself, without the purchase flow around them. One
 * table checks what goes out: path, request bytes, deadline and token. The other tests script an
 * answer or a failure, run the call to its end and check the state left behind: an accepted
 * catalogue, layout or account replaces the held one, while a failure leaves the old one in place.
 * Finish steps a task to its end and EndOf turns its exception into an Ended value, which lets the
 * rows name the failure they expect.
 */
#include "ShopFixture.h"
#include "tests/support/backend/HexBytes.h"

#include "backend/account/UserStateConversionError.h"
#include "backend/frontend/FrontendCallException.h"
#include "backend/grpc/RpcException.h"
#include "backend/shop/ProductConversionError.h"
#include "data/tables/DuplicateKeyException.h"
#include "protocol/MessageText.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Vantrel::Testing::HexBytes;

using Vantrel::Testing::CallScript;

// How a call ended, by the kind of its failure.
enum class Ended
{
    Completed,
    RpcError,
    DuplicateId,
    IncompleteProduct,
    NoAnswer,
    AccountRefused,
    // Expected by no row, so a failure of an unforeseen type shows up as a mismatch.
    Other,
};

// Sorts a failure by rethrowing it and seeing which handler catches it. The null check comes first
// because rethrowing a null pointer is undefined. The first matching handler wins, so a handler
// for a base class has to stand below those of its derived classes.
Ended EndOf(std::exception_ptr failure)
{
    if (!failure)
    {
        return Ended::Completed;
    }
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const RpcException&)
    {
        return Ended::RpcError;
    }
    catch (const Data::DuplicateKeyException&)
    {
        return Ended::DuplicateId;
    }
    catch (const ProductConversionError&)
    {
        return Ended::IncompleteProduct;
    }
    catch (const FrontendCallException&)
    {
        return Ended::NoAnswer;
    }
    catch (const UserStateConversionError&)
    {
        return Ended::AccountRefused;
    }
    catch (...)
    {
        return Ended::Other;
    }
}

constexpr const char* kTag = FrontendServiceClient::kLogTag;

class ShopCalls : public ShopFixture
{
protected:
    // Takes a copy of the task handle, while callers go on to read GetResult from their own. The
    // step check is EXPECT because ASSERT needs a function that returns void.
    template <class T> Ended Finish(Platform::Task<T> task)
    {
        EXPECT_TRUE(StepUntilDone(task));
        return EndOf(task.Exception());
    }
};

// ---- the requests ----------------------------------------------------------------------------------------

struct WireRow
{
    const char* name;
    const char* path;
    bool signedIn;
    // Starts the call under test; Ignored drops its result so that calls with different results
    // fit one signature.
    std::function<Platform::Task<void>(FrontendServiceClient&)> run;
    const char* bytes;
};

void PrintTo(const WireRow& row, std::ostream* os)
{
    *os << row.name;
}

// The task is a parameter by value, so the coroutine's own frame keeps it alive until the call
// ends; a reference would dangle once the lambda's temporary is gone.
Platform::Task<void> Ignored(Platform::Task<IShopService::Catalog> call)
{
    co_await call;
}
Platform::Task<void> Ignored(Platform::Task<std::shared_ptr<const frontend::Layout>> call)
{
    co_await call;
}
Platform::Task<void> Ignored(Platform::Task<std::vector<frontend::RewardClaimEntry>> call)
{
    co_await call;
}

class ShopRequest : public ShopCalls, public ::testing::WithParamInterface<WireRow>
{
};

TEST_P(ShopRequest, GoesOutAsGivenWithTheTokenAndTheDeadline)
{
    const WireRow& row = GetParam();
    if (row.signedIn)
    {
        SignIn();
    }
    // The three paths are answered whichever call the row makes. The purchase answer carries an
    // accepted account state, because the client refuses a purchase without one.
    server.SetDefault(kCatalogPath, ShopSamples::CatalogAnswer({}));
    server.SetDefault(kLayoutPath, CallScript().Answer(frontend::GetLayoutResponse()));
    server.SetDefault(kPurchasePath, CallScript().Answer(ShopSamples::PurchaseAnswer({})));

    // The token check starts the refresh due since the sign-in without waiting for it: the call carries the
    // token held then or the refreshed one.
    const std::string before = auth->Token();
    EXPECT_EQ(Finish(row.run(*client)), Ended::Completed);

    const auto calls = server.Calls(row.path);
    ASSERT_EQ(calls.size(), 1u);
    // Comparing bytes catches a changed field number or type that comparing parsed messages could
    // miss.
    EXPECT_EQ(HexBytes(calls[0].Requests().at(0)), row.bytes);
    EXPECT_TRUE(calls[0].HasDeadline());
    if (row.signedIn)
    {
        const auto token = calls[0].Header("token");
        ASSERT_TRUE(token.has_value());
        EXPECT_TRUE(*token == before || *token == auth->Token()) << *token;
    }
    else
    {
        EXPECT_FALSE(calls[0].Header("token").has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    CatalogLayoutPurchase, ShopRequest,
    ::testing::Values(WireRow{"GetCatalog", "/frontend.Shop/GetCatalog", true,
                              [](FrontendServiceClient& client) { return Ignored(client.GetCatalog()); }, ""},
                      WireRow{"GetLayout", "/frontend.Shop/GetLayout", true,
                              [](FrontendServiceClient& client) { return Ignored(client.GetLayout()); }, ""},
                      WireRow{"Purchase", "/frontend.Shop/Purchase", true,
                              [](FrontendServiceClient& client)
                              { return Ignored(client.Purchase("gold-100")); },
                              "0A 08 67 6F 6C 64 2D 31 30 30"},
                      // The shop's calls ask for no signed-in user.
                      WireRow{"GetCatalogWithoutUser", "/frontend.Shop/GetCatalog", false,
                              [](FrontendServiceClient& client) { return Ignored(client.GetCatalog()); }, ""},
                      WireRow{"GetLayoutWithoutUser", "/frontend.Shop/GetLayout", false,
                              [](FrontendServiceClient& client) { return Ignored(client.GetLayout()); }, ""},
                      WireRow{"PurchaseWithoutUser", "/frontend.Shop/Purchase", false,
                              [](FrontendServiceClient& client) { return Ignored(client.Purchase("p")); },
                              "0A 01 70"}),
    [](const ::testing::TestParamInfo<WireRow>& info) { return std::string(info.param.name); });

// ---- the catalogue ---------------------------------------------------------------------------------------

struct CatalogRow
{
    const char* name;
    // A function, so the answer is built when the test runs and not when the rows are registered.
    std::function<CallScript()> script;
    Ended ended;
    std::vector<std::string> installed; // the product table afterwards
};

void PrintTo(const CatalogRow& row, std::ostream* os)
{
    *os << row.name;
}

class CatalogOutcome : public ShopCalls, public ::testing::WithParamInterface<CatalogRow>
{
};

TEST_P(CatalogOutcome, InstallsAWholeCatalogueOrKeepsTheOldOne)
{
    const CatalogRow& row = GetParam();
    SignIn();
    // With a product already held, a kept table can be told from an emptied one.
    Install({ShopSamples::Product("old")});
    server.SetDefault(kCatalogPath, row.script());

    Platform::Task<IShopService::Catalog> call = client->GetCatalog();
    EXPECT_EQ(Finish(call), row.ended);

    EXPECT_EQ(ProductIds(), row.installed);
    EXPECT_TRUE(TaggedLogged(kTag, "GetCatalog in progress"));
    // Checks both ways: a failed call must not log success.
    EXPECT_EQ(TaggedLogged(kTag, "GetCatalog succeeded"), row.ended == Ended::Completed);
    if (row.ended == Ended::Completed)
    {
        EXPECT_EQ(call.GetResult().Keys(), row.installed);
    }
}

// Takes a pointer to one of the generated clear methods, so one helper can leave out whichever
// field a row needs. A cleared message field is absent, which differs from a zero time.
commons::Product Without(const char* id, void (commons::Product::*clear)())
{
    commons::Product product = ShopSamples::Product(id);
    (product.*clear)();
    return product;
}

// Empty and EmptyAnswer differ: an answer listing no products is valid and empties the table,
// while a reply without an answer message fails with NoAnswer and keeps "old".
INSTANTIATE_TEST_SUITE_P(
    Answers, CatalogOutcome,
    ::testing::Values(
        CatalogRow{
            "Listed",
            [] {
                // The ids are not in alphabetical order, which shows that the table keeps the
                // backend's order instead of sorting.
                return ShopSamples::CatalogAnswer({ShopSamples::Product("b"), ShopSamples::Product("a")});
            },
            Ended::Completed,
            {"b", "a"}},
        CatalogRow{"Empty", [] { return ShopSamples::CatalogAnswer({}); }, Ended::Completed, {}},
        CatalogRow{
            "DuplicateId",
            [] {
                // One repeated id rejects the whole list; not even the first "a" is installed.
                return ShopSamples::CatalogAnswer({ShopSamples::Product("a"), ShopSamples::Product("a")});
            },
            Ended::DuplicateId,
            {"old"}},
        CatalogRow{"NoStart",
                   []
                   {
                       // The complete product stands before the incomplete one, so a table filled
                       // product by product would hold "a" here instead of "old".
                       return ShopSamples::CatalogAnswer(
                           {ShopSamples::Product("a"), Without("b", &commons::Product::clear_start_time)});
                   },
                   Ended::IncompleteProduct,
                   {"old"}},
        CatalogRow{"NoEnd",
                   []
                   { return ShopSamples::CatalogAnswer({Without("a", &commons::Product::clear_end_time)}); },
                   Ended::IncompleteProduct,
                   {"old"}},
        CatalogRow{"NoRestock",
                   [] {
                       return ShopSamples::CatalogAnswer(
                           {Without("a", &commons::Product::clear_restock_duration)});
                   },
                   Ended::IncompleteProduct,
                   {"old"}},
        CatalogRow{"ErrorStatus",
                   []
                   { return CallScript().ReadAll().Fail(grpc::StatusCode::FAILED_PRECONDITION, "closed"); },
                   Ended::RpcError,
                   {"old"}},
        CatalogRow{"EmptyAnswer", [] { return CallScript().AnswerNothing(); }, Ended::NoAnswer, {"old"}}),
    [](const ::testing::TestParamInfo<CatalogRow>& info) { return std::string(info.param.name); });

// ---- the layout ------------------------------------------------------------------------------------------

TEST_F(ShopCalls, TheLayoutIsStoredAsReceived)
{
    SignIn();
    frontend::GetLayoutResponse answer;
    auto* locker = answer.mutable_layout()->add_components();
    locker->set_category("LockerRoom");
    auto* offers = answer.mutable_layout()->add_components();
    offers->set_category("specialoffer");
    auto* first = offers->add_components();
    // The test installs no product under this id, and the layout must still keep it: the client
    // stores layouts without matching them to the product table.
    first->set_productid("missing-from-catalogue");
    first->set_priority("");
    auto* second = offers->add_components();
    second->set_productid("gold-100");
    second->set_priority("high?");
    server.SetDefault(kLayoutPath, CallScript().Answer(answer));

    Platform::Task<std::shared_ptr<const frontend::Layout>> call = client->GetLayout();
    ASSERT_EQ(Finish(call), Ended::Completed);

    const auto& stored = Data::DataManager::Instance().ShopLayout();
    ASSERT_TRUE(stored);
    // Generated messages have no equality operator, so their serialized forms are compared.
    EXPECT_EQ(stored->SerializeAsString(), answer.layout().SerializeAsString());
    // Pointer equality: the caller and the store share one layout object.
    EXPECT_EQ(call.GetResult(), stored);
    EXPECT_TRUE(TaggedLogged(kTag, "GetLayout in progress"));
    EXPECT_TRUE(TaggedLogged(kTag, "GetLayout succeeded: " + Commons::MessageText::ToJson(answer.layout())));
}

TEST_F(ShopCalls, AFailedLayoutCallKeepsTheStoredLayout)
{
    SignIn();
    // An empty layout is enough, as the check below compares pointers: a new but equal layout
    // would fail it.
    auto previous = std::make_shared<const frontend::Layout>();
    Data::DataManager::Instance().SetShopLayout(previous);
    server.SetDefault(kLayoutPath, CallScript().ReadAll().Fail(grpc::StatusCode::NOT_FOUND, "no layout"));

    EXPECT_EQ(Finish(client->GetLayout()), Ended::RpcError);
    EXPECT_EQ(Data::DataManager::Instance().ShopLayout(), previous);
}

// ---- the purchase ----------------------------------------------------------------------------------------

enum class PurchaseAnswerKind
{
    Answer,
    ErrorStatus,
    EmptyAnswer,
    // The rewards arrive, but without an account state.
    Stateless,
    // The account state arrives, but without its user data.
    StateWithoutProfile,
};

struct PurchaseRow
{
    const char* name;
    PurchaseAnswerKind answer;
    Ended ended;
};

void PrintTo(const PurchaseRow& row, std::ostream* os)
{
    *os << row.name;
}

class PurchaseOutcome : public ShopCalls, public ::testing::WithParamInterface<PurchaseRow>
{
};

TEST_P(PurchaseOutcome, PublishesOnlyAnAcceptedStateAndHandsOnTheRewards)
{
    const PurchaseRow& row = GetParam();
    SignIn();
    holder.SetUserData(Account("RUN-OLD", 100.0f));
    // Cleared after the old account is set, so that entries from the set-up don't count as
    // published by the purchase.
    journal.clear();

    // Id "1" appears twice around another entry, which shows that rewards are passed on unmerged
    // and in the order received.
    frontend::PurchaseResponse answer = ShopSamples::PurchaseAnswer(
        {ShopSamples::Entry("1", 500), ShopSamples::Entry("5001", 1), ShopSamples::Entry("1", 20)});
    (*answer.mutable_userstate()->mutable_claimabletasks())["task-done"] = -1;
    switch (row.answer)
    {
    case PurchaseAnswerKind::Answer:
        server.SetDefault(kPurchasePath, CallScript().Answer(answer));
        break;
    case PurchaseAnswerKind::ErrorStatus:
        server.SetDefault(kPurchasePath,
                          CallScript().ReadAll().Fail(grpc::StatusCode::FAILED_PRECONDITION, "poor"));
        break;
    case PurchaseAnswerKind::EmptyAnswer:
        server.SetDefault(kPurchasePath, CallScript().AnswerNothing());
        break;
    case PurchaseAnswerKind::Stateless:
        answer.clear_userstate();
        server.SetDefault(kPurchasePath, CallScript().Answer(answer));
        break;
    case PurchaseAnswerKind::StateWithoutProfile:
        answer.mutable_userstate()->clear_userdata();
        server.SetDefault(kPurchasePath, CallScript().Answer(answer));
        break;
    }

    Platform::Task<std::vector<frontend::RewardClaimEntry>> call = client->Purchase("gold-100");
    EXPECT_EQ(Finish(call), row.ended);
    EXPECT_TRUE(TaggedLogged(kTag, "Purchase in progress: gold-100"));

    if (row.ended == Ended::Completed)
    {
        EXPECT_EQ(RecordingShopScreens::Slots(call.GetResult()), "1x500,5001x1,1x20");
        EXPECT_EQ(HeldTag(), "RUN-NEW");
        // The sync event must be the last entry, after whatever else the new state published.
        EXPECT_EQ(journal.back(), "UserDataSyncEvent RUN-NEW");
        EXPECT_EQ(AccountLevelProperty(), "9");
        // The value -1 set above puts task-done among the claimed; the other three come from the
        // sample state.
        EXPECT_TRUE(
            TaggedLogged(kTag, "Purchase succeeded: claimable: task-0,task-1,task-2 | claimed: task-done"));
    }
    else
    {
        // A refused answer must leave no trace: the old account stays held and nothing is
        // published, even when rewards came with it.
        EXPECT_EQ(HeldTag(), "RUN-OLD");
        EXPECT_FALSE(AnythingPublished());
    }
}

// A reply without a message ends as AccountRefused here, not as NoAnswer as for the catalogue: it
// ends like an answer that lacks its state.
INSTANTIATE_TEST_SUITE_P(
    Answers, PurchaseOutcome,
    ::testing::Values(PurchaseRow{"Answer", PurchaseAnswerKind::Answer, Ended::Completed},
                      PurchaseRow{"ErrorStatus", PurchaseAnswerKind::ErrorStatus, Ended::RpcError},
                      PurchaseRow{"EmptyAnswer", PurchaseAnswerKind::EmptyAnswer, Ended::AccountRefused},
                      PurchaseRow{"Stateless", PurchaseAnswerKind::Stateless, Ended::AccountRefused},
                      PurchaseRow{"StateWithoutProfile", PurchaseAnswerKind::StateWithoutProfile,
                                  Ended::AccountRefused}),
    [](const ::testing::TestParamInfo<PurchaseRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Engine::Testing
