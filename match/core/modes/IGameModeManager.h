#pragma once

#include "data/tables/ModeType.h"
#include "platform/net/PlayerRef.h"

namespace Vantrel::Engine
{

// The mode rules of the match, as the session code reads them. The mode manager registers itself as the
// process's one instance.
class IGameModeManager
{
public:
    virtual ~IGameModeManager() = default;

    virtual Data::ModeType Mode() const = 0;
    // Applies the mode's rules to a runner's death (lives, death time, round end).
    virtual void OnPlayerDead(Platform::Net::PlayerRef player) = 0;
    // A runner of the player has spawned on this peer: the mode's look of its race-position marker.
    virtual void ProcessHeroSpawn(Platform::Net::PlayerRef player) = 0;

    static IGameModeManager* Instance() { return Slot(); }
    static void SetInstance(IGameModeManager* manager) { Slot() = manager; }

private:
    static IGameModeManager*& Slot()
    {
        static IGameModeManager* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
