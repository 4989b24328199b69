#pragma once

#include "definition/common.pb.h"

#include <string>
#include <vector>

namespace Vantrel::LocalServices
{

// One match the matchmaking queue formed: its session name (the dedicated server's -server-id and the room
// the players join), its level, its human players and the seats left to bots.
struct MatchAllocation
{
    // The match's number, counted from 1 in the order the queue formed them.
    int number = 0;
    std::string session;
    std::string matchmakeId;
    std::string mapCreatorId;
    std::string mapName;
    commons::GameMode mode = commons::MAIN;
    std::vector<commons::MatchParticipant> players;
    int bots = 0;
};

} // namespace Vantrel::LocalServices
