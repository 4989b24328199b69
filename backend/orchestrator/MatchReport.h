#pragma once

#include "definition/common.pb.h"
#include "definition/orchestrator.pb.h"
#include "match/core/session/game/IGameManager.h"
#include "match/core/session/records/MatchType.h"

#include <google/protobuf/timestamp.pb.h>

#include <string>
#include <vector>

namespace Vantrel::Engine
{

// Builds one match report from the live match: the room's name, start and end, the kind and mode of the
// match, and every loaded player in rank order with its play record beside it. Only the reservation's uids
// and the server's own bots (a bot player under a "bot-" uid) are participants or rewarded; any other uid is
// dropped with an error line, so a player cannot collect rewards under an id it reported itself. Main thread.
class MatchReport
{
public:
    MatchReport() = delete;

    // `reserved`: the reservation's players (none: no uid is reserved).
    static orchestrator::ReportMatchResultRequest
    Build(bool commit, const std::vector<std::string>& uidsToReward, const std::string& mapCreatorId,
          const std::string& mapName, const std::vector<commons::PlayerEntry>* reserved);

    // A moment in UTC; the unset moment (the clock's epoch) is the first instant of year 1.
    static google::protobuf::Timestamp TimestampOf(IGameManager::Clock::time_point at);
    // "HostJoin", "Matchmake", "TimeAttack", "DailyPuzzle".
    static std::string MatchTypeName(MatchType type);
};

} // namespace Vantrel::Engine
