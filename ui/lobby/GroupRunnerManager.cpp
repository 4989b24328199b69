/*
 * Keeps the player's party and the lists of friends, invites and friend requests, between the
 * frontend service and the lobby UI. The Async methods fetch from the service, rebuild a list and
 * raise a GroupRunnerEvent; the getters then hand out counts and rows. Friends and search answers
 * share one list, so each replaces the other. EnterGroup records the party, starts its session
 * and, for a host, registers it on the backend; ResetGroup undoes a failed start. InviteGroup
 * creates a party when there is none, and accepting an invite leaves the old party before joining
 * the new one.
 */
#include "ui/lobby/GroupRunnerManager.h"

#include "backend/account/AccountRecords.h"
#include "backend/frontend/FrontendServiceClient.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/UtilsKeys.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/IVTServiceEndpointFactory.h"
#include "match/core/backend/UserData.h"
#include "match/core/session/records/NetworkRoomInfo.h"
#include "match/core/ui/lobby/GroupRunnerEvent.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/async/Waits.h"
#include "platform/engine/StringOps.h"
#include "platform/net/NetworkRunner.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/SessionLauncher.h"
#include "ui/CommonLoadingUI.h"
#include "ui/lobby/GroupRunnerToastUI.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace Vantrel::UI::Lobby
{

namespace
{
constexpr const char* kLogTag = "GroupRunnerManager";
using SessionEvent = UI::LobbySessionEvent;
using ListEvent = UI::GroupRunnerEvent;

std::string TrimmedText(std::string_view text)
{
    return std::string(Platform::StringOps::Trim(text));
}

// The account held by the account manager; none while there is none.
const Engine::UserData* HeldAccount()
{
    Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? &accounts->UserData() : nullptr;
}

bool IsFriendTag(const Engine::UserData* account, std::string_view tag)
{
    // With no account, no tag counts as a friend's. The comparison is exact, without trimming.
    if (account == nullptr)
    {
        return false;
    }
    const auto& tags = account->FriendRunnerTags;
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

Engine::GameLauncher& Launcher()
{
    Engine::GameLauncher* launcher = Engine::GameLauncher::Instance();
    if (launcher == nullptr)
    {
        // Thrown rather than returned as null; InviteGroup and RespondInviteGroup catch it and log
        // it.
        throw std::runtime_error("no game launcher");
    }
    return *launcher;
}

// Closes the loading overlay when it goes, however the routine that opened it ends.
class LoadingScope
{
public:
    LoadingScope() { CommonLoadingUI::Open(); }
    ~LoadingScope() { Close(); }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;
    void Close()
    {
        // InviteGroup closes early and the destructor calls this again; the flag makes each
        // opening close just once.
        if (_open)
        {
            _open = false;
            CommonLoadingUI::Close();
        }
    }

private:
    bool _open = true;
};
} // namespace

GroupRunnerManager::~GroupRunnerManager()
{
    // Another manager may have registered itself since; its registration must stay.
    if (IGroupRunnerManager::Instance() == this)
    {
        IGroupRunnerManager::SetInstance(nullptr);
    }
}

void GroupRunnerManager::InitializeSingleton()
{
    IGroupRunnerManager::SetInstance(this);
}

Engine::FrontendServiceClient& GroupRunnerManager::Client()
{
    // The cast gives null both when no client is registered and when it is of another type, so one
    // check covers both.
    auto* client = dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
    if (client == nullptr)
    {
        throw std::runtime_error("no frontend client");
    }
    return *client;
}

// ---- party state ------------------------------------------------------------------------------------------

void GroupRunnerManager::InitGroup(const std::string& groupName)
{
    // An empty name is ignored so that an enabled party has a name to match rooms and send invites
    // with.
    if (groupName.empty())
    {
        return;
    }
    _groupName = groupName;
    _groupEnable = true;
}

void GroupRunnerManager::ResetGroup()
{
    if (Engine::GameLauncher* launcher = Engine::GameLauncher::Instance())
    {
        // EnterGroup makes a party only from the None state, so the state has to go back for a
        // later try.
        launcher->SetLobbySessionState(Engine::LobbySessionState::None);
    }
    // Not awaited: callers go on without waiting for the backend's answer to the leave.
    ExitGroup().Forget();
}

Platform::Task<void> GroupRunnerManager::ExitGroup()
{
    if (!_groupEnable)
    {
        co_return;
    }
    // Cleared before the wait, so a second call made meanwhile finds no party and sends no second
    // leave.
    _groupEnable = false;
    _groupName.clear();
    Platform::Task<std::unique_ptr<frontend::LeaveGroupResponse>> left = Client().LeaveGroup();
    co_await left;
}

void GroupRunnerManager::CancelGroup()
{
    if (_groupCancellationToken == nullptr)
    {
        return;
    }
    _groupCancellationToken->Cancel();
    // Dropped after cancelling, so a repeated call does nothing. The running wait holds its own
    // shared pointer to the source.
    _groupCancellationToken.reset();
}

void GroupRunnerManager::Clear()
{
    // Local state only: the backend is not told, the match wait is not cancelled and no list event
    // is raised. The lists go back to not loaded, for which the counts are 0.
    _groupEnable = false;
    _groupName.clear();
    _groupSearch.clear();
    _groupRunners.reset();
    _groupInvites.reset();
    _groupRequests.reset();
}

Platform::Task<bool> GroupRunnerManager::EnterGroup(bool groupHost, std::string groupName)
{
    // False means a party exists already or the start failed. True can also mean that a lobby
    // session of another kind is running and no party was made; InviteGroup recognises that by the
    // name still being empty.
    if (_groupEnable)
    {
        co_return false;
    }
    Engine::GameLauncher& launcher = Launcher();
    if (launcher.LobbySessionState() != Engine::LobbySessionState::None)
    {
        co_return true;
    }
    // A host gets a freshly generated name in upper case and the argument is not used; a member
    // joins under the name it was given.
    const std::string name =
        groupHost ? Platform::StringOps::Upper(Tools::Utils::GenerateUniqueHashKey(kPartyNameLength))
                  : std::move(groupName);
    Engine::NetworkRoomInfo room;
    if (const Engine::IVTServiceEndpointFactory* endpoints = Engine::IVTServiceEndpointFactory::Instance())
    {
        room.Region = endpoints->CurrentRegion();
    }
    room.RoomName = name;
    room.MatchType = Engine::MatchType::HostJoin;
    room.Mode = Engine::Data::ModeType::Main;
    // The leader and member states are what GroupRunnerLocation lets through when it hides its
    // marker for plain hosted or joined lobbies.
    room.LobbySessionState = groupHost ? Engine::LobbySessionState::GroupLeaderInLobby
                                       : Engine::LobbySessionState::GroupMemberInLobby;
    SessionEvent::Trigger(groupHost ? SessionEvent::E::TryMakeGroup : SessionEvent::E::TryJoinGroup, room);
    launcher.SetGameMode(groupHost ? Platform::Net::GameMode::Host : Platform::Net::GameMode::Client);
    // Recorded before the launcher starts, so code running during the wait already sees the party;
    // a failure below takes it back.
    InitGroup(name);
    Platform::Task<bool> entered = launcher.OnEnterGroup(room);
    if (!co_await entered)
    {
        ResetGroup();
        co_return false;
    }
    // Only the host creates the group on the backend, and only once its session stands. A member
    // is made known by RespondInviteGroup instead.
    if (groupHost)
    {
        Platform::Task<std::unique_ptr<frontend::CreateGroupResponse>> created = Client().CreateGroup(name);
        co_await created;
    }
    co_return true;
}

Platform::Task<bool> GroupRunnerManager::InviteGroup(std::string groupRunner)
{
    std::string failure;
    try
    {
        LoadingScope loading;
        // A member's wait for the party's match goes on: inviting a friend does not leave the party.
        if (!_groupEnable)
        {
            // The result is not needed: whether there is a party to invite to is read from the
            // name below.
            Platform::Task<bool> entered = EnterGroup(true, "");
            co_await entered;
        }
        // The overlay covers making the party only; the invite itself is sent without it.
        loading.Close();
        if (_groupName.empty())
        {
            // Hosting or in a joined lobby: there is no party to invite to.
            failure = "no party to invite to";
        }
        else
        {
            Platform::Task<std::unique_ptr<frontend::InviteResponse>> invited =
                Client().Invite(_groupName, groupRunner);
            co_await invited;
            co_return true;
        }
    }
    catch (const std::exception& e)
    {
        failure = e.what();
    }
    // Reached with no party or after an exception. The false lets the friend row take its sent
    // mark back.
    Core::DebugPrint::Log(kLogTag, "Init fail " + failure);
    co_return false;
}

Platform::Task<void> GroupRunnerManager::RespondInviteGroup(std::string groupName, bool groupAccept)
{
    try
    {
        LoadingScope loading;
        if (_groupEnable)
        {
            // Ends the wait for the old party's match before that party is left.
            CancelGroup();
            // Raised while the party is still recorded: its listeners end the party's session and leave it on
            // the backend.
            SessionEvent::Trigger(SessionEvent::E::ExitRoom);
            // EnterGroup refuses while the flag is set, so both are cleared here whatever the
            // listeners did.
            _groupEnable = false;
            _groupName.clear();
        }
        if (!groupAccept)
        {
            co_return;
        }
        // The old session may still be shutting down after the event. Joining starts only when its
        // network runner has stopped; no session or no runner counts as stopped.
        Platform::Task<void> ended = Platform::WaitWhile(
            []
            {
                Engine::SessionLauncher* session = Engine::SessionLauncher::Instance();
                Platform::Net::NetworkRunner* runner = session != nullptr ? session->Runner() : nullptr;
                return runner != nullptr && runner->IsRunning();
            });
        co_await ended;
        Platform::Task<bool> entered = EnterGroup(false, groupName);
        if (!co_await entered)
        {
            co_return;
        }
        // The acceptance goes out only after the room was joined, so a failed join does not report
        // one.
        Platform::Task<std::unique_ptr<frontend::RespondInviteResponse>> answered =
            Client().RespondInvite(groupName, true);
        co_await answered;
        // False keeps this reload from opening a toast while the player is already answering an
        // invite.
        Platform::Task<void> reloaded = AsyncInvitesData(false);
        co_await reloaded;
        // Not awaited: the wait lasts as long as the matchmaking does, and awaiting it would hold
        // the loading overlay open for that time.
        WaitForGroupMatchMake().Forget();
    }
    catch (const std::exception& e)
    {
        Core::DebugPrint::Log(kLogTag, std::string("Respond Init fail ") + e.what());
    }
}

Platform::Task<void> GroupRunnerManager::WaitForGroupMatchMake()
{
    auto source = std::make_shared<Platform::CancellationTokenSource>();
    // Stored so that CancelGroup can reach this wait; a newer wait replaces it as the one to
    // cancel.
    _groupCancellationToken = source;
    Platform::Task<std::unique_ptr<frontend::WaitForGroupMatchmakeResponse>> waited =
        Client().WaitForGroupMatchmake(source, [this] { OnMatchGroup(); });
    co_await waited;
}

void GroupRunnerManager::OnMatchGroup()
{
    SessionEvent::Trigger(SessionEvent::E::GameMatched);
}

// ---- friends ----------------------------------------------------------------------------------------------

Platform::Task<void> GroupRunnerManager::RequestRunner(std::string runnerTag)
{
    try
    {
        LoadingScope loading;
        Platform::Task<std::unique_ptr<frontend::FriendInviteResponse>> sent =
            Client().FriendInvite(runnerTag);
        co_await sent;
    }
    catch (const std::exception& e)
    {
        // Exceptions end here in the log, so the caller's code after its wait still runs.
        Core::DebugPrint::Log(kLogTag, std::string("Friend request fail ") + e.what());
    }
}

Platform::Task<void> GroupRunnerManager::RemoveRunner(std::string runnerTag)
{
    Platform::Task<std::unique_ptr<frontend::RemoveFriendResponse>> removed =
        Client().RemoveFriend(runnerTag);
    co_await removed;
    // The list is not edited in place; it is rebuilt from the account after the removal. If the
    // removal throws, this reload is skipped.
    Platform::Task<void> reloaded = AsyncRunnerData();
    co_await reloaded;
}

Platform::Task<void> GroupRunnerManager::RespondRequestRunner(std::string runnerTag, bool runnerAccept)
{
    try
    {
        LoadingScope loading;
        Platform::Task<std::unique_ptr<frontend::RespondFriendInviteResponse>> answered =
            Client().RespondFriendInvite(runnerTag, runnerAccept);
        co_await answered;
        // Reloaded for both answers, without a toast, so the tab shows what the service still
        // lists as open.
        Platform::Task<void> requests = AsyncRequestsData(false);
        co_await requests;
        // Only an acceptance can add a friend, so a refusal saves the second reload.
        if (runnerAccept)
        {
            Platform::Task<void> friends = AsyncRunnerData();
            co_await friends;
        }
    }
    catch (const std::exception& e)
    {
        Core::DebugPrint::Log(kLogTag, std::string("Friend request respond fail ") + e.what());
    }
}

Platform::Task<void> GroupRunnerManager::AsyncRunnerData()
{
    // The freshly synced account comes first; the held one stands in when the sync gives none.
    Platform::Task<std::shared_ptr<Engine::UserData>> synced = Client().Sync();
    const std::shared_ptr<Engine::UserData> account = co_await synced;
    std::vector<std::string> tags;
    if (account != nullptr)
    {
        tags = account->FriendRunnerTags;
    }
    else if (const Engine::UserData* held = HeldAccount())
    {
        tags = held->FriendRunnerTags;
    }
    // Without friends there is nothing to ask statuses for. The event is raised all the same so
    // that the tab can empty itself.
    if (tags.empty())
    {
        if (_groupRunners.has_value())
        {
            _groupRunners->Clear();
        }
        ListEvent::Trigger(ListEvent::E::AsyncNormal);
        co_return;
    }
    Platform::Task<std::unique_ptr<frontend::ListOnlineStatusesResponse>> listed =
        Client().ListOnlineStatuses(tags);
    const std::unique_ptr<frontend::ListOnlineStatusesResponse> answer = co_await listed;
    // The same tags in the same order as in the request, because the statuses are matched to them
    // by position.
    FillRunnerData(tags, answer.get());
    ListEvent::Trigger(ListEvent::E::AsyncNormal);
}

void GroupRunnerManager::FillRunnerData(const std::vector<std::string>& tags,
                                        const frontend::ListOnlineStatusesResponse* answer)
{
    if (!_groupRunners.has_value())
    {
        _groupRunners.emplace();
    }
    _groupRunners->Clear();
    for (std::size_t at = 0; at < tags.size(); ++at)
    {
        // A repeated tag keeps its first row. For A, B, A the third status is not used, and the
        // index still counts positions in the tags, not rows.
        if (_groupRunners->Contains(tags[at]))
        {
            continue;
        }
        auto row = std::make_shared<GroupRunnerData>(GroupRunnerType::Normal, static_cast<std::int32_t>(at),
                                                     tags[at]);
        // Marks the row as a friend, which selects the friend layout in GroupRunnerMainSlotUI.
        row->RunnerEnable = true;
        // The answer may be missing or shorter than the tags; the remaining friends are still
        // listed, with the status and room their row started with.
        if (answer != nullptr && static_cast<int>(at) < answer->statuses_size())
        {
            const frontend::OnlineStatus& status = answer->statuses(static_cast<int>(at));
            row->RunnerStatus = status.status();
            row->RunnerRoom = status.roomid();
        }
        _groupRunners->Add(std::move(row));
    }
    if (!_groupRunners->Empty())
    {
        const std::string& party = _groupName;
        // Online friends come first and, within the online and the other rows alike, those in the
        // party's room lead. With party P, the rows A offline, B online in Q, C online in P become
        // C, B, A. Ties keep the account's order, as the sort is stable.
        _groupRunners->StableSort(
            [&party](const GroupRunnerData& a, const GroupRunnerData& b)
            {
                const bool aOnline = a.RunnerStatus == frontend::PING_ONLINE;
                const bool bOnline = b.RunnerStatus == frontend::PING_ONLINE;
                if (aOnline != bOnline)
                {
                    return aOnline;
                }
                return a.RunnerRoom == party && b.RunnerRoom != party;
            });
    }
}

Platform::Task<std::optional<GroupRunnerManager::Rows>>
GroupRunnerManager::SearchRunnerData(std::string runnerName)
{
    _groupSearch = TrimmedText(runnerName);
    if (_groupSearch.empty())
    {
        // A blank query asks the service nothing and gives the stored rows, or no value when there
        // are none.
        co_return GetRunnerData();
    }
    Platform::Task<std::unique_ptr<frontend::SearchRunnerResponse>> searched =
        Client().SearchRunner(_groupSearch);
    const std::unique_ptr<frontend::SearchRunnerResponse> answer = co_await searched;
    if (!_groupRunners.has_value())
    {
        _groupRunners.emplace();
    }
    // Emptied only after the answer has come, so the old rows stay readable during the wait. From
    // here the list holds search results instead of friends.
    _groupRunners->Clear();
    const Engine::UserData* account = HeldAccount();
    // Stays empty without an account, and the check below then filters no one out as the player.
    const std::string own = account != nullptr ? TrimmedText(account->RunnerTag()) : std::string();
    if (answer != nullptr)
    {
        for (int at = 0; at < answer->runnertags_size(); ++at)
        {
            const std::string& tag = answer->runnertags(at);
            // Leaves out the player's own tag, compared after trimming, and repeated tags, which
            // Add would refuse anyway.
            if ((!own.empty() && TrimmedText(tag) == own) || _groupRunners->Contains(tag))
            {
                continue;
            }
            auto row = std::make_shared<GroupRunnerData>(GroupRunnerType::Normal, at, tag);
            // False for a stranger, whose row then offers a friend request.
            row->RunnerEnable = IsFriendTag(account, tag);
            // The search answer is read for tags only, so found players are listed as offline and
            // add nothing to the online count.
            row->RunnerStatus = frontend::PING_OFFLINE;
            _groupRunners->Add(std::move(row));
        }
    }
    // Given even when empty, unlike GetRunnerData, so that the tab can tell no matches from
    // nothing to show and clears its list.
    co_return _groupRunners->Rows();
}

Platform::Task<void> GroupRunnerManager::AsyncInvitesData(bool toastTrigger)
{
    if (!_groupInvites.has_value())
    {
        _groupInvites.emplace();
    }
    // Emptied before the request, so the count reads 0 while the answer is awaited.
    _groupInvites->Clear();
    Platform::Task<std::unique_ptr<frontend::ListInvitesResponse>> listed = Client().ListInvites();
    const std::unique_ptr<frontend::ListInvitesResponse> answer = co_await listed;
    // Without an answer the list stays empty, and the event still tells the tab to redraw.
    if (answer == nullptr)
    {
        ListEvent::Trigger(ListEvent::E::AsyncInvite);
        co_return;
    }
    GroupRunnerList& invites = *_groupInvites;
    const auto take = [&invites](const google::protobuf::RepeatedPtrField<commons::GroupInvite>& list)
    {
        for (int at = 0; at < list.size(); ++at)
        {
            const commons::GroupInvite& invite = list[at];
            const Engine::DateTime expiration = Engine::AccountRecords::ToDateTime(invite.expiration());
            // One row per sender, the one that expires last. If the stored invite ends at 10:00
            // and this one at 10:05, the stored row goes and the new one is added at the end; with
            // an equal or earlier time the stored row stays.
            if (const GroupRunnerData* stored = invites.Find(invite.fromrunnertag());
                stored != nullptr && stored->RunnerTimeStamp.has_value() &&
                *stored->RunnerTimeStamp < expiration)
            {
                // Needed before adding, since the list refuses a tag it already holds.
                invites.Remove(invite.fromrunnertag());
            }
            if (invites.Contains(invite.fromrunnertag()))
            {
                continue;
            }
            auto row = std::make_shared<GroupRunnerData>(GroupRunnerType::Invite, at, invite.fromrunnertag());
            row->RunnerStatus = frontend::PING_ONLINE;
            row->RunnerTimeStamp = expiration;
            // The room is the party's name, which RespondInviteGroup needs in order to join.
            row->RunnerRoom = invite.roomid();
            invites.Add(std::move(row));
        }
    };
    take(answer->invites());
    take(answer->newinvites());
    // One toast at most, for the first new invite. The room is taken from the stored row, which
    // may come from a later expiring invite of the same sender.
    if (toastTrigger && answer->newinvites_size() > 0)
    {
        const std::string& tag = answer->newinvites(0).fromrunnertag();
        if (const GroupRunnerData* row = invites.Find(tag))
        {
            OpenToast(GroupRunnerType::Invite, tag, row->RunnerRoom);
        }
    }
    ListEvent::Trigger(ListEvent::E::AsyncInvite);
}

Platform::Task<void> GroupRunnerManager::AsyncRequestsData(bool toastTrigger)
{
    if (!_groupRequests.has_value())
    {
        _groupRequests.emplace();
    }
    _groupRequests->Clear();
    Platform::Task<std::unique_ptr<frontend::ListFriendInvitesResponse>> listed =
        Client().ListFriendInvites();
    const std::unique_ptr<frontend::ListFriendInvitesResponse> answer = co_await listed;
    if (answer == nullptr)
    {
        ListEvent::Trigger(ListEvent::E::AsyncRequest);
        co_return;
    }
    GroupRunnerList& requests = *_groupRequests;
    const auto take = [&requests](const google::protobuf::RepeatedPtrField<commons::FriendInvite>& list)
    {
        for (int at = 0; at < list.size(); ++at)
        {
            const std::string& tag = list[at].fromrunnertag();
            // Requests carry no expiry here, so the first one from a sender stays and repeats are
            // skipped.
            if (requests.Contains(tag))
            {
                continue;
            }
            auto row = std::make_shared<GroupRunnerData>(GroupRunnerType::Request, at, tag);
            row->RunnerStatus = frontend::PING_ONLINE;
            requests.Add(std::move(row));
        }
    };
    // Known requests go in before new ones, so the new ones stand at the end.
    take(answer->invites());
    take(answer->newinvites());
    if (toastTrigger && answer->newinvites_size() > 0)
    {
        const std::string& tag = answer->newinvites(0).fromrunnertag();
        if (requests.Contains(tag))
        {
            // A friend request has no room, hence the empty text.
            OpenToast(GroupRunnerType::Request, tag, std::string());
        }
    }
    ListEvent::Trigger(ListEvent::E::AsyncRequest);
}

// ---- counts and rows --------------------------------------------------------------------------------------

int GroupRunnerManager::CountOf(const std::optional<GroupRunnerList>& list)
{
    return list.has_value() ? static_cast<int>(list->Count()) : 0;
}

std::optional<GroupRunnerManager::Rows> GroupRunnerManager::RowsOf(const std::optional<GroupRunnerList>& list)
{
    // Not loaded yet and loaded but empty look the same to the caller: no value.
    if (!list.has_value() || list->Empty())
    {
        return std::nullopt;
    }
    return list->Rows();
}

int GroupRunnerManager::GetRunnerCount() const
{
    return CountOf(_groupRunners);
}

int GroupRunnerManager::GetInviteCount() const
{
    return CountOf(_groupInvites);
}

int GroupRunnerManager::GetRequestCount() const
{
    return CountOf(_groupRequests);
}

int GroupRunnerManager::GetRunnerOnlineCount() const
{
    if (!_groupRunners.has_value())
    {
        return 0;
    }
    // Counts every status other than offline, while the friend sort puts only PING_ONLINE first.
    return static_cast<int>(std::count_if(_groupRunners->Rows().begin(), _groupRunners->Rows().end(),
                                          [](const auto& row)
                                          { return row->RunnerStatus != frontend::PING_OFFLINE; }));
}

std::optional<GroupRunnerManager::Rows> GroupRunnerManager::GetRunnerData() const
{
    return RowsOf(_groupRunners);
}

std::optional<GroupRunnerManager::Rows> GroupRunnerManager::GetInvitesData() const
{
    return RowsOf(_groupInvites);
}

std::optional<GroupRunnerManager::Rows> GroupRunnerManager::GetRequestsData() const
{
    return RowsOf(_groupRequests);
}

void GroupRunnerManager::ClearRunnerData()
{
    // Empties the list but keeps it marked as loaded, and raises no event; a tab on screen is not
    // told.
    if (_groupRunners.has_value())
    {
        _groupRunners->Clear();
    }
}

void GroupRunnerManager::ClearInviteData()
{
    if (_groupInvites.has_value())
    {
        _groupInvites->Clear();
    }
}

void GroupRunnerManager::ClearRequestData()
{
    if (_groupRequests.has_value())
    {
        _groupRequests->Clear();
    }
}

void GroupRunnerManager::OpenToast(GroupRunnerType type, const std::string& tag,
                                   const std::string& room) const
{
    // An opener that has been set takes the place of the standard toast instead of adding to it.
    if (_toastOpener)
    {
        _toastOpener(type, tag, room);
        return;
    }
    GroupRunnerToastUI::Open(type, tag, room);
}

} // namespace Vantrel::UI::Lobby
