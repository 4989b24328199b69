/*
 * Matches waiting players, starts a game server for each match and tells the players which room to
 * join. The client streams put a ticket in the queue, or wait on their leader's match, and then
 * poll; their polling moves the queue forward through AdvanceMatchmaking, which launches servers
 * and drops matches whose server stayed silent. A launched server calls Standby, which starts the
 * match and hands over its players, and the next poll sends the room. The server's lifecycle
 * stream later releases the match. The queue, the launcher and the account store are used under
 * _mutex, which is let go while a stream sleeps, reads or writes.
 */
#include "definition/group.pb.h"
#include "definition/matchmake.pb.h"
#include "definition/orchestrator.pb.h"
#include "tools/localservices/LocalServicesServer.h"
#include "tools/scriptedbackend/CallScript.h"
#include "tools/scriptedbackend/ScriptedCall.h"
#include "tools/scriptedbackend/ScriptedServer.h"

#include <algorithm>

namespace Vantrel::LocalServices
{

namespace
{

// How often a waiting matchmaking stream looks at its ticket.
constexpr auto kMatchmakingPoll = std::chrono::milliseconds(20);
// Sent both to the players and to the match's server, so the two name the same region.
constexpr const char* kRegion = "local";

// Gives the part of a match uid before its first colon: "abc:2" gives "abc". Without a colon, find
// returns npos and substr keeps the whole text, so a plain account id passes unchanged.
std::string AccountIdOfUid(const std::string& matchUid)
{
    return matchUid.substr(0, matchUid.find(':'));
}

// Copies what the client needs out of the allocation, so the answer can be written after the lock
// is released.
frontend::MatchmakeResponse AnswerFor(const MatchAllocation& allocation, bool active)
{
    frontend::MatchmakeResponse answer;
    answer.set_region(kRegion);
    answer.set_matchmakeid(allocation.matchmakeId);
    answer.set_mapcreatorid(allocation.mapCreatorId);
    answer.set_mapname(allocation.mapName);
    answer.set_mode(allocation.mode);
    // The room id is what tells the two answers apart: a reserved match leaves it out, a started
    // one carries the session as its room.
    if (active)
    {
        answer.set_roomid(allocation.session);
    }
    return answer;
}

} // namespace

// Takes the queue one step on: launch a server for each newly formed match, then end the matches
// that have waited too long for theirs. The caller must hold _mutex and have checked that
// matchmaking is on, since neither pointer is tested here.
void LocalServicesServer::AdvanceMatchmaking()
{
    for (const auto& allocation : _matchmaking->Form())
    {
        if (_log)
        {
            _log("match " + allocation.session + " formed: " + std::to_string(allocation.players.size()) +
                 " players, " + std::to_string(allocation.bots) + " bots");
        }
        // The try stands inside the loop so that one failed launch does not keep the remaining
        // matches from getting their servers.
        try
        {
            _launcher->Launch(allocation);
        }
        catch (const std::exception& error)
        {
            // The match then expires, and its players are told.
            if (_log)
            {
                _log("match " + allocation.session + " has no server: " + error.what());
            }
        }
    }
    for (const auto& session : _matchmaking->Expire())
    {
        if (_log)
        {
            _log("match " + session + " failed: its server did not call in");
        }
        // A match whose launch threw also comes through here once it expires.
        _launcher->End(session);
    }
}

// Follows one ticket until its match has a room, fails or is given up. A usual run: no match yet,
// so it sleeps; a match forms, so the answer without a room goes out once; later polls stay
// silent; the server starts, so the answer with the room goes out and the stream ends. The caller
// must not hold _mutex, which is taken here for each poll.
grpc::Status LocalServicesServer::AwaitMatch(ScriptedBackend::ScriptedCall& call, std::uint64_t ticket)
{
    std::string bytes;
    // Remembers that the reserved answer went out. It keeps that answer from being repeated, and
    // it gives a vanished match its meaning further down.
    bool reserved = false;
    for (;;)
    {
        std::optional<frontend::MatchmakeResponse> answer;
        bool active = false;
        bool expired = false;
        {
            // match points into the queue and is used only inside this block. The answer is built
            // here as a copy, so a slow client's write does not hold up the other calls that need
            // _mutex.
            std::lock_guard lock(_mutex);
            AdvanceMatchmaking();
            const auto* match = _matchmaking->MatchOf(ticket);
            // A started match is tested first: if the server calls in between two polls, the
            // client gets the room at once and the reserved answer is skipped.
            if (match != nullptr && _matchmaking->IsStarted(match->session))
            {
                answer = AnswerFor(*match, true);
                active = true;
            }
            else if (match != nullptr && !reserved)
            {
                answer = AnswerFor(*match, false);
            }
            else if (match == nullptr && reserved)
            {
                // The ticket had a match and has none now. Before the reserved answer, no match
                // only means that the wait goes on.
                expired = true;
            }
        }
        if (expired)
        {
            // Returns without Cancel, because the ticket's match is already gone from the queue.
            return grpc::Status(grpc::StatusCode::UNAVAILABLE, "the match's server did not start");
        }
        // A failed write means the client can no longer be reached, so the ticket is given up
        // below.
        if (answer && !call.Write(*answer))
        {
            break;
        }
        reserved = reserved || answer.has_value();
        if (active)
        {
            // The client half-closes once it has its room: then the stream ends.
            while (call.ReadRaw(bytes))
            {
            }
            return grpc::Status::OK;
        }
        // A false return ends the wait early, so the loop is left for the same cancelling step as
        // after a failed write.
        if (!call.Sleep(kMatchmakingPoll))
        {
            break;
        }
    }
    {
        // Only a failed write or a broken-off sleep leads here; a started or expired match has
        // returned above. The lock is taken afresh because the loop's own lock ended with its
        // block.
        std::lock_guard lock(_mutex);
        _matchmaking->Cancel(ticket);
    }
    return grpc::Status(grpc::StatusCode::CANCELLED, "matchmaking was cancelled");
}

// Registers the handlers for matchmaking and for the match servers. The streams are set on the
// server directly: Serve holds _mutex for the whole of its work and writes one answer, while these
// wait for long and may write several. Standby is a single question and answer, so it does go
// through Serve.
void LocalServicesServer::RegisterMatchmakingProcedures()
{
    const std::string path = "/frontend.Matchmake/Matchmake";
    _server->SetDefault(
        path, ScriptedBackend::CallScript::Handle(
                  [this, path](ScriptedBackend::ScriptedCall& call)
                  {
                      const auto started = std::chrono::steady_clock::now();
                      const std::string userId = CallerOf(call);
                      // Each way out passes through finish, so the call is logged once with its
                      // final status. It takes no lock, which lets the refusals below use it while
                      // _mutex is held.
                      const auto finish = [&](grpc::Status status)
                      {
                          LogCall(path, userId, status, started);
                          return status;
                      };
                      if (userId.empty())
                      {
                          return finish(grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "no guest token"));
                      }
                      frontend::MatchmakeRequest request;
                      std::string bytes;
                      if (!call.ReadRaw(bytes))
                      {
                          return finish(grpc::Status::OK); // no request: nothing to match
                      }
                      if (!request.ParseFromString(bytes))
                      {
                          return finish(
                              grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "the request does not parse"));
                      }
                      std::uint64_t ticket = 0;
                      {
                          // This block ends before AwaitMatch is called, which takes _mutex itself
                          // at each poll.
                          std::lock_guard lock(_mutex);
                          if (!_matchmaking)
                          {
                              return finish(
                                  grpc::Status(grpc::StatusCode::FAILED_PRECONDITION, "matchmaking is off"));
                          }
                          std::vector<commons::MatchParticipant> participants(request.participants().begin(),
                                                                              request.participants().end());
                          // The caller has to be among the participants. This also refuses an
                          // empty list, for which any_of is false although the all_of below is
                          // true.
                          const bool callerPlays = std::any_of(participants.begin(), participants.end(),
                                                               [&](const commons::MatchParticipant& p)
                                                               { return AccountIdOfUid(p.uid()) == userId; });
                          const bool allKnown =
                              std::all_of(participants.begin(), participants.end(),
                                          [&](const commons::MatchParticipant& p)
                                          { return _store.Find(AccountIdOfUid(p.uid())) != nullptr; });
                          // A party that fills the match exactly is accepted; one player more is
                          // refused.
                          if (!callerPlays || !allKnown ||
                              static_cast<int>(participants.size()) > _matchmaking->Settings().seats)
                          {
                              return finish(
                                  grpc::Status(grpc::StatusCode::INVALID_ARGUMENT,
                                               "the participants are the caller and its party's signed-in "
                                               "players, at most a match's seats"));
                          }
                          // The ticket is all that AwaitMatch needs to find the match again;
                          // participants is moved from and not used afterwards.
                          ticket = _matchmaking->Enqueue(std::move(participants));
                      }
                      return finish(AwaitMatch(call, ticket));
                  }));

    // A time attack: a match of its own for the player, on the level it names, at once.
    const std::string timeAttackPath = "/frontend.Matchmake/TimeAttack";
    // Differs from Matchmake in that nothing is queued: Reserve makes the match on the spot, so
    // the launch happens here and not in AdvanceMatchmaking.
    _server->SetDefault(
        timeAttackPath,
        ScriptedBackend::CallScript::Handle(
            [this, timeAttackPath](ScriptedBackend::ScriptedCall& call)
            {
                const auto started = std::chrono::steady_clock::now();
                const std::string userId = CallerOf(call);
                const auto finish = [&](grpc::Status status)
                {
                    LogCall(timeAttackPath, userId, status, started);
                    return status;
                };
                if (userId.empty())
                {
                    return finish(grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "no guest token"));
                }
                std::string bytes;
                frontend::TimeAttackRequest request;
                if (!call.ReadRaw(bytes))
                {
                    return finish(grpc::Status::OK);
                }
                if (!request.ParseFromString(bytes))
                {
                    return finish(
                        grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "the request does not parse"));
                }
                std::uint64_t ticket = 0;
                {
                    std::lock_guard lock(_mutex);
                    if (!_matchmaking)
                    {
                        return finish(
                            grpc::Status(grpc::StatusCode::FAILED_PRECONDITION, "matchmaking is off"));
                    }
                    // The uid must belong to the caller, so a player cannot start a time attack in
                    // another's name, and the level's name may not be empty.
                    if (AccountIdOfUid(request.uid()) != userId || _store.Find(userId) == nullptr ||
                        request.mapname().empty())
                    {
                        return finish(grpc::Status(grpc::StatusCode::INVALID_ARGUMENT,
                                                   "a time attack names the signed-in caller and a level"));
                    }
                    commons::MatchParticipant participant;
                    participant.set_uid(request.uid());
                    participant.set_heroid(request.heroid());
                    // Reserve gives back the ticket and the allocation together; the reference
                    // taken below points into this local pair and is good until the block ends.
                    const auto reservation = _matchmaking->Reserve({participant}, request.mapcreatorid(),
                                                                   request.mapname(), commons::TIMEATTACK);
                    ticket = reservation.first;
                    const auto& allocation = reservation.second;
                    if (_log)
                    {
                        _log("match " + allocation.session + " formed: a time attack on " +
                             allocation.mapName);
                    }
                    // A failed launch is only logged. The ticket stays valid, and AwaitMatch
                    // reports the failure when the match expires.
                    try
                    {
                        _launcher->Launch(allocation);
                    }
                    catch (const std::exception& error)
                    {
                        if (_log)
                        {
                            _log("match " + allocation.session + " has no server: " + error.what());
                        }
                    }
                }
                return finish(AwaitMatch(call, ticket));
            }));

    // A party member's wait for its leader's match: the reserved answer, then the room, then the end.
    const std::string groupPath = "/frontend.Group/WaitForGroupMatchmake";
    _server->SetDefault(
        groupPath,
        ScriptedBackend::CallScript::Handle(
            [this, groupPath](ScriptedBackend::ScriptedCall& call)
            {
                const auto started = std::chrono::steady_clock::now();
                const std::string userId = CallerOf(call);
                const auto finish = [&](grpc::Status status)
                {
                    LogCall(groupPath, userId, status, started);
                    return status;
                };
                if (userId.empty())
                {
                    return finish(grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "no guest token"));
                }
                std::string bytes;
                frontend::WaitForGroupMatchmakeRequest request;
                // A stream that closes without a request is accepted here, since the request is
                // parsed only to check its form and nothing is read from it.
                if (call.ReadRaw(bytes) && !request.ParseFromString(bytes))
                {
                    return finish(
                        grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "the request does not parse"));
                }
                // Matches up to this number are passed over. If the player is racing in match 7,
                // after becomes 7 and the wait is for match 8 or later; if match 7 has not
                // started, after stays 0 and match 7 itself is answered.
                int after = 0;
                {
                    std::lock_guard lock(_mutex);
                    if (!_matchmaking)
                    {
                        return finish(
                            grpc::Status(grpc::StatusCode::FAILED_PRECONDITION, "matchmaking is off"));
                    }
                    // A match the player is already racing in is not this wait's: only one not started yet,
                    // or formed later, is.
                    const auto* current = _matchmaking->MatchOfPlayer(userId, 0);
                    if (current != nullptr && _matchmaking->IsStarted(current->session))
                    {
                        after = current->number;
                    }
                }
                bool reserved = false;
                // Sleeps before it looks, so the first look comes one poll interval after the
                // call, and a false return ends the wait.
                while (call.Sleep(kMatchmakingPoll))
                {
                    frontend::WaitForGroupMatchmakeResponse answer;
                    bool active = false;
                    {
                        std::lock_guard lock(_mutex);
                        AdvanceMatchmaking();
                        const auto* match = _matchmaking->MatchOfPlayer(userId, after);
                        if (match == nullptr || (reserved && !_matchmaking->IsStarted(match->session)))
                        {
                            // Nothing new to tell: continue releases the lock on leaving the block
                            // and goes back to the sleep in the loop's condition.
                            continue;
                        }
                        active = _matchmaking->IsStarted(match->session);
                        *answer.mutable_response() = AnswerFor(*match, active);
                    }
                    if (!call.Write(answer))
                    {
                        break;
                    }
                    reserved = true;
                    if (active)
                    {
                        return finish(grpc::Status::OK);
                    }
                }
                // This wait took no ticket of its own, so there is nothing to cancel in the queue.
                return finish(grpc::Status(grpc::StatusCode::CANCELLED, "the wait was cancelled"));
            }));

    // A server's lifecycle stream: each change is logged; its end (Terminated or Failed) ends the match.
    const std::string lifecyclePath = "/orchestrator.Orchestrator/ReportDedicatedServerLifecycle";
    _server->SetDefault(lifecyclePath,
                        ScriptedBackend::CallScript::Handle(
                            [this, lifecyclePath](ScriptedBackend::ScriptedCall& call)
                            {
                                const auto started = std::chrono::steady_clock::now();
                                std::string bytes;
                                grpc::Status status;
                                // Reads until the server closes its side or a report is malformed.
                                while (call.ReadRaw(bytes))
                                {
                                    orchestrator::ReportDedicatedServerLifecycleRequest report;
                                    if (!report.ParseFromString(bytes))
                                    {
                                        status = grpc::Status(grpc::StatusCode::INVALID_ARGUMENT,
                                                              "a report does not parse");
                                        break;
                                    }
                                    // Locked for one report at a time, since holding it across the
                                    // blocking read would stop the other services between reports.
                                    std::lock_guard lock(_mutex);
                                    if (_log)
                                    {
                                        _log("server " + report.serverid() + " is " +
                                             orchestrator::DedicatedServerLifecycle_Name(report.lifecycle()));
                                    }
                                    const bool over = report.lifecycle() == orchestrator::TERMINATED ||
                                                      report.lifecycle() == orchestrator::FAILED;
                                    // The queue may be absent, as a server can report here while
                                    // matchmaking is off.
                                    if (over && _matchmaking)
                                    {
                                        _matchmaking->Release(report.serverid());
                                    }
                                }
                                // One response answers the whole stream, after its last report; a
                                // malformed report gets the error status alone.
                                if (status.ok())
                                {
                                    call.Write(orchestrator::Response());
                                }
                                LogCall(lifecyclePath, "server", status, started);
                                return status;
                            }));

    // Runs with _mutex held by Serve, which keeps match valid while the answer is filled. It is
    // marked as changing nothing in the saved state, so no state is written.
    Serve<orchestrator::StandbyRequest, orchestrator::StandbyResponse>(
        "/orchestrator.Orchestrator/Standby", false,
        [this](const std::string&, const orchestrator::StandbyRequest& request,
               orchestrator::StandbyResponse& answer)
        {
            // Start is given the server's own id. With matchmaking off the result is null as well,
            // so both cases end in NOT_FOUND.
            const MatchAllocation* match = _matchmaking ? _matchmaking->Start(request.serverid()) : nullptr;
            if (match == nullptr)
            {
                return grpc::Status(grpc::StatusCode::NOT_FOUND,
                                    "no match waits for the server " + request.serverid());
            }
            answer.set_region(kRegion);
            answer.set_serverid(request.serverid());
            answer.set_matchmakeid(match->matchmakeId);
            answer.set_mapcreatorid(match->mapCreatorId);
            answer.set_mapname(match->mapName);
            answer.set_lifecycle(orchestrator::RESERVED);
            answer.set_matchmode(match->mode);
            for (const auto& participant : match->players)
            {
                const auto* account = _store.Find(AccountIdOfUid(participant.uid()));
                // Added before the account is tested, so a participant without an account still
                // has an entry with its uid.
                auto& player = *answer.add_players();
                player.set_userid(participant.uid());
                player.set_battlepasstype(3);
                if (account == nullptr)
                {
                    continue;
                }
                player.set_nickname(account->userdata().nickname());
                player.set_mmr(account->userdata().mmr());
                player.set_ranked(account->userdata().ranked());
                for (const auto& hero : account->heroes())
                {
                    *player.add_ownedheroes() = hero;
                    // The hero named for this match comes first, then the account's selected one.
                    // With no hero named and "h2" selected, "h2" is looked for; if the account
                    // does not own it, selectedhero stays unset.
                    const std::string wanted =
                        participant.heroid().empty() ? account->selectedheroid() : participant.heroid();
                    if (hero.heroid() == wanted)
                    {
                        *player.mutable_selectedhero() = hero;
                    }
                }
                // The outer loop runs over the equipped ids to keep their order: 7 then 3
                // equipped, out of 3, 5 and 7 owned, gives 7 then 3. An id that is not owned adds
                // nothing.
                for (int id : account->equippeddeckitemids())
                {
                    for (const auto& item : account->owneddeckitems())
                    {
                        if (item.deckitemid() == id)
                        {
                            *player.add_deckitems() = item;
                        }
                    }
                }
            }
            return grpc::Status::OK;
        },
        Caller::Server);
}

} // namespace Vantrel::LocalServices
