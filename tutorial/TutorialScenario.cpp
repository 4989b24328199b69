/*
 * Runs one step's commands in order and claims the step's task. Execute starts the first command;
 * a command's SetCompleted(true) calls the callback that Init subscribed, which leads through
 * ExecuteNext and ExecuteCurrent to the next command, so commands that finish at once nest on the
 * same stack. _setIndex and _commandIndex mark the position, and past the last set Init rewinds
 * both to 0. Init therefore has to run before Execute. The commands do not wait for the claim.
 */
#include "tutorial/TutorialScenario.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "framework/debug/DebugPrint.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "tutorial/TutorialStepExtension.h"
#include "ui/CommonLoadingUI.h"

#include <exception>
#include <stdexcept>

namespace Vantrel::Engine::Tutorial
{

void TutorialScenario::AddCondition(std::unique_ptr<TutorialCondition> condition)
{
    if (condition != nullptr)
    {
        _conditions.push_back(std::move(condition));
    }
}

void TutorialScenario::AddCommandSet(TutorialCommandSet set)
{
    _commandSets.push_back(std::move(set));
}

const TutorialCommandSet* TutorialScenario::CurrentCommandSet() const
{
    return _setIndex < _commandSets.size() ? &_commandSets[_setIndex] : nullptr;
}

TutorialCommand* TutorialScenario::CurrentCommand() const
{
    const TutorialCommandSet* set = CurrentCommandSet();
    if (set == nullptr || _commandIndex >= set->Commands.size())
    {
        return nullptr;
    }
    return set->Commands[_commandIndex].get();
}

bool TutorialScenario::IsPlayableCondition() const
{
    bool playable = true;
    for (const auto& condition : _conditions)
    {
        Core::DebugPrint::Log(_name,
                              condition->Name() + " - " + (condition->IsComplete() ? "True" : "False"));
        // Stops at the first incomplete condition, so the log ends with the one that blocks the
        // start.
        if (!condition->IsComplete())
        {
            playable = false;
            break;
        }
    }
    Core::DebugPrint::Log(_name, playable ? "True" : "False");
    return playable;
}

void TutorialScenario::OnLoaded()
{
    _isPlaying = false;
    for (auto& set : _commandSets)
    {
        for (auto& command : set.Commands)
        {
            command->OnLoaded();
        }
    }
    for (auto& condition : _conditions)
    {
        condition->OnLoaded();
    }
    Init();
    ResetConditions();
}

void TutorialScenario::Init()
{
    for (auto& set : _commandSets)
    {
        for (auto& command : set.Commands)
        {
            // Init drops every earlier callback, this scenario's advance among them: it is added once.
            command->Init();
            TutorialCommand* own = command.get();
            // The captured pointer stays valid when the sets move, because each command lives in
            // its own heap object.
            own->OnCompleted().Subscribe([this, own] { ExecuteNext(*own); });
        }
    }
    _setIndex = 0;
    _commandIndex = 0;
}

void TutorialScenario::Preload()
{
    for (auto& set : _commandSets)
    {
        for (auto& command : set.Commands)
        {
            command->Preload();
        }
    }
}

void TutorialScenario::Execute()
{
    if (_setIndex < _commandSets.size())
    {
        // Set before the first command runs: one that completes inside its Execute calls
        // ExecuteNext at once, which ignores completions while not playing.
        _isPlaying = true;
        ExecuteCurrent();
        Platform::Task<void> claim = RequestTutorialComplete();
        claim.Forget();
    }
    else
    {
        Init();
        _isPlaying = false;
    }
}

void TutorialScenario::ExecuteCurrent()
{
    if (TutorialCommand* command = CurrentCommand())
    {
        command->Execute();
    }
    else
    {
        // An empty set: nothing will ever complete inside it, so it ends at once.
        _commandIndex = 0;
        // With sets of 0, 0 and 2 commands this steps twice and starts the third set's first
        // command. A set passed over here logs no analytics event.
        ++_setIndex;
        if (_setIndex < _commandSets.size())
        {
            ExecuteCurrent();
        }
        else
        {
            Init();
            _isPlaying = false;
        }
    }
}

void TutorialScenario::ExecuteNext(const TutorialCommand& completed)
{
    // Once the index has moved, a repeated completion of the same command no longer matches and
    // cannot skip a command.
    if (!_isPlaying || CurrentCommand() != &completed)
    {
        return;
    }
    // Sets of 2 and 1 commands go through (0,0), (0,1) and (1,0), then Init rewinds.
    ++_commandIndex;
    if (_commandIndex >= _commandSets[_setIndex].Commands.size())
    {
        if (_analytics != nullptr)
        {
            _analytics->LogEvent(SetEventName(_targetStep, _commandSets[_setIndex].Name));
        }
        ++_setIndex;
        _commandIndex = 0;
    }
    if (_setIndex < _commandSets.size())
    {
        ExecuteCurrent();
    }
    else
    {
        Init();
        _isPlaying = false;
    }
}

void TutorialScenario::Cancel()
{
    for (auto& set : _commandSets)
    {
        for (auto& command : set.Commands)
        {
            command->Cancel();
        }
    }
    // Init also reaches each command's ResetCommand, through SetCompleted(false).
    Init();
    _isPlaying = false;
}

void TutorialScenario::ResetConditions()
{
    for (auto& condition : _conditions)
    {
        condition->Init();
    }
}

Platform::Task<void> TutorialScenario::RequestTutorialComplete()
{
    // Copied before the wait, since the scenario may be destroyed while the claim is in flight;
    // none of its data members is read after co_await.
    const TutorialStep step = _targetStep;
    const std::shared_ptr<int> pending = _pendingClaims;
    ++*pending;
    UI::CommonLoadingUI::Open();
    try
    {
        auto* client = dynamic_cast<FrontendServiceClient*>(IFrontendServiceClient::Instance());
        if (client == nullptr)
        {
            // Thrown so that a missing client takes the same path as a failed claim: logged,
            // overlay closed, count lowered.
            throw std::runtime_error("no frontend client");
        }
        Platform::Task<std::vector<frontend::TaskClaimEntry>> claim =
            client->ClaimRewards({TutorialStepExtension::GetTutorialTaskId(step)});
        co_await claim;
    }
    catch (const std::exception& e)
    {
        Core::DebugPrint::LogError(kClaimLogTag, "Error occured while complete tutorial " +
                                                     std::string(TutorialStepExtension::Name(step)) + " : " +
                                                     e.what());
    }
    UI::CommonLoadingUI::Close();
    --*pending;
}

void TutorialScenario::OnCompleted()
{
    Init();
    _isPlaying = false;
}

std::string TutorialScenario::SetEventName(TutorialStep step, const std::string& setName)
{
    std::string name = setName;
    // PowerUps with the set "Step 1.Move" gives "tutorial_powerups_step_1_move".
    for (char& c : name)
    {
        if (c == '.' || c == ' ')
        {
            c = '_';
        }
    }
    return "tutorial_" + TutorialStepExtension::Lower(TutorialStepExtension::Name(step)) + "_" +
           TutorialStepExtension::Lower(name);
}

} // namespace Vantrel::Engine::Tutorial
