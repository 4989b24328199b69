#pragma once

#include "platform/net/WordCodec.h"

#include <cstdint>

namespace Vantrel::Engine
{

// The kind of lobby session the launcher is in (also carried in the room record).
enum class LobbySessionState : std::int32_t
{
    None = 0,
    HostInLobby = 1,
    ClientInLobby = 2,
    GroupLeaderInLobby = 3,
    GroupMemberInLobby = 4,
};
VANTREL_NET_ENUM(LobbySessionState, None, GroupMemberInLobby)

} // namespace Vantrel::Engine
