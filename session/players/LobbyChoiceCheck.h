#pragma once

#include "match/core/session/SceneType.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine
{

// Whether a player's own choice in a lobby may be taken: only while a lobby scene is up (never in a level,
// where the runner and its deck are already in play); a runner must be one the hero table holds, with a skin
// the skin table lists for it.
class LobbyChoiceCheck
{
public:
    LobbyChoiceCheck() = delete;

    // Why the choice is refused; empty when it is taken.
    static std::string Refusal(std::int32_t heroId, std::int32_t skinId, SceneType scene);
    // Why any lobby choice (a deck as well) is refused in this scene; empty in a lobby.
    static std::string SceneRefusal(SceneType scene);
};

} // namespace Vantrel::Engine
