#pragma once

#include "match/core/tutorial/ITutorialInvoker.h"
#include "platform/services/IAnalytics.h"
#include "platform/toolkit/PersistentSingleton.h"
#include "tutorial/TutorialScenario.h"
#include "tutorial/observers/TutorialConditionObserver.h"

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <typeindex>
#include <vector>

namespace Vantrel::Engine::Tutorial
{

// The process's one tutorial runner: holds the scenarios, decides which may start, runs it, and answers
// whether a step plays or is done. The dedicated server's build has none: the component removes itself there.
class TutorialInvoker final : public Platform::PersistentSingleton<TutorialInvoker>, public ITutorialInvoker
{
public:
    static constexpr const char* kLogTag = "TutorialInvoker";
    static const char* TypeName() { return "TutorialInvoker"; }

    TutorialInvoker() = default;
    ~TutorialInvoker() override;

    // The runner; none in the dedicated server's build or before one has woken.
    static TutorialInvoker* Instance();
    // A runner exists and the build is a client's.
    static bool HasInstanceAndClient();
    // Looks for a startable step (the observers' call).
    static void CheckTutorials();
    // Sign-out: the observers are rebuilt; a playing scenario goes on.
    void OnSignOut() override;

    void SetScenarios(std::vector<std::unique_ptr<TutorialScenario>> scenarios);
    const std::vector<std::unique_ptr<TutorialScenario>>& Scenarios() const { return _scenarios; }
    void SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics);
    // Where the tutorial's events go; null before it is set.
    const std::shared_ptr<Platform::Services::IAnalytics>& Analytics() const { return _analytics; }
    // The scenarios a scenario list names (content/tutorial/scenarios.json); a list or asset that cannot be
    // taken throws TutorialAssetError and leaves the held scenarios.
    void LoadScenarios(const std::filesystem::path& listPath);

    // ITutorialInvoker
    bool IsCompleted(TutorialStep step) const override;
    bool TryStartTutorial(TutorialStep step) override;
    void RequestTutorialComplete(TutorialStep step) override;
    bool IsPlayingAnyOf(std::span<const TutorialStep> steps) const override;

    // The scenario last looked up for a start (playing or not).
    TutorialScenario* CurrentScenario() const { return _currentScenario; }
    TutorialScenario* FindTutorialScenario(TutorialStep step) const;
    // One observer per class for every condition of every scenario, each notified after each scenario's.
    void ActivateObservers();
    // Disposes every observer and resets every scenario's conditions.
    void Clear();
    void CancelCurrentScenario();
    // The observer of the class, null when none is active.
    TutorialConditionObserver* Observer(std::type_index type) const;
    std::size_t ObserverCount() const { return _activatedObserverMap.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool TryStartTutorialInternal(TutorialStep step);
    void CheckTutorialsInternal();

    std::vector<std::unique_ptr<TutorialScenario>> _scenarios;
    std::map<std::type_index, std::unique_ptr<TutorialConditionObserver>> _activatedObserverMap;
    TutorialScenario* _currentScenario = nullptr;
    std::shared_ptr<Platform::Services::IAnalytics> _analytics;
    bool _registered = false;
};

} // namespace Vantrel::Engine::Tutorial
