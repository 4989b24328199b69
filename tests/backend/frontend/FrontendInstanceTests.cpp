#include "FrontendFixture.h"

#include "definition/shop.pb.h"
#include "definition/sync.pb.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/UserData.h"
#include "tests/support/backend/UserStateSamples.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Vantrel::Testing::CallScript;
using Vantrel::Testing::RecordedCall;

constexpr const char* kInstanceCatalogPath = "/frontend.Shop/GetCatalog";
constexpr const char* kInstanceLayoutPath = "/frontend.Shop/GetLayout";

TEST_F(FrontendFixture, TheClientIsTheProcesssFrontendClientWhileItLives)
{
    EXPECT_EQ(IFrontendServiceClient::Instance(), client.get());
    // A newer client takes the place; the older one going leaves it there.
    auto newer = std::make_unique<FrontendServiceClient>(*auth, *endpoints, analytics);
    EXPECT_EQ(IFrontendServiceClient::Instance(), newer.get());
    client.reset();
    EXPECT_EQ(IFrontendServiceClient::Instance(), newer.get());
    newer.reset();
    EXPECT_EQ(IFrontendServiceClient::Instance(), nullptr);
}

TEST_F(FrontendFixture, TheInterfacesRequestsAnswerTheSyncedAccountAndTheLayout)
{
    SignIn();
    Vantrel::Testing::UserStateSamples::Shape shape;
    shape.runnerTag = "RUN-INSTANCE";
    frontend::SyncResponse synced;
    *synced.mutable_userstate() = Vantrel::Testing::UserStateSamples::Accepted(shape);
    server.SetDefault(kSyncPath, CallScript().Answer(synced));
    frontend::GetLayoutResponse layout;
    layout.mutable_layout()->add_components()->set_category("Daily");
    server.SetDefault(kInstanceLayoutPath, CallScript().Answer(layout));

    IFrontendServiceClient& frontend = *IFrontendServiceClient::Instance();
    Platform::Task<std::shared_ptr<UserData>> account = frontend.Sync();
    Platform::Task<std::shared_ptr<const frontend::Layout>> shopLayout = frontend.GetLayout();
    ASSERT_TRUE(StepUntilTrue([&] { return account.IsCompleted() && shopLayout.IsCompleted(); }));

    ASSERT_NE(account.GetResult(), nullptr);
    EXPECT_EQ(account.GetResult()->RunnerTag(), "RUN-INSTANCE");
    ASSERT_NE(shopLayout.GetResult(), nullptr);
    ASSERT_EQ(shopLayout.GetResult()->components_size(), 1);
    EXPECT_EQ(shopLayout.GetResult()->components(0).category(), "Daily");
}

// How a request the server never answers is ended: by the call's own deadline, or by the server going away
// (which cancels the calls still running).
struct UnansweredEnd
{
    const char* name;
    bool byDeadline;
};

class UnansweredInterfaceRequests : public FrontendFixture,
                                    public ::testing::WithParamInterface<UnansweredEnd>
{
};

TEST_P(UnansweredInterfaceRequests, EndWithTheirCallsAndLeaveNothingWaiting)
{
    SignIn();
    for (const char* path : {kSyncPath, kInstanceCatalogPath, kInstanceLayoutPath})
    {
        server.SetDefault(path, CallScript().WaitForCancel());
    }
    if (GetParam().byDeadline)
    {
        client->SetCallDeadline(std::chrono::milliseconds(300));
    }
    IFrontendServiceClient& frontend = *IFrontendServiceClient::Instance();
    Platform::Task<std::shared_ptr<UserData>> account = frontend.Sync();
    Platform::Task<IFrontendServiceClient::Catalog> catalog = frontend.GetCatalog();
    Platform::Task<std::shared_ptr<const frontend::Layout>> layout = frontend.GetLayout();
    ASSERT_TRUE(StepUntilTrue([&] { return server.Calls().size() >= 3; }));
    EXPECT_FALSE(account.IsCompleted());
    EXPECT_FALSE(catalog.IsCompleted());
    EXPECT_FALSE(layout.IsCompleted());

    if (!GetParam().byDeadline)
    {
        server.Shutdown();
    }
    ASSERT_TRUE(StepUntilTrue(
        [&] { return account.IsCompleted() && catalog.IsCompleted() && layout.IsCompleted(); }));
    EXPECT_TRUE(account.IsFaulted());
    EXPECT_TRUE(catalog.IsFaulted());
    EXPECT_TRUE(layout.IsFaulted());
    // Each request's coroutine has ended and let go of its task: the test's handle is the last one.
    EXPECT_EQ(account.State()->UseCount(), 1u);
    EXPECT_EQ(catalog.State()->UseCount(), 1u);
    EXPECT_EQ(layout.State()->UseCount(), 1u);
    // The deadline cancels the calls from the client's side; a server going ends its calls itself.
    const bool byDeadline = GetParam().byDeadline;
    EXPECT_TRUE(server.WaitUntil(
        [byDeadline](const std::vector<RecordedCall>& calls)
        {
            for (const RecordedCall& call : calls)
            {
                if (!(byDeadline ? call.Cancelled() : call.Finished()))
                {
                    return false;
                }
            }
            return calls.size() == 3;
        }));
    // The client lets go of its ended calls on the frame loop; it goes with nothing left running.
    StepFor(std::chrono::milliseconds(300));
    client.reset();
}

INSTANTIATE_TEST_SUITE_P(Frontend, UnansweredInterfaceRequests,
                         ::testing::Values(UnansweredEnd{"ByTheCallsDeadline", true},
                                           UnansweredEnd{"ByTheServerGoing", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Engine::Testing
