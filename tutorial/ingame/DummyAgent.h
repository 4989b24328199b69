#pragma once

#include "platform/net/PlayerRef.h"

namespace Vantrel::Engine
{
class IAgent;
} // namespace Vantrel::Engine

namespace Vantrel::Engine::Tutorial::InGame
{

// The course's dummy runner: a bot's runner for the player id right after the local player's.
class DummyAgent
{
public:
    DummyAgent() = delete;

    // The dummy's player: the local player's id + 1 (none without a session).
    static Platform::Net::PlayerRef Ref();
    // The registered runner of that player, or null.
    static IAgent* Find();
};

} // namespace Vantrel::Engine::Tutorial::InGame
