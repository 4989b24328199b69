/*
 * Ends the in-game course, either by a confirmed skip or by leaving the finished match. Both paths
 * reset the players, return the phases to None and finish in Leave. Skip first logs the event and
 * cancels the scenario, and also closes the highlight mask. Managers that are absent are passed
 * over, so the remaining steps still run.
 */
#include "tutorial/ui/InGameTutorialExit.h"

#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "framework/ui/UIManager.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/game/IGameManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/net/NetworkRunner.h"
#include "platform/services/IAnalytics.h"
#include "session/game/GameManager.h"
#include "session/game/GameShutdownReasons.h"
#include "tutorial/TutorialInvoker.h"
#include "tutorial/ui/HighlightMaskUI.h"
#include "ui/CommonDialogUI.h"

namespace Vantrel::UI::Tutorial
{

void InGameTutorialExit::AskToSkip()
{
    // The confirm callback captures nothing, so it does not depend on the screen that asked.
    CommonDialogUI::Open(kSkipQuestion, [] { Skip(); }, {});
}

void InGameTutorialExit::Skip()
{
    Engine::Tutorial::TutorialInvoker* invoker = Engine::Tutorial::TutorialInvoker::Instance();
    if (invoker != nullptr && invoker->Analytics() != nullptr)
    {
        invoker->Analytics()->LogEvent(kSkipEvent);
    }
    if (invoker != nullptr)
    {
        invoker->CancelCurrentScenario();
    }
    Engine::PlayerManager::ResetPlayerManager();
    if (Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager())
    {
        phases->ChangeState(Engine::GamePhase::None);
    }
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        screens->CloseUI<HighlightMaskUI>();
    }
    Leave();
}

void InGameTutorialExit::LeaveMatch()
{
    Engine::PlayerManager::ResetPlayerManager();
    if (Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager())
    {
        phases->ChangeState(Engine::GamePhase::None);
    }
    Leave();
}

void InGameTutorialExit::Leave()
{
    // The cast gives null both for no manager and for one of another type.
    auto* game = dynamic_cast<Engine::GameManager*>(Engine::IGameManager::Instance());
    const Platform::Net::NetworkRunner* session = game != nullptr ? game->Behaviour().Runner() : nullptr;
    // No game manager, no runner and a runner already shut down all lead to loading the lobby
    // directly.
    if (session == nullptr || session->IsShutdown())
    {
        if (Engine::IGameSceneManager* scenes = Engine::IGameSceneManager::Instance())
        {
            scenes->SetGameScene(Engine::SceneType::LOBBY, "");
        }
        return;
    }
    // The game pointer is not null here, because a session was found through it.
    game->Restart(Engine::ShutdownReason_ReturnToLobby);
}

} // namespace Vantrel::UI::Tutorial
