#pragma once

#include "tools/localservices/MatchAllocation.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::LocalServices
{

// The players waiting for a match, in tickets (one matchmaking stream's participants: a solo player or a
// party, never split), grouped first come first served into matches of `seats` players. A match that is not
// full is formed with bots in its empty seats once its oldest ticket has waited `botWait`. A formed match
// waits for its dedicated server's standby (Start) for `startWait`; past that it expires. Not thread-safe
// (the services' lock).
class MatchmakingQueue
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    struct Options
    {
        int seats = 4;
        std::chrono::milliseconds botWait{2000};
        std::chrono::milliseconds startWait{60000};
        // The level every match races (an official level: no creator).
        std::string mapCreatorId;
        std::string mapName = "first-steps";
    };

    MatchmakingQueue(Options options, Clock clock = std::chrono::steady_clock::now);

    const Options& Settings() const { return _options; }

    // Queues a ticket; its id. Throws std::invalid_argument for no participants or more than the seats.
    std::uint64_t Enqueue(std::vector<commons::MatchParticipant> participants);
    // A match of its own for one ticket, formed at once on the level and mode it names (a time attack); its
    // ticket and the match. Throws std::invalid_argument for no participants.
    std::pair<std::uint64_t, MatchAllocation> Reserve(std::vector<commons::MatchParticipant> participants,
                                                      std::string mapCreatorId, std::string mapName,
                                                      commons::GameMode mode);
    // Takes a ticket out of the queue (a cancelled stream); a matched ticket stays in its match.
    void Cancel(std::uint64_t ticket);
    // Forms the matches the queue holds now; the new ones.
    std::vector<MatchAllocation> Form();

    // The match of a ticket, once formed; nullptr while it waits (or after it expired or was cancelled).
    const MatchAllocation* MatchOf(std::uint64_t ticket) const;
    // The newest match numbered above `after` that has `accountId` (a user id, without the device part of a
    // match uid) among its players; nullptr when none. A party member's wait finds its leader's match so.
    const MatchAllocation* MatchOfPlayer(const std::string& accountId, int after) const;
    // The number of the last match formed (0: none yet).
    int LastMatchNumber() const { return _lastMatch; }
    // A dedicated server's standby for `session`: marks the match started; nullptr when no match waits under
    // that name.
    const MatchAllocation* Start(const std::string& session);
    bool IsStarted(const std::string& session) const;
    // Removes the matches whose server has not called in within startWait; their session names.
    std::vector<std::string> Expire();
    // Forgets a match (its players are done with it).
    void Release(const std::string& session);

    std::size_t Waiting() const { return _queue.size(); }

private:
    struct Ticket
    {
        std::uint64_t id = 0;
        std::vector<commons::MatchParticipant> participants;
        std::chrono::steady_clock::time_point since;
    };
    struct Match
    {
        MatchAllocation allocation;
        std::vector<std::uint64_t> tickets;
        std::chrono::steady_clock::time_point formed;
        bool started = false;
    };

    Options _options;
    Clock _clock;
    std::list<Ticket> _queue;
    std::map<std::string, Match> _matches;
    std::map<std::uint64_t, std::string> _matchOfTicket;
    std::uint64_t _lastTicket = 0;
    int _lastMatch = 0;
};

} // namespace Vantrel::LocalServices
