#pragma once

#include "levelobjects/laser/LaserEffect.h"
#include "levelobjects/laser/LaserEffectManager.h"
#include "levelobjects/shooter/ProjectileShooterManager.h"
#include "levelobjects/switch/GroupInteractionManager.h"
#include "levelobjects/windmill/WindmillManager.h"
#include "platform/net/NetworkRunner.h"

#include <vector>

namespace Vantrel::Bench
{

// On one peer, the lasers, windmills, switches, pressure plates, path-blocker lines and projectile shooters
// of a busy level, registered with the peer's managers as the level builder registers them, everything
// running as in the race: the lasers sweep, the windmills loop, the shooters wait for their next shot.
class ShooterKindsLevel
{
public:
    static constexpr int Lasers = 10;
    static constexpr int Windmills = 10;
    static constexpr int Switches = 10;
    static constexpr int Plates = 10;
    static constexpr int Lines = 10;
    static constexpr int Shooters = 10;

    // Loads the kinds' prefabs once, checked against the current content system (the session's), which
    // serves the beams' animator controller.
    static void LoadPrefabs();

    ShooterKindsLevel(Platform::Net::NetworkRunner& peer, Platform::Net::NetworkId managers);

    // Every laser sweeps from now on.
    void Sweep();
    // One rendered frame of every laser of the peer: its sight line and its cycle.
    void LaserFrame();
    // One simulation tick of the kinds' managers as the peer runs it (the authority's, or a client's
    // forward tick) and their frame step.
    void ManagersTick();
    void ManagersFrame();

private:
    template <class T> T& Manager() const;

    Platform::Net::NetworkRunner& _peer;
    Platform::Net::NetworkId _managers;
    std::vector<Engine::LevelObjects::LaserEffect*> _lasers;
};

} // namespace Vantrel::Bench
