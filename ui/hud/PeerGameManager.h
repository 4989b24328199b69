#pragma once

#include "session/game/GameManager.h"
#include "ui/hud/HudPeer.h"

namespace Vantrel::UI
{

// The match manager of a HUD's peer: the one its peer runs, else (a HUD of no peer in particular) the
// process's.
class PeerGameManager
{
public:
    PeerGameManager() = delete;

    static Engine::GameManager* Of(const HudPeer& peer);
};

} // namespace Vantrel::UI
