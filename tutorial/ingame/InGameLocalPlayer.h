#pragma once

#include "platform/net/PlayerRef.h"

namespace Vantrel::Engine
{
class VTHeroController;
} // namespace Vantrel::Engine

namespace Vantrel::Platform::Net
{
class NetworkRunner;
} // namespace Vantrel::Platform::Net

namespace Vantrel::Engine::Tutorial::InGame
{

// What the in-game tutorial commands act on: the local peer's player and its runner.
class InGameLocalPlayer
{
public:
    InGameLocalPlayer() = delete;

    // The local peer's player: that of the session runner in scope, else of the scene's session runner;
    // none without a session.
    static Platform::Net::PlayerRef Ref();
    // That session runner, or null.
    static Platform::Net::NetworkRunner* Runner();
    // The runner over which this peer has input authority, or null.
    static VTHeroController* Hero();
};

} // namespace Vantrel::Engine::Tutorial::InGame
