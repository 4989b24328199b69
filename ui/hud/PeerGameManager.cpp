/*
 * Finds a game manager by comparing network runners: the first one whose runner is the peer's
 * wins, and no peer runner or no match falls back to the process-wide instance.
 */
#include "ui/hud/PeerGameManager.h"

#include "platform/engine/Object.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::UI
{

Engine::GameManager* PeerGameManager::Of(const HudPeer& peer)
{
    Platform::Net::NetworkRunner* runner = peer.Peer();
    if (runner != nullptr)
    {
        for (Engine::GameManager* game : Platform::Object::FindObjectsOfType<Engine::GameManager>(true))
        {
            if (game->Runner() == runner)
            {
                return game;
            }
        }
    }
    return Engine::GameManager::Instance();
}

} // namespace Vantrel::UI
