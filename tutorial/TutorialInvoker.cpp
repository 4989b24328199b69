/*
 * Decides which tutorial scenario runs, and owns the scenarios and the condition observers behind
 * that choice. ActivateObservers ties each condition that names an observer type to a shared
 * observer. A start, whether asked for by step or found by CheckTutorials, goes through
 * TryStartTutorialInternal, which refuses while a tutorial plays or when the step is done.
 * _currentScenario is a plain pointer into _scenarios, so it has to be cancelled before that list
 * changes. In headless mode Instance() gives null, which turns starts, checks and claims off.
 */
#include "tutorial/TutorialInvoker.h"

#include "framework/debug/DebugPrint.h"
#include "framework/tools/CommandLineUtils.h"
#include "match/core/backend/IUserDataManager.h"
#include "platform/engine/Object.h"
#include "tutorial/TutorialStepExtension.h"
#include "tutorial/data/TutorialScenarioReader.h"
#include "tutorial/observers/TutorialPlayObserver.h"

#include <algorithm>
#include <string>

namespace Vantrel::Engine::Tutorial
{

TutorialInvoker::~TutorialInvoker()
{
    // A runner that never registered, or has been replaced, must not clear another's pointer.
    // OnDestroy makes the same check and resets _registered, so after it this does nothing.
    if (_registered && ITutorialInvoker::Instance() == this)
    {
        ITutorialInvoker::SetInstance(nullptr);
    }
}

TutorialInvoker* TutorialInvoker::Instance()
{
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        return nullptr;
    }
    return Current();
}

bool TutorialInvoker::HasInstanceAndClient()
{
    return Instance() != nullptr;
}

void TutorialInvoker::CheckTutorials()
{
    if (TutorialInvoker* invoker = Instance())
    {
        invoker->CheckTutorialsInternal();
    }
}

void TutorialInvoker::OnSignOut()
{
    // Clear has to come first: ActivateObservers reuses observers already in the map and would add
    // every condition to them a second time.
    Clear();
    ActivateObservers();
}

void TutorialInvoker::Awake()
{
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        Platform::Object::Destroy(gameObject());
        return;
    }
    // A second runner is not Current(), so it stays unregistered and its teardown leaves the first
    // one's pointer alone.
    if (Current() == this)
    {
        ITutorialInvoker::SetInstance(this);
        _registered = true;
    }
}

void TutorialInvoker::OnDestroy()
{
    Clear();
    CancelCurrentScenario();
    if (_registered && ITutorialInvoker::Instance() == this)
    {
        ITutorialInvoker::SetInstance(nullptr);
    }
    _registered = false;
}

void TutorialInvoker::SetScenarios(std::vector<std::unique_ptr<TutorialScenario>> scenarios)
{
    // Observers hold the old conditions as listeners and _currentScenario points at an old
    // scenario; both must go before the assignment below destroys them. The new scenarios have no
    // observers until ActivateObservers runs.
    Clear();
    CancelCurrentScenario();
    _scenarios = std::move(scenarios);
    for (auto& scenario : _scenarios)
    {
        scenario->SetAnalytics(_analytics);
    }
}

void TutorialInvoker::LoadScenarios(const std::filesystem::path& listPath)
{
    SetScenarios(TutorialScenarioReader::ReadList(listPath));
}

void TutorialInvoker::SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics)
{
    _analytics = std::move(analytics);
    for (auto& scenario : _scenarios)
    {
        scenario->SetAnalytics(_analytics);
    }
}

bool TutorialInvoker::IsCompleted(TutorialStep step) const
{
    const IUserDataManager* store = IUserDataManager::Instance();
    if (store == nullptr || store->UserDataPtr() == nullptr)
    {
        return false;
    }
    const std::string taskId = TutorialStepExtension::GetTutorialTaskId(step);
    const UserData& user = *store->UserDataPtr();
    // For Matchmaking the id is "tu_matchmaking": if the user has no claimable task of that id,
    // the step counts as done and is not started.
    if (!user.ExistClaimableTask(taskId))
    {
        return true;
    }
    return user.HasClaimed(taskId) && !Core::CommandLineUtils::IsHeadlessMode();
}

bool TutorialInvoker::TryStartTutorial(TutorialStep step)
{
    // The play observer hears of the step before the start, and even when the start is then
    // refused. It exists only if a condition asked for it; otherwise Observer gives null and the
    // cast passes the null on.
    if (auto* play = dynamic_cast<TutorialPlayObserver*>(Observer(typeid(TutorialPlayObserver))))
    {
        play->Observe(step);
    }
    if (!HasInstanceAndClient())
    {
        return false;
    }
    return TryStartTutorialInternal(step);
}

