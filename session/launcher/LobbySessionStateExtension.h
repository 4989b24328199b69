#pragma once

#include "match/core/session/records/LobbySessionState.h"

namespace Vantrel::Engine
{

// How readers tell lobby traffic and party roles apart by the launcher's lobby state.
class LobbySessionStateExtension
{
public:
    LobbySessionStateExtension() = delete;

    static constexpr bool IsGroup(LobbySessionState state)
    {
        return state == LobbySessionState::GroupLeaderInLobby ||
               state == LobbySessionState::GroupMemberInLobby;
    }
    static constexpr bool IsLobbySession(LobbySessionState state) { return state != LobbySessionState::None; }
};

} // namespace Vantrel::Engine
