#pragma once

#include "match/core/session/SceneType.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine
{

// Whether a player's own choice of runner and skin in a lobby may be taken: only while a lobby scene is up
// (never in a level, where the runner is already in play), of a runner the hero table holds and a skin the
// skin table lists for that runner.
class LobbyChoiceCheck
{
public:
    LobbyChoiceCheck() = delete;

    // Why the choice is refused; empty when it is taken.
    static std::string Refusal(std::int32_t heroId, std::int32_t skinId, SceneType scene);
};

} // namespace Vantrel::Engine
