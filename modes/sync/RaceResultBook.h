#pragma once

#include "definition/common.pb.h"
#include "modes/sync/GameResultResponse.h"
#include "platform/net/PlayerRef.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Vantrel::Engine
{

// Every race result of one match on the dedicated server, and where each user id stands: sendable, pending
// (its report is in flight, so it is in no other send list) or reported. A failed report makes its users
// sendable again; nothing already stored is lost.
class RaceResultBook
{
public:
    using LoadedPlayers = std::map<Platform::Net::PlayerRef, std::string>;

    // The given uids, in order and once each, that are neither reported nor pending; they become pending.
    std::vector<std::string> TakeSendList(const std::vector<std::string>& uids);
    void MarkReported(const std::vector<std::string>& sent);
    void Release(const std::vector<std::string>& sent);

    // Merges an answer: a sent uid of a loaded player gets the entry's result with that player's reference; a
    // uid not sent keeps its stored rewards and takes the entry's rating change; an entry of a uid without a
    // stored result is stored as new, with its loaded player's reference when it has one (else none).
    // Returns the stored result of every entry, in the answer's order.
    std::vector<GameResultResponse> Merge(const std::vector<commons::MatchResultEntry>& entries,
                                          const std::vector<std::string>& sent, const LoadedPlayers& loaded);

    static GameResultResponse FromEntry(const commons::MatchResultEntry& entry,
                                        Platform::Net::PlayerRef player);

    bool IsReported(const std::string& uid) const { return _reported.contains(uid); }
    bool IsPending(const std::string& uid) const { return _pending.contains(uid); }
    const std::set<std::string>& Reported() const { return _reported; }
    const std::map<std::string, GameResultResponse>& Results() const { return _results; }
    void Clear();

private:
    std::set<std::string> _reported;
    std::set<std::string> _pending;
    std::map<std::string, GameResultResponse> _results;
};

} // namespace Vantrel::Engine