void TutorialInvoker::RequestTutorialComplete(TutorialStep step)
{
    if (!HasInstanceAndClient())
    {
        return;
    }
    if (TutorialScenario* scenario = FindTutorialScenario(step))
    {
        Platform::Task<void> claim = scenario->RequestTutorialComplete();
        claim.Forget();
    }
}

bool TutorialInvoker::IsPlayingAnyOf(std::span<const TutorialStep> steps) const
{
    if (!HasInstanceAndClient() || _currentScenario == nullptr || !_currentScenario->IsPlaying())
    {
        return false;
    }
    // An empty list asks about any step: while Matchmaking plays, {} gives true and {PowerUps}
    // gives false.
    return steps.empty() ||
           std::find(steps.begin(), steps.end(), _currentScenario->TargetStep()) != steps.end();
}

TutorialScenario* TutorialInvoker::FindTutorialScenario(TutorialStep step) const
{
    for (const auto& scenario : _scenarios)
    {
        if (scenario->TargetStep() == step)
        {
            return scenario.get();
        }
    }
    return nullptr;
}

bool TutorialInvoker::TryStartTutorialInternal(TutorialStep step)
{
    if (IsPlayingTutorial())
    {
        Core::DebugPrint::Log(kLogTag,
                              "can't play " + std::string(TutorialStepExtension::Name(step)) +
                                  ", Tutorial is already playing : " +
                                  std::string(TutorialStepExtension::Name(_currentScenario->TargetStep())));
        return false;
    }
    if (IsCompleted(step))
    {
        Core::DebugPrint::Log(kLogTag, "Already Completed " + std::string(TutorialStepExtension::Name(step)));
        return false;
    }
    _currentScenario = FindTutorialScenario(step);
    if (_currentScenario != nullptr && _currentScenario->IsPlayableCondition())
    {
        Core::DebugPrint::Log(kLogTag, "Start Tutorial : " + std::string(TutorialStepExtension::Name(step)));
        // Init rewinds the run and subscribes the scenario's advance again, so it has to precede
        // Execute. True means the start was made: a scenario without command sets is already over
        // when Execute returns.
        _currentScenario->Init();
        _currentScenario->Preload();
        _currentScenario->Execute();
        return true;
    }
    return false;
}

void TutorialInvoker::CheckTutorialsInternal()
{
    for (TutorialStep step : TutorialStepExtension::AllSteps())
    {
        // The first step that starts ends the search, so the order of AllSteps is the priority.
        if (TryStartTutorialInternal(step))
        {
            return;
        }
    }
}

void TutorialInvoker::ActivateObservers()
{
    for (std::size_t index = 0; index < _scenarios.size(); ++index)
    {
        TutorialScenario& scenario = *_scenarios[index];
        for (const auto& condition : scenario.Conditions())
        {
            const std::optional<std::type_index> type = condition->ObserverType();
            if (!type)
            {
                continue;
            }
            auto found = _activatedObserverMap.find(*type);
            if (found == _activatedObserverMap.end())
            {
                found = _activatedObserverMap.emplace(*type, condition->CreateObserver()).first;
            }
            found->second->AddListener(*condition);
        }
        // A start may follow from a notification; the observers are notified as the map stands now.
        std::vector<TutorialConditionObserver*> observers;
        for (auto& [type, observer] : _activatedObserverMap)
        {
            observers.push_back(observer.get());
        }
        // This runs once per scenario: with three scenarios, an observer made for the first is
        // notified three times, the first time before the later scenarios' conditions are
        // attached.
        for (TutorialConditionObserver* observer : observers)
        {
            observer->Notify();
        }
    }
}

void TutorialInvoker::Clear()
{
    for (auto& [type, observer] : _activatedObserverMap)
    {
        observer->Dispose();
    }
    _activatedObserverMap.clear();
    for (auto& scenario : _scenarios)
    {
        scenario->ResetConditions();
    }
}

void TutorialInvoker::CancelCurrentScenario()
{
    if (_currentScenario != nullptr)
    {
        _currentScenario->Cancel();
        _currentScenario = nullptr;
    }
}

TutorialConditionObserver* TutorialInvoker::Observer(std::type_index type) const
{
    const auto found = _activatedObserverMap.find(type);
    return found != _activatedObserverMap.end() ? found->second.get() : nullptr;
}

} // namespace Vantrel::Engine::Tutorial
