/*
 * Polls for the end of the local player's race and reports it. Execute tests the condition itself
 * first and starts the WaitRetired coroutine only when it does not hold yet; both ways end in
 * Retire. A wait cancelled through _wait ends without reporting anything.
 */
#include "tutorial/ingame/HandleRaceRetireCommand.h"

#include "match/core/modes/InGameRaceResultSyncEvent.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/SceneManager.h"
#include "tutorial/ingame/InGameLocalPlayer.h"

namespace Vantrel::Engine::Tutorial::InGame
{

bool HandleRaceRetireCommand::IsRetired()
{
    // The scene tests come first, so the player's record is consulted only while the match scene
    // is up.
    if (Platform::SceneManager::GetActiveScene().Name() != kLevelSceneName)
    {
        return true;
    }
    const IGameSceneManager* scenes = IGameSceneManager::Instance();
    if (scenes == nullptr || scenes->SceneType() != SceneType::IN_GAME)
    {
        return true;
    }
    const IPlayer* player = PlayerManager::Get(InGameLocalPlayer::Ref());
    // A player without a record does not count as retired, so the wait goes on.
    return player != nullptr && player->Life() == 0;
}

void HandleRaceRetireCommand::Execute()
{
    TutorialCommand::Execute();
    if (IsRetired())
    {
        Retire();
        return;
    }
    Platform::Task<void> wait = WaitRetired(_wait.Restart());
    wait.Forget();
}

Platform::Task<void> HandleRaceRetireCommand::WaitRetired(Platform::CancellationToken token)
{
    try
    {
        Platform::Task<void> retired = Platform::WaitUntil([] { return IsRetired(); }, token);
        co_await retired;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    Retire();
}

void HandleRaceRetireCommand::Retire()
{
    // The event goes out before the command is marked complete.
    InGameRaceResultSyncEvent::Trigger(InGameRaceResultSyncEvent::E::Retire);
    SetCompleted(true);
}

} // namespace Vantrel::Engine::Tutorial::InGame
