// The authored scenarios on the lobby scene: a step starts when its conditions hold, runs to its end under
// the player's taps on the dialog, claims its task on the scripted server and logs one event a set; a step
// whose account has no task never starts.

#include "backend/grpc/UnaryCall.h"
#include "data/tables/DataManager.h"
#include "data/tables/WelcomeAttendanceData.h"
#include "framework/ui/UIManager.h"
#include "platform/services/RecordingAnalytics.h"
#include "tests/support/backend/CallScript.h"
#include "tests/support/backend/ScriptedCall.h"
#include "tests/support/backend/UserStateSamples.h"
#include "tests/support/ui/LobbyScreenFixture.h"
#include "tutorial/TutorialInvoker.h"
#include "tutorial/ui/OutGameDialogUI.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Tutorial
{
namespace
{

constexpr const char* kLobbyClaimCall = "/frontend.Reward/ClaimRewards";
constexpr const char* kLobbyDialogBox = "Top/OutGameDialogUI/Root/DialogBox";

class TutorialLobbyScenarioTest : public Vantrel::Testing::LobbyScreenFixture
{
protected:
    TutorialLobbyScenarioTest()
    {
        Platform::GameObject& object = Platform::GameObject::Create("TutorialInvoker");
        invoker = &object.AddComponent<TutorialInvoker>();
        invoker->SetAnalytics(events);
        invoker->LoadScenarios(std::filesystem::path(VANTREL_CONTENT_DIR) / "tutorial" / "scenarios.json");
    }
    ~TutorialLobbyScenarioTest() override
    {
        EXPECT_TRUE(StepUntilTrue([this] { return PendingClaims() == 0; }));
    }

    int PendingClaims() const
    {
        int pending = 0;
        for (const auto& scenario : invoker->Scenarios())
        {
            pending += scenario->PendingClaims();
        }
        return pending;
    }
    // The account the server syncs: the sample's, with the tutorial tasks given (others absent).
    static commons::UserState Account(const std::vector<std::pair<std::string, int>>& tasks)
    {
        commons::UserState state = Vantrel::Testing::UserStateSamples::Accepted();
        for (const auto& [task, level] : tasks)
        {
            (*state.mutable_claimabletasks())[task] = level;
        }
        return state;
    }
    void ServeAccount(const commons::UserState& state)
    {
        frontend::SyncResponse synced;
        *synced.mutable_userstate() = state;
        server.SetDefault(kSyncCall, Vantrel::Testing::CallScript().Answer(synced));
    }
    // The server answers the claim of `task` with the account claimed, once the test releases it, and from
    // then on every sync with that account too. The lobby's screens sync on their own as it loads: two
    // answers of the account in flight at once reach the client in either order, so the claim is held until
    // the others are in, and no sync after it brings the task back.
    void AnswerClaim(const commons::UserState& state, const std::string& task)
    {
        commons::UserState claimed = state;
        (*claimed.mutable_claimabletasks())[task] = -1;
        frontend::SyncResponse before;
        *before.mutable_userstate() = state;
        frontend::SyncResponse after;
        *after.mutable_userstate() = claimed;
        frontend::ClaimRewardsResponse answer;
        answer.add_taskclaims()->set_taskid(task);
        *answer.mutable_userstate() = claimed;
        // The handlers keep their own copies: they may outlive the test when it stops early.
        auto done = std::make_shared<std::atomic<bool>>(false);
        server.SetDefault(kSyncCall, Vantrel::Testing::CallScript::Handle(
                                         [done, before, after](Vantrel::Testing::ScriptedCall& call)
                                         {
                                             frontend::SyncRequest request;
                                             if (!call.Read(request))
                                             {
                                                 return grpc::Status(grpc::StatusCode::CANCELLED,
                                                                     "no request");
                                             }
                                             call.Write(done->load() ? after : before);
                                             return grpc::Status::OK;
                                         }));
        server.Enqueue(kLobbyClaimCall,
                       Vantrel::Testing::CallScript::Handle(
                           [done, answer, release = claimReleased](Vantrel::Testing::ScriptedCall& call)
                           {
                               frontend::ClaimRewardsRequest request;
                               if (!call.Read(request))
                               {
                                   return grpc::Status(grpc::StatusCode::CANCELLED, "no request");
                               }
                               // Up to a minute, for a test that never releases it.
                               for (int i = 0; i < 6000 && !release->load(); ++i)
                               {
                                   if (!call.Sleep(std::chrono::milliseconds(10)))
                                   {
                                       return grpc::Status(grpc::StatusCode::CANCELLED, "ended");
                                   }
                               }
                               done->store(true);
                               call.Write(answer);
                               return grpc::Status::OK;
                           }));
    }
    // Lets the server answer the claim once it is the only call still running.
    void ReleaseClaimAfterTheOtherCalls()
    {
        EXPECT_TRUE(StepUntilTrue([] { return UnaryCall::CallsInFlight() <= 1; }))
            << "the lobby's other calls are in";
        claimReleased->store(true);
    }
    std::vector<std::string> Events() const
    {
        std::vector<std::string> names;
        for (const auto& entry : events->Entries())
        {
            names.push_back(entry.name);
        }
        return names;
    }

    TutorialInvoker* invoker = nullptr;
    std::shared_ptr<std::atomic<bool>> claimReleased = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<Platform::Services::RecordingAnalytics> events =
        std::make_shared<Platform::Services::RecordingAnalytics>();
};

TEST_F(TutorialLobbyScenarioTest, TheAttendanceStepRunsOnTheLobbyAndClaimsItsTask)
{
    const std::string dayTask = Data::DataManager::Instance().WelcomeAttendanceData().begin()->second->TaskId;
    const commons::UserState state = Account({{"tu_attendance", 1}, {dayTask, 1}});
    ServeAccount(state);
    AnswerClaim(state, "tu_attendance");
    SyncAccount();
    invoker->ActivateObservers();
    EXPECT_FALSE(invoker->IsPlayingTutorial()) << "the lobby is not loaded yet";

    EnterLobby(false);
    ASSERT_TRUE(invoker->IsPlayingTutorial({TutorialStep::Attendance}));
    EXPECT_TRUE(ScreenManager().IsEscapeLocked());
    StepSeconds(0.6f);
    ReleaseClaimAfterTheOtherCalls();
    // The claim's loading overlay takes the taps until the answer is in.
    ASSERT_TRUE(StepUntilTrue([this] { return PendingClaims() == 0; }));
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::Tutorial::OutGameDialogUI>());
    EXPECT_EQ(Screens().Text("Top/OutGameDialogUI/Root/DialogBox/Message"),
              "Welcome to Vantrel! A daily gift is waiting for you.");
    Screens().Click(kLobbyDialogBox);
    EXPECT_EQ(Screens().Text("Top/OutGameDialogUI/Root/DialogBox/Message"),
              "Open Tasks to collect today's attendance reward.");
    Screens().Click(kLobbyDialogBox);

    EXPECT_FALSE(invoker->IsPlayingTutorial());
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::Tutorial::OutGameDialogUI>());
    EXPECT_FALSE(ScreenManager().IsEscapeLocked());
    EXPECT_EQ(Events(), (std::vector<std::string>{"tutorial_attendance_guide", "tutorial_attendance_end"}));
    ASSERT_TRUE(StepUntilTrue([this] { return PendingClaims() == 0; }));
    const auto calls = server.Calls(kLobbyClaimCall);
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].Request<frontend::ClaimRewardsRequest>().taskids(0), "tu_attendance");
    EXPECT_TRUE(invoker->IsCompleted(TutorialStep::Attendance));
    EXPECT_FALSE(invoker->TryStartTutorial(TutorialStep::Attendance));
}

TEST_F(TutorialLobbyScenarioTest, AStepWhoseTaskTheAccountLacksNeverStarts)
{
    const std::string dayTask = Data::DataManager::Instance().WelcomeAttendanceData().begin()->second->TaskId;
    ServeAccount(Account({{dayTask, 1}}));
    SyncAccount();
    invoker->ActivateObservers();
    EnterLobby(false);
    StepSeconds(0.6f);
    EXPECT_FALSE(invoker->IsPlayingTutorial());
    EXPECT_TRUE(invoker->IsCompleted(TutorialStep::Attendance));
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::Tutorial::OutGameDialogUI>());
    EXPECT_TRUE(server.Calls(kLobbyClaimCall).empty());
}

} // namespace
} // namespace Vantrel::Engine::Tutorial
