/*
 * Turns the state of the running match into the protobuf request that OrchestratorServiceClient
 * sends as its match report. Build joins two views of the players by player ref: the loaded map,
 * which gives the uid, and the rank-ordered list, which gives the order and the scores. A first
 * pass over the ranking gathers the bots' uids, because the participant pass and the reward filter
 * after it both test against that set. Nothing is kept between calls, so a second Build may give a
 * different request if the match has moved on.
 */
#include "backend/orchestrator/MatchReport.h"

#include "data/tables/EnumTraits.h"
#include "data/tables/ModeType.h"
#include "framework/debug/DebugPrint.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "modes/records/GamePlayDataManager.h"
#include "platform/engine/Debug.h"
#include "session/game/GameManager.h"

#include <chrono>
#include <set>

namespace Vantrel::Engine
{

namespace
{

// Seconds from the first instant of year 1 to the Unix epoch, both in UTC.
constexpr std::int64_t kYearOneSeconds = -62135596800;

// Shortens a number for the log lines. std::to_string writes six decimals, so 12.5 starts as
// "12.500000" and ends as "12.5", while 100 becomes "100." and then "100": the point stops the
// loop before the zeros of the whole part.
std::string ShownScore(float value)
{
    std::string text = std::to_string(value);
    while (text.size() > 1 && text.back() == '0')
    {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.')
    {
        text.pop_back();
    }
    return text;
}

// rfind with position 0 can match at the start alone, so this is a prefix test that does not
// search the rest of the uid.
bool IsBotUid(const std::string& uid)
{
    return uid.rfind(GameManager::BotUidPrefix, 0) == 0;
}

} // namespace

google::protobuf::Timestamp MatchReport::TimestampOf(IGameManager::Clock::time_point at)
{
    google::protobuf::Timestamp stamp;
    // The default time point means "not set". Without this branch it would be sent as the Unix
    // epoch, a plausible but false date.
    if (at == IGameManager::Clock::time_point{})
    {
        stamp.set_seconds(kYearOneSeconds);
        return stamp;
    }
    const auto since = at.time_since_epoch();
    // floor rounds towards the past, so the remainder is never negative, as Timestamp requires of
    // its nanos. A moment 0.25 s before the epoch gives seconds -1 and nanos 750000000.
    auto seconds = std::chrono::floor<std::chrono::seconds>(since);
    stamp.set_seconds(seconds.count());
    stamp.set_nanos(static_cast<std::int32_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds).count()));
    return stamp;
}

std::string MatchReport::MatchTypeName(MatchType type)
{
    switch (type)
    {
    case MatchType::HostJoin:
        return "HostJoin";
    case MatchType::Matchmake:
        return "Matchmake";
    case MatchType::TimeAttack:
        return "TimeAttack";
    case MatchType::DailyPuzzle:
        return "DailyPuzzle";
    }
    // A value outside the four enumerators is sent as its number.
    return std::to_string(static_cast<std::int32_t>(type));
}

orchestrator::ReportMatchResultRequest
MatchReport::Build(bool commit, const std::vector<std::string>& uidsToReward, const std::string& mapCreatorId,
                   const std::string& mapName, const std::vector<commons::PlayerEntry>* reserved)
{
    orchestrator::ReportMatchResultRequest request;
    const IGameManager* game = IGameManager::Instance();
    const Data::ModeType mode =
        IGameModeManager::Instance() != nullptr ? IGameModeManager::Instance()->Mode() : Data::ModeType::Main;
    // Without a game the room, both times and the match type stay unset, and the loaded map below
    // is empty, so no participant is added either.
    if (game != nullptr)
    {
        const NetworkRoomInfo room = game->Room();
        request.set_roomid(std::string(room.RoomName.ToString()));
        *request.mutable_matchstarttimestamp() = TimestampOf(game->MatchStart());
        *request.mutable_matchendtimestamp() = TimestampOf(game->MatchEnd());
        request.set_matchtype(MatchTypeName(room.MatchType));
    }
    request.set_gamemode(std::string(Data::EnumName(mode)));
    request.set_mapcreatorid(mapCreatorId);
    request.set_mapname(mapName);
    request.set_mmrdryrun(!commit);

    // Stays empty when there is no reservation, which leaves bots as the one kind of uid that can
    // pass the checks below.
    std::set<std::string> allowed;
    if (reserved != nullptr)
    {
        for (const commons::PlayerEntry& player : *reserved)
        {
            allowed.insert(player.userid());
        }
    }
    const std::map<Platform::Net::PlayerRef, std::string> loaded =
        game != nullptr ? game->LoadedPlayers() : std::map<Platform::Net::PlayerRef, std::string>{};
    const std::optional<std::vector<IPlayer*>> ranked = PlayerManager::RankOrderedPlayers(mode);
    std::set<std::string> bots;
    // Without a ranking the bot set stays empty too, so rewards then go to reserved uids alone.
    if (ranked)
    {
        for (IPlayer* player : *ranked)
        {
            if (player != nullptr && player->IsBot())
            {
                const auto found = loaded.find(player->PlayerRef());
                if (found != loaded.end() && IsBotUid(found->second))
                {
                    bots.insert(found->second);
                }
            }
        }
        for (IPlayer* player : *ranked)
        {
            if (player == nullptr)
            {
                continue;
            }
            const auto found = loaded.find(player->PlayerRef());
            if (found == loaded.end())
            {
                continue;
            }
            const std::string& uid = found->second;
            // The player itself must be a bot, not just its uid be in the set: a human loaded
            // under a uid that a bot also holds is still dropped.
            if (!allowed.contains(uid) && !(player->IsBot() && bots.contains(uid)))
            {
                Platform::Debug::LogError(
                    "Dropping " + uid +
                    " from match result reporting: no reserved player or bot of this server");
                continue;
            }
            commons::MatchParticipant& participant = *request.add_orderedparticipants();
            participant.set_uid(uid);
            participant.set_heroid(std::to_string(player->HeroID()));
            participant.set_score(player->Score());
            participant.set_alivetimesec(static_cast<float>(player->AliveTime()));
            participant.set_dnf(mode == Data::ModeType::TimeAttack && player->WinCount() == 0);
            Platform::Debug::Log("Adding " + uid + " [Score: " + ShownScore(player->Score()) + "] (" +
                                 ShownScore(static_cast<float>(player->AliveTime())) +
                                 " sec) to match result reporting");
            // A participant without a record gets an empty entry, so index i means the same player
            // in both lists.
            const PlayRecords::GamePlayData* records =
                GamePlayDataManager::Instance().Get(player->PlayerRef());
            *request.add_orderedgameplaydata() =
                records != nullptr ? records->ToProto() : commons::GamePlayData();
        }
    }
    // Must come after the ranking passes, which fill the bot set. The caller's order and any
    // duplicates are kept.
    for (const std::string& uid : uidsToReward)
    {
        if (!allowed.contains(uid) && !bots.contains(uid))
        {
            Platform::Debug::LogError("Dropping " + uid +
                                      " from the uids to reward: no reserved player or bot of this server");
            continue;
        }
        request.add_uidstoreward(uid);
    }
    return request;
}

} // namespace Vantrel::Engine
