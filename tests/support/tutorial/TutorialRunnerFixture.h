#pragma once

// The tutorial runner as a client runs it: the invoker on its own object, the account manager holding an
// account whose tutorial tasks the test sets, the frontend client over gRPC to the scripted server on
// 127.0.0.1 (the reward claim answered from the test's scripts) and a recording analytics sink.
//
//   class MyRunnerTest : public Vantrel::Testing::TutorialRunnerFixture {};
//   TEST_F(MyRunnerTest, ...)
//   {
//       SetTask(Engine::TutorialStep::Attendance, TaskState::Open);
//       Invoker().SetScenarios(...);
//   }

#include "backend/account/UserDataManager.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/services/RecordingAnalytics.h"
#include "tests/backend/frontend/FrontendFixture.h"
#include "tests/support/backend/CallScript.h"
#include "tests/support/backend/UserStateSamples.h"
#include "tests/support/tutorial/PacedTutorialCommand.h"
#include "tutorial/TutorialInvoker.h"
#include "tutorial/TutorialScenario.h"
#include "tutorial/TutorialStepExtension.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Testing
{

class TutorialRunnerFixture : public Engine::Testing::FrontendFixture
{
public:
    static constexpr const char* kClaimCall = "/frontend.Reward/ClaimRewards";

    // A step's task in the account: missing, waiting to be claimed, or claimed.
    enum class TaskState
    {
        Absent,
        Open,
        Claimed,
    };

protected:
    TutorialRunnerFixture()
    {
        SignIn();
        accounts = std::make_unique<Engine::UserDataManager>();
        account = std::make_shared<Engine::UserData>();
        accounts->SetUserData(account);
        Platform::GameObject& object = Platform::GameObject::Create("TutorialInvoker");
        invoker = &object.AddComponent<Engine::Tutorial::TutorialInvoker>();
        tutorialAnalytics = std::make_shared<Platform::Services::RecordingAnalytics>();
        invoker->SetAnalytics(tutorialAnalytics);
        // A claim the test does not script is refused, as for a task the account lacks.
        server.SetDefault(kClaimCall,
                          CallScript().Fail(grpc::StatusCode::FAILED_PRECONDITION, "no such task"));
    }

    ~TutorialRunnerFixture() override
    {
        // Every claim the runner sent has come back before the client goes.
        EXPECT_TRUE(StepUntilTrue([this] { return PendingClaims() == 0; })) << "a tutorial claim never ended";
        if (Engine::Tutorial::TutorialInvoker* current = Engine::Tutorial::TutorialInvoker::Current())
        {
            Platform::Object::Destroy(current->gameObject());
            engine.Step(0.016f);
        }
        accounts.reset();
    }

    Engine::Tutorial::TutorialInvoker& Invoker() { return *invoker; }

    int PendingClaims() const
    {
        int pending = 0;
        if (const Engine::Tutorial::TutorialInvoker* current = Engine::Tutorial::TutorialInvoker::Current())
        {
            for (const auto& scenario : current->Scenarios())
            {
                pending += scenario->PendingClaims();
            }
        }
        return pending;
    }
    // The reward claim answered with the sample account holding the held account's tasks, the step's claimed.
    void AnswerClaim(Engine::TutorialStep step)
    {
        frontend::ClaimRewardsResponse answer;
        const std::string id = Engine::Tutorial::TutorialStepExtension::GetTutorialTaskId(step);
        answer.add_taskclaims()->set_taskid(id);
        *answer.mutable_userstate() = UserStateSamples::Accepted();
        for (const auto& [task, level] : accounts->UserData().ClaimableTasks())
        {
            (*answer.mutable_userstate()->mutable_claimabletasks())[task] = level;
        }
        (*answer.mutable_userstate()->mutable_claimabletasks())[id] = -1;
        server.Enqueue(kClaimCall, CallScript().Answer(answer));
    }

    void SetTask(Engine::TutorialStep step, TaskState state)
    {
        const std::string id = Engine::Tutorial::TutorialStepExtension::GetTutorialTaskId(step);
        if (state != TaskState::Absent)
        {
            account->SetTaskClaimable(id, state == TaskState::Claimed ? -1 : 1);
        }
    }
    // Every step but None has its task open.
    void OpenEveryTask()
    {
        for (Engine::TutorialStep step : Engine::Tutorial::TutorialStepExtension::AllSteps())
        {
            if (step != Engine::TutorialStep::None)
            {
                SetTask(step, TaskState::Open);
            }
        }
    }

    // A new command, kept by the fixture until a scenario takes it.
    PacedTutorialCommand* Command(bool atOnce = false)
    {
        _unplaced.push_back(std::make_unique<PacedTutorialCommand>(atOnce));
        return _unplaced.back().get();
    }

    // A scenario of the step whose sets hold the given commands (the fixture keeps pointers to them).
    std::unique_ptr<Engine::Tutorial::TutorialScenario>
    MakeScenario(Engine::TutorialStep step, const std::vector<std::vector<PacedTutorialCommand*>>& sets,
                 const std::vector<std::string>& names = {})
    {
        auto scenario = std::make_unique<Engine::Tutorial::TutorialScenario>();
        scenario->SetTargetStep(step);
        scenario->SetName("Scenario" + std::string(Engine::Tutorial::TutorialStepExtension::Name(step)));
        for (std::size_t index = 0; index < sets.size(); ++index)
        {
            Engine::Tutorial::TutorialCommandSet set;
            set.Name = index < names.size() ? names[index] : "Set " + std::to_string(index);
            for (PacedTutorialCommand* command : sets[index])
            {
                set.Commands.push_back(TakeCommand(command));
            }
            scenario->AddCommandSet(std::move(set));
        }
        return scenario;
    }

    // The events the runner logged, in order.
    std::vector<std::string> TutorialEvents() const
    {
        std::vector<std::string> names;
        for (const auto& entry : tutorialAnalytics->Entries())
        {
            if (entry.kind == "event")
            {
                names.push_back(entry.name);
            }
        }
        return names;
    }

    std::unique_ptr<Engine::UserDataManager> accounts;
    std::shared_ptr<Engine::UserData> account;
    Engine::Tutorial::TutorialInvoker* invoker = nullptr;
    std::shared_ptr<Platform::Services::RecordingAnalytics> tutorialAnalytics;

private:
    std::unique_ptr<Engine::Tutorial::TutorialCommand> TakeCommand(PacedTutorialCommand* command)
    {
        for (auto it = _unplaced.begin(); it != _unplaced.end(); ++it)
        {
            if (it->get() == command)
            {
                std::unique_ptr<Engine::Tutorial::TutorialCommand> taken = std::move(*it);
                _unplaced.erase(it);
                return taken;
            }
        }
        throw std::logic_error("the command belongs to a scenario already");
    }

    std::vector<std::unique_ptr<PacedTutorialCommand>> _unplaced;
};

} // namespace Vantrel::Testing
