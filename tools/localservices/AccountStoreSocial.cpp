/*
 * Handles friendships, friend requests, player search and the MMR leaderboard, over two sources:
 * the accounts and the scenario's fixed players. Friends are stored as runner tags inside each
 * account, while waiting requests are kept by user id under the invited player. A request between
 * accounts goes from InviteFriend to the other player's list, is shown by ListFriendInvites and is
 * settled by RespondFriendInvite, or by an invitation in the opposite direction. A friendship
 * between two accounts is written on both sides; one with a scenario player is written only on the
 * account, since the scenario is read-only.
 */
#include "tools/localservices/AccountStore.h"

#include <google/protobuf/util/time_util.h>

#include <algorithm>

namespace Vantrel::LocalServices
{

namespace
{

// How long a friend request waits for an answer.
constexpr auto kInviteLifetime = std::chrono::hours(24 * 7);
// The most runner tags a search returns.
constexpr std::size_t kMaxSearchResults = 20;

// Drops fractions of a second, so a client may see an expiration slightly earlier than the one the
// store compares with.
google::protobuf::Timestamp StampAt(std::chrono::system_clock::time_point time)
{
    return google::protobuf::util::TimeUtil::SecondsToTimestamp(
        std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count());
}

// Changes only the ASCII letters A to Z. Other bytes pass unchanged, so UTF-8 sequences stay
// whole, but accented letters still match only in the same case.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c)
                   { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

} // namespace

// Walks all accounts, as they are keyed by user id and not by tag. The comparison is exact,
// including case, unlike the one in SearchRunner. Scenario players are not found here;
// FindPlayerByTag covers those.
commons::UserState* AccountStore::FindByTag(const std::string& runnerTag)
{
    for (auto& [id, account] : _accounts)
    {
        if (account.userdata().runnertag() == runnerTag)
        {
            return &account;
        }
    }
    return nullptr;
}

std::string AccountStore::UserIdOfTag(const std::string& runnerTag) const
{
    for (const auto& [id, account] : _accounts)
    {
        if (account.userdata().runnertag() == runnerTag)
        {
            return id;
        }
    }
    return {};
}

const ScenarioPlayer* AccountStore::FindPlayerByTag(const std::string& runnerTag) const
{
    for (const auto& player : _scenario.players)
    {
        if (player.runnerTag == runnerTag)
        {
            return &player;
        }
    }
    return nullptr;
}

bool AccountStore::HasFriendTag(const commons::UserState& account, const std::string& runnerTag)
{
    const auto& tags = account.userdata().friendrunnertags();
    return std::find(tags.begin(), tags.end(), runnerTag) != tags.end();
}

// Does nothing when the tag is there already, so callers can add it to both sides without checking
// each one first.
void AccountStore::AddFriendTag(commons::UserState& account, const std::string& runnerTag)
{
    if (!HasFriendTag(account, runnerTag))
    {
        account.mutable_userdata()->add_friendrunnertags(runnerTag);
    }
}

// Tells whether the tag was there. RemoveFriend turns a false for the caller's own list into
// NOT_FOUND and ignores it for the other side.
bool AccountStore::RemoveFriendTag(commons::UserState& account, const std::string& runnerTag)
{
    auto& tags = *account.mutable_userdata()->mutable_friendrunnertags();
    const auto found = std::find(tags.begin(), tags.end(), runnerTag);
    if (found == tags.end())
    {
        return false;
    }
    tags.erase(found);
    return true;
}

// Tries the outcomes in order: refuse the player's own tag or an existing friend, befriend a
// scenario player at once, complete a request that came the other way, and only then leave a new
// request with the other account.
grpc::Status AccountStore::InviteFriend(const std::string& userId, const std::string& runnerTag)
{
    auto* account = Mutable(userId);
    if (account == nullptr)
    {
        return grpc::Status(grpc::StatusCode::NOT_FOUND, "no account; sign in first");
    }
    if (runnerTag == account->userdata().runnertag())
    {
        return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "a player cannot befriend themselves");
    }
    if (HasFriendTag(*account, runnerTag))
    {
        return grpc::Status(grpc::StatusCode::ALREADY_EXISTS, "already friends with " + runnerTag);
    }
    if (FindPlayerByTag(runnerTag) != nullptr)
    {
        AddFriendTag(*account, runnerTag);
        return grpc::Status::OK;
    }
    auto* other = FindByTag(runnerTag);
    if (other == nullptr)
    {
        return grpc::Status(grpc::StatusCode::NOT_FOUND, "no runner has the tag " + runnerTag);
    }
    // Requests are stored by user id, so the tag is turned into an id before either list is
    // searched.
    const std::string otherId = other->userdata().userid();
    // A request both ways is a friendship at once.
    auto& mine = _invites[userId];
    // If A has already asked B, then B's list holds a request from A. When B now invites A, that
    // request is found here and removed, and both accounts get the other's tag, so no second
    // request is stored.
    const auto crossing = std::find_if(
        mine.begin(), mine.end(), [&](const PendingInvite& invite) { return invite.fromUserId == otherId; });
    if (crossing != mine.end())
    {
        mine.erase(crossing);
        AddFriendTag(*account, runnerTag);
        AddFriendTag(*other, account->userdata().runnertag());
        return grpc::Status::OK;
    }
    // Adding this entry to the map leaves the reference to the caller's own list valid, as
    // std::map does not move its elements. The two lists are different ones, because the player's
    // own tag was refused above.
    auto& theirs = _invites[otherId];
    const bool pending =
        std::any_of(theirs.begin(), theirs.end(),
                    [&](const PendingInvite& invite) { return invite.fromUserId == userId; });
    if (pending)
    {
        return grpc::Status(grpc::StatusCode::ALREADY_EXISTS,
                            "a request to " + runnerTag + " is waiting already");
    }
    // Stored under the invited player and not yet shown, so the next ListFriendInvites of that
    // player reports it as new.
    theirs.push_back(PendingInvite{userId, false, _clock() + kInviteLifetime});
    return grpc::Status::OK;
}

grpc::Status AccountStore::RespondFriendInvite(const std::string& userId, const std::string& runnerTag,
                                               bool accept)
{
    auto* account = Mutable(userId);
    if (account == nullptr)
    {
        return grpc::Status(grpc::StatusCode::NOT_FOUND, "no account; sign in first");
    }
    auto* other = FindByTag(runnerTag);
    auto& mine = _invites[userId];
    // An unknown tag leaves the other account null, and then no request matches. Past the check
    // below, the other account is therefore known to exist and can be dereferenced.
    const auto found =
        std::find_if(mine.begin(), mine.end(),
                     [&](const PendingInvite& invite)
                     { return other != nullptr && invite.fromUserId == other->userdata().userid(); });
    if (found == mine.end())
    {
        return grpc::Status(grpc::StatusCode::NOT_FOUND, "no friend request from " + runnerTag);
    }
    // The request goes whether it is accepted or declined. A refusal leaves no trace, so the same
    // player may ask again.
    mine.erase(found);
    if (accept)
    {
        AddFriendTag(*account, runnerTag);
        AddFriendTag(*other, account->userdata().runnertag());
    }
    return grpc::Status::OK;
}

grpc::Status AccountStore::RemoveFriend(const std::string& userId, const std::string& runnerTag)
{
    auto* account = Mutable(userId);
    if (account == nullptr)
    {
        return grpc::Status(grpc::StatusCode::NOT_FOUND, "no account; sign in first");
    }
    if (!RemoveFriendTag(*account, runnerTag))
    {
        return grpc::Status(grpc::StatusCode::NOT_FOUND, runnerTag + " is no friend");
    }
    // A scenario player has no account, so that friendship ends with the caller's own list.
    if (auto* other = FindByTag(runnerTag))
    {
        RemoveFriendTag(*other, account->userdata().runnertag());
    }
    return grpc::Status::OK;
}

void AccountStore::ListFriendInvites(const std::string& userId, std::vector<commons::FriendInvite>& invites,
                                     std::vector<commons::FriendInvite>& newInvites)
{
    auto found = _invites.find(userId);
    if (found == _invites.end())
    {
        return;
    }
    const auto now = _clock();
    // Requests whose sender no longer has an account must go before the loop below, which
    // dereferences the sender's account without a check. A request also counts as expired at the
    // exact moment of its expiration.
    std::erase_if(found->second, [&](const PendingInvite& invite)
                  { return invite.expiration <= now || Find(invite.fromUserId) == nullptr; });
    for (auto& invite : found->second)
    {
        commons::FriendInvite entry;
        entry.set_fromrunnertag(Find(invite.fromUserId)->userdata().runnertag());
        *entry.mutable_expiration() = StampAt(invite.expiration);
        // Copied into the new list before the entry is moved into the full one, so a new request
        // appears in both. Marking it shown changes the stored request, and the next call returns
        // it only in the full list.
        if (!invite.shown)
        {
            newInvites.push_back(entry);
            invite.shown = true;
        }
        invites.push_back(std::move(entry));
    }
}

std::vector<std::string> AccountStore::SearchRunner(const std::string& query) const
{
    std::vector<std::string> tags;
    const std::string wanted = Lower(query);
    // An empty text is found inside every string, so without this return an empty query would
    // match all players.
    if (wanted.empty())
    {
        return tags;
    }
    const auto matches = [&](const std::string& tag, const std::string& nickname) {
        return Lower(tag).find(wanted) != std::string::npos ||
               Lower(nickname).find(wanted) != std::string::npos;
    };
    for (const auto& player : _scenario.players)
    {
        // The limit is shared by both loops and the scenario's players come first: if 15 of them
        // match, at most 5 accounts are added.
        if (tags.size() < kMaxSearchResults && matches(player.runnerTag, player.nickname))
        {
            tags.push_back(player.runnerTag);
        }
    }
    for (const auto& [id, account] : _accounts)
    {
        if (tags.size() < kMaxSearchResults &&
            matches(account.userdata().runnertag(), account.userdata().nickname()))
        {
            tags.push_back(account.userdata().runnertag());
        }
    }
    return tags;
}

grpc::Status AccountStore::LookupUser(const std::string& userId, frontend::LookupUserResponse& answer) const
{
    if (const auto* account = Find(userId))
    {
        answer.set_userid(userId);
        answer.set_runnertag(account->userdata().runnertag());
        answer.set_topmmr(account->userdata().topmmr());
        for (const auto& hero : account->heroes())
        {
            if (hero.heroid() == account->selectedheroid())
            {
                *answer.mutable_hero() = hero;
            }
        }
        // Items come out in the order they are equipped, not the order they are owned. An equipped
        // id that is not among the owned items adds nothing.
        for (int id : account->equippeddeckitemids())
        {
            for (const auto& item : account->owneddeckitems())
            {
                if (item.deckitemid() == id)
                {
                    *answer.add_deckitems() = item;
                }
            }
        }
        *answer.mutable_lifetimeplaydata() = account->lifetimeplaydata();
        return grpc::Status::OK;
    }
    for (const auto& player : _scenario.players)
    {
        if (player.userId == userId)
        {
            // Relies on the scenario having a runner with at least one skin for each player's
            // hero; the first skin stands as both owned and selected.
            const auto* runner = _scenario.FindRunner(player.heroId);
            answer.set_userid(userId);
            answer.set_runnertag(player.runnerTag);
            answer.set_topmmr(player.mmr);
            answer.mutable_hero()->set_heroid(player.heroId);
            answer.mutable_hero()->set_level(1);
            answer.mutable_hero()->add_ownedskinids(runner->skins.front());
            answer.mutable_hero()->set_selectedskinid(runner->skins.front());
            return grpc::Status::OK;
        }
    }
    return grpc::Status(grpc::StatusCode::NOT_FOUND, "no user " + userId);
}

frontend::GetMmrLeaderboardResponse AccountStore::Leaderboard(const std::string& userId,
                                                              bool friendsOnly) const
{
    const auto* me = Find(userId);
    std::vector<commons::MmrLeaderboardEntry> rows;
    // Adds one row unless the friends filter drops it. The asking player is kept by id, since
    // their own tag is not among their friends; without an account, nobody counts as a friend.
    const auto take = [&](const std::string& id, const std::string& tag, float mmr, const std::string& hero,
                          const std::string& skin)
    {
        if (friendsOnly && id != userId && (me == nullptr || !HasFriendTag(*me, tag)))
        {
            return;
        }
        commons::MmrLeaderboardEntry row;
        row.set_userid(id);
        row.set_runnertag(tag);
        row.set_mmr(mmr);
        row.set_selectedheroid(hero);
        row.set_selectedskinid(skin);
        row.set_ranked(!TierOf(mmr).empty());
        rows.push_back(std::move(row));
    };
    for (const auto& player : _scenario.players)
    {
        take(player.userId, player.runnerTag, player.mmr, player.heroId,
             _scenario.FindRunner(player.heroId)->skins.front());
    }
    for (const auto& [id, account] : _accounts)
    {
        take(id, account.userdata().runnertag(), account.userdata().mmr(), account.selectedheroid(),
             account.selectedskinid());
    }
    // Highest MMR first; equal MMRs by runner tag, so the order does not depend on the sign-in order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const commons::MmrLeaderboardEntry& a, const commons::MmrLeaderboardEntry& b)
                     { return a.mmr() != b.mmr() ? a.mmr() > b.mmr() : a.runnertag() < b.runnertag(); });
    frontend::GetMmrLeaderboardResponse answer;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        // Read before the row is moved away below. The rank is the position among the rows kept,
        // so with friendsOnly it is the place among friends; an MMR below the lowest tier gives 0.
        if (rows[i].userid() == userId)
        {
            answer.set_myrank(rows[i].ranked() ? static_cast<std::int64_t>(i + 1) : 0);
        }
        *answer.add_leaderboard() = std::move(rows[i]);
    }
    return answer;
}

} // namespace Vantrel::LocalServices
