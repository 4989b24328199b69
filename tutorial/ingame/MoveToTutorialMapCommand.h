#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/Event.h"
#include "tutorial/TutorialCommand.h"
#include "tutorial/commands/PendingWait.h"
#include "tutorial/ingame/TutorialAgentSpawnData.h"

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::Engine::Tutorial::InGame
{

// Takes the player into the control course: synchronises the account, opens the single-player lobby session
// on the official level "Tutorial", gives the local player the course's runner, skin and runner level, loads
// the music and screen sounds and starts the match; completes on the first scene load after Execute (the
// match's). The game launcher is the process's, made from the template when there is none. A failed
// synchronisation, no launcher, a session that does not come up, a load that ends in another scene (a match
// that could not load sends the player back) or a match that has not loaded within kMoveLimitSeconds end the
// course with the join error message where the player is (title or lobby). Cancel
// stops the move without completing.
class MoveToTutorialMapCommand final : public TutorialCommand
{
public:
    static constexpr const char* kLogTag = "MoveToTutorialMapCommand";
    static constexpr const char* TUTORIAL_MAP_NAME = "Tutorial";
    static constexpr const char* kOfficialCreatorId = "Vantrel";
    static constexpr float kMoveLimitSeconds = 60.0f;

    MoveToTutorialMapCommand() = default;
    ~MoveToTutorialMapCommand() override;

    // Not owned; instantiated when no game launcher exists.
    void SetGameLauncherTemplate(const Platform::GameObject* launcherTemplate)
    {
        _template = launcherTemplate;
    }
    const TutorialAgentSpawnData& OverrideData() const { return _overrideData; }
    void SetOverrideData(const TutorialAgentSpawnData& data) { _overrideData = data; }

    void Init() override;
    void Execute() override;
    void Cancel() override;

    bool IsMoving() const { return _move.IsWaiting(); }
    bool IsSubscribed() const { return _sceneLoaded != 0; }

private:
    Platform::Task<void> Move(Platform::CancellationToken token);
    void OnSceneLoaded();
    void Unsubscribe();
    // Ends the course where the player is, with the join error message.
    void Fail(const std::string& why);

    const Platform::GameObject* _template = nullptr;
    TutorialAgentSpawnData _overrideData;
    Platform::Event<>::SubscriptionId _sceneLoaded = 0;
    PendingWait _move;
};

} // namespace Vantrel::Engine::Tutorial::InGame
