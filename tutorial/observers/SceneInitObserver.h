#pragma once

#include "match/core/session/SceneType.h"
#include "platform/engine/Event.h"
#include "tutorial/observers/TutorialConditionObserver.h"

namespace Vantrel::Engine::Tutorial
{

// Keeps the scene that the loading sequence has just loaded; re-checks after every scene load.
class SceneInitObserver final : public TutorialConditionObserver
{
public:
    SceneInitObserver();
    ~SceneInitObserver() override;
    // Takes the scene manager's current scene, then re-checks.
    void Notify() override;
    void Dispose() override;

    SceneType CurrentInitScene() const { return _currentInitScene; }

private:
    void Unsubscribe();

    SceneType _currentInitScene = SceneType::NONE;
    Platform::Event<>::SubscriptionId _loaded = 0;
};

} // namespace Vantrel::Engine::Tutorial
