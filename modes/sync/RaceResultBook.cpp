/*
 * Keeps a user id out of a second report and folds the entries of each answer into the stored
 * results. A caller takes a send list, sends it and then passes the same list to MarkReported or
 * Release; until then its ids stay pending and are left out of later lists. Merge does not consult
 * those two sets: the caller tells it what was sent.
 */
#include "modes/sync/RaceResultBook.h"

#include "platform/engine/Debug.h"

#include <algorithm>

namespace Vantrel::Engine
{

std::vector<std::string> RaceResultBook::TakeSendList(const std::vector<std::string>& uids)
{
    std::vector<std::string> send;
    for (const std::string& uid : uids)
    {
        if (_reported.contains(uid) || _pending.contains(uid))
        {
            continue;
        }
        // Marking the id inside the loop also drops repeats within one call: "a", "b", "a" gives
        // "a", "b".
        _pending.insert(uid);
        send.push_back(uid);
    }
    return send;
}

void RaceResultBook::MarkReported(const std::vector<std::string>& sent)
{
    for (const std::string& uid : sent)
    {
        _pending.erase(uid);
        _reported.insert(uid);
    }
}

void RaceResultBook::Release(const std::vector<std::string>& sent)
{
    for (const std::string& uid : sent)
    {
        _pending.erase(uid);
    }
}

GameResultResponse RaceResultBook::FromEntry(const commons::MatchResultEntry& entry,
                                             Platform::Net::PlayerRef player)
{
    GameResultResponse result;
    result.PlayerRef = player;
    result.Gold = entry.gold();
    result.Mmr = entry.mmr();
    result.Exp = static_cast<float>(entry.exp());
    result.Mastery = entry.mastery();
    result.PassPoint = entry.passpoint();
    result.HeroMaterial = entry.heromaterial();
    return result;
}

std::vector<GameResultResponse> RaceResultBook::Merge(const std::vector<commons::MatchResultEntry>& entries,
                                                      const std::vector<std::string>& sent,
                                                      const LoadedPlayers& loaded)
{
    // Points into entries, so it is valid only during this call. For a repeated uid, emplace keeps
    // the first entry.
    std::map<std::string, const commons::MatchResultEntry*> byUid;
    for (const commons::MatchResultEntry& entry : entries)
    {
        byUid.emplace(entry.uid(), &entry);
    }
    const auto wasSent = [&](const std::string& uid)
    { return std::find(sent.begin(), sent.end(), uid) != sent.end(); };
    for (const auto& [player, uid] : loaded)
    {
        const auto found = byUid.find(uid);
        if (found == byUid.end())
        {
            Platform::Debug::Log("ReceiveGameResultDedi skip " + uid + "; not in entries");
            continue;
        }
        const bool inSendList = wasSent(uid);
        Platform::Debug::Log("ReceiveGameResultDedi " + uid + " (" + player.ToString() + ") " +
                             (inSendList ? "True" : "False") + " : " + found->second->ShortDebugString());
        const auto stored = _results.find(uid);
        if (inSendList || stored == _results.end())
        {
            _results[uid] = FromEntry(*found->second, player);
        }
        else
        {
            // Only the rating moves: a stored result with Gold 50 and Mmr 0 that meets an entry
            // with gold 0 and mmr 12 becomes Gold 50 and Mmr 12.
            stored->second.Mmr = found->second->mmr();
        }
    }
    for (const commons::MatchResultEntry& entry : entries)
    {
        // Covers entries whose uid belongs to no loaded player. A result stored by an earlier
        // answer is left entirely as it is, its rating included.
        if (_results.contains(entry.uid()))
        {
            continue;
        }
        Platform::Debug::Log("ReceiveGameResultDedi fill in missing " + entry.uid() + " : " +
                             entry.ShortDebugString());
        _results[entry.uid()] = FromEntry(entry, Platform::Net::PlayerRef::None());
    }
    std::vector<GameResultResponse> out;
    out.reserve(entries.size());
    for (const commons::MatchResultEntry& entry : entries)
    {
        // The two loops above have stored a result for each entry's uid, so the lookup does not
        // create an empty one here.
        out.push_back(_results[entry.uid()]);
    }
    return out;
}

void RaceResultBook::Clear()
{
    _reported.clear();
    _pending.clear();
    _results.clear();
}

} // namespace Vantrel::Engine
