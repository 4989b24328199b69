#pragma once

#include "data/tables/ModeType.h"
#include "match/core/session/records/LobbySessionState.h"
#include "match/core/session/records/MatchType.h"
#include "platform/net/NetworkString.h"
#include "platform/net/WordCodec.h"

namespace Vantrel::Engine
{

// The networked description of a room (173 words): which level, which mode, which kind of match.
struct NetworkRoomInfo
{
    // The creator id of the official levels.
    static constexpr const char* OfficialCreatorId = "Vantrel";

    Platform::Net::NetworkString<32> MatchmakeId;
    Platform::Net::NetworkString<4> Region;
    Platform::Net::NetworkString<32> RoomName;
    Platform::Net::NetworkString<32> MapCreatorId;
    Platform::Net::NetworkString<32> MapCreatorTag;
    Platform::Net::NetworkString<32> MapName;
    Engine::MatchType MatchType = Engine::MatchType::HostJoin;
    Data::ModeType Mode = Data::ModeType::Main;
    Engine::LobbySessionState LobbySessionState = Engine::LobbySessionState::None;

    // The level is one of the official levels: the creator id is exactly "Vantrel".
    bool IsOfficial() const;
    NetworkRoomInfo Copy() const { return *this; }

    bool operator==(const NetworkRoomInfo&) const = default;
};
VANTREL_NET_STRUCT(NetworkRoomInfo, MatchmakeId, Region, RoomName, MapCreatorId, MapCreatorTag, MapName,
                   MatchType, Mode, LobbySessionState)

} // namespace Vantrel::Engine
