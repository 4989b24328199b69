/*
 * Takes a peer out of its match in two variants that share Leave and differ only in when they ask
 * for the lobby scene. Leave reports whether it ended a running session; one caller ignores that
 * answer and the other uses it to avoid a second request for the lobby.
 */
#include "ui/hud/MatchExit.h"

#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/engine/Debug.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/ShutdownReason.h"
#include "session/game/GameManager.h"
#include "ui/hud/HudPeer.h"
#include "ui/hud/PeerGameManager.h"

namespace Vantrel::UI
{

bool MatchExit::Leave(const HudPeer& peer)
{
    // Declared first, so it is destroyed last and spans all the steps below.
    const HudPeer::Scope scope(peer);
    Engine::PlayerManager::ResetPlayerManager();
    if (Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager())
    {
        phases->ChangeState(Engine::GamePhase::None);
    }
    Engine::GameManager* game = PeerGameManager::Of(peer);
    Platform::Net::NetworkRunner* runner = game != nullptr ? game->Runner() : nullptr;
    // The registry and the phase are already reset here, so a false result still means the local
    // match state was cleared. A runner that is set also proves that game is not null for the
    // restart.
    if (runner == nullptr || runner->IsShutdown() || !runner->IsRunning())
    {
        return false;
    }
    game->Restart(Platform::Net::ShutdownReason::Ok);
    return true;
}

void MatchExit::AskForLobby()
{
    if (Engine::IGameSceneManager* scenes = Engine::IGameSceneManager::Instance())
    {
        scenes->SetGameScene(Engine::SceneType::LOBBY, "");
    }
    else
    {
        Platform::Debug::LogError("No scene manager to switch to the lobby");
    }
}

void MatchExit::EndSessionAndGoToLobby(const HudPeer& peer)
{
    Leave(peer);
    AskForLobby();
}

void MatchExit::EndSessionOrGoToLobby(const HudPeer& peer)
{
    if (!Leave(peer))
    {
        AskForLobby();
    }
}

} // namespace Vantrel::UI
