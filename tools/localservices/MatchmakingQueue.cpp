/*
 * Groups waiting tickets into matches and tracks a match until it expires or is released. Enqueue
 * appends to a list that Form drains into matches, while Reserve skips the list and makes a match
 * at once. Both record the match by session name in _matches and by ticket id in _matchOfTicket,
 * and Expire and Release clear both maps together. Nothing runs on a timer: the waits take effect
 * only when the caller calls Form and Expire.
 */
#include "tools/localservices/MatchmakingQueue.h"

#include <algorithm>
#include <stdexcept>

namespace Vantrel::LocalServices
{

MatchmakingQueue::MatchmakingQueue(Options options, Clock clock)
    : _options(std::move(options)), _clock(std::move(clock))
{
    // Form relies on this: with zero seats its scan would pick no ticket and no match would ever
    // form.
    if (_options.seats < 1)
    {
        throw std::invalid_argument("a match has at least one seat");
    }
}

std::uint64_t MatchmakingQueue::Enqueue(std::vector<commons::MatchParticipant> participants)
{
    // Form takes a ticket whole or not at all, so an oversized one would never fit and would stay
    // queued for good.
    if (participants.empty() || static_cast<int>(participants.size()) > _options.seats)
    {
        throw std::invalid_argument("a ticket holds 1 to " + std::to_string(_options.seats) + " players");
    }
    _queue.push_back(Ticket{++_lastTicket, std::move(participants), _clock()});
    return _lastTicket;
}

std::pair<std::uint64_t, MatchAllocation>
MatchmakingQueue::Reserve(std::vector<commons::MatchParticipant> participants, std::string mapCreatorId,
                          std::string mapName, commons::GameMode mode)
{
    if (participants.empty())
    {
        throw std::invalid_argument("a match needs a player");
    }
    const auto ticket = ++_lastTicket;
    Match match;
    match.formed = _clock();
    match.tickets.push_back(ticket);
    auto& allocation = match.allocation;
    allocation.number = ++_lastMatch;
    allocation.session = "local-match-" + std::to_string(_lastMatch);
    allocation.matchmakeId = "local-matchmake-" + std::to_string(_lastMatch);
    allocation.mapCreatorId = std::move(mapCreatorId);
    allocation.mapName = std::move(mapName);
    allocation.mode = mode;
    allocation.players = std::move(participants);
    _matchOfTicket[ticket] = allocation.session;
    // Copied before match is moved into the map, because allocation refers into match and is left
    // moved-from afterwards.
    auto formed = allocation;
    _matches.emplace(formed.session, std::move(match));
    return {ticket, std::move(formed)};
}

void MatchmakingQueue::Cancel(std::uint64_t ticket)
{
    _queue.remove_if([ticket](const Ticket& waiting) { return waiting.id == ticket; });
}

std::vector<MatchAllocation> MatchmakingQueue::Form()
{
    std::vector<MatchAllocation> formed;
    const auto now = _clock();
    for (;;)
    {
        // First fit from the front: the oldest ticket always goes in, later ones where they fit.
        std::vector<std::list<Ticket>::iterator> group;
        int players = 0;
        for (auto ticket = _queue.begin(); ticket != _queue.end() && players < _options.seats; ++ticket)
        {
            const int size = static_cast<int>(ticket->participants.size());
            // With 4 seats and waiting tickets of 3, 2 and 1 players, the 3 goes in, the 2 is
            // skipped as 3 + 2 passes 4, and the 1 fills the match. The next round starts with the
            // 2.
            if (players + size <= _options.seats)
            {
                group.push_back(ticket);
                players += size;
            }
        }
        if (group.empty())
        {
            break;
        }
        const bool full = players == _options.seats;
        // Enqueue appends, so the front ticket is the oldest and its wait decides. Breaking here
        // leaves the whole group queued for a later call. With the defaults, a lone ticket of 2
        // players gets 2 bots after 2000 ms.
        if (!full && now - group.front()->since < _options.botWait)
        {
            break;
        }
        Match match;
        match.formed = now;
        auto& allocation = match.allocation;
        ++_lastMatch;
        allocation.number = _lastMatch;
        allocation.session = "local-match-" + std::to_string(_lastMatch);
        allocation.matchmakeId = "local-matchmake-" + std::to_string(_lastMatch);
        allocation.mapCreatorId = _options.mapCreatorId;
        allocation.mapName = _options.mapName;
        allocation.bots = _options.seats - players;
        for (auto ticket : group)
        {
            for (auto& participant : ticket->participants)
            {
                allocation.players.push_back(std::move(participant));
            }
            match.tickets.push_back(ticket->id);
            _matchOfTicket[ticket->id] = allocation.session;
            // Erasing from a std::list leaves the other iterators in group valid; a vector would
            // not allow this loop.
            _queue.erase(ticket);
        }
        formed.push_back(allocation);
        const std::string session = allocation.session;
        _matches.emplace(session, std::move(match));
    }
    return formed;
}

const MatchAllocation* MatchmakingQueue::MatchOf(std::uint64_t ticket) const
{
    const auto session = _matchOfTicket.find(ticket);
    if (session == _matchOfTicket.end())
    {
        return nullptr;
    }
    const auto match = _matches.find(session->second);
    // The pointer goes into the map's own node, so it stays good while other matches come and go,
    // until Expire or Release removes this one.
    return match == _matches.end() ? nullptr : &match->second.allocation;
}

const MatchAllocation* MatchmakingQueue::MatchOfPlayer(const std::string& accountId, int after) const
{
    const MatchAllocation* newest = nullptr;
    for (const auto& [session, match] : _matches)
    {
        const auto& allocation = match.allocation;
        const bool plays = std::any_of(allocation.players.begin(), allocation.players.end(),
                                       [&](const commons::MatchParticipant& player) {
                                           // The uid "abc:phone" is compared as "abc"; without a
                                           // colon, find gives npos and substr keeps the whole
                                           // uid.
                                           return player.uid().substr(0, player.uid().find(':')) == accountId;
                                       });
        // The map is sorted by name, where local-match-10 comes before local-match-2, so the
        // numbers are compared to find the newest.
        if (plays && allocation.number > after && (newest == nullptr || allocation.number > newest->number))
        {
            newest = &allocation;
        }
    }
    return newest;
}

const MatchAllocation* MatchmakingQueue::Start(const std::string& session)
{
    const auto match = _matches.find(session);
    if (match == _matches.end())
    {
        return nullptr;
    }
    // From here on Expire skips the match, and only Release removes it.
    match->second.started = true;
    return &match->second.allocation;
}

bool MatchmakingQueue::IsStarted(const std::string& session) const
{
    const auto match = _matches.find(session);
    return match != _matches.end() && match->second.started;
}

std::vector<std::string> MatchmakingQueue::Expire()
{
    std::vector<std::string> expired;
    const auto now = _clock();
    for (auto match = _matches.begin(); match != _matches.end();)
    {
        if (!match->second.started && now - match->second.formed >= _options.startWait)
        {
            expired.push_back(match->first);
            for (auto ticket : match->second.tickets)
            {
                _matchOfTicket.erase(ticket);
            }
            match = _matches.erase(match);
        }
        else
        {
            ++match;
        }
    }
    return expired;
}

void MatchmakingQueue::Release(const std::string& session)
{
    const auto match = _matches.find(session);
    if (match == _matches.end())
    {
        return;
    }
    for (auto ticket : match->second.tickets)
    {
        _matchOfTicket.erase(ticket);
    }
    _matches.erase(match);
}

} // namespace Vantrel::LocalServices
