#pragma once

#include "definition/friend.pb.h"
#include "framework/core/PlainSingleton.h"
#include "match/core/ui/IGroupRunnerManager.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "ui/lobby/GroupRunnerData.h"
#include "ui/lobby/GroupRunnerList.h"
#include "ui/lobby/GroupRunnerType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Engine
{
class FrontendServiceClient;
}

namespace Vantrel::UI::Lobby
{

// The client's view of the social side of the lobby: the friends with their presence, the party invites and
// friend requests received, and the party the player is in (as leader or member). It wraps the frontend's
// friend and party calls with the loading overlay, the party's network lobby (entered through the game
// launcher), the member's wait for the leader's match and the list refreshes, each announced by a
// GroupRunnerEvent. Process-wide, created on first use and registered as the IGroupRunnerManager; main
// thread only.
class GroupRunnerManager final : public Core::PlainSingleton<GroupRunnerManager>, public IGroupRunnerManager
{
public:
    using Rows = std::vector<std::shared_ptr<GroupRunnerData>>;
    // How a new invite or request is announced: the toast's type, the tag and the room.
    using ToastOpener =
        std::function<void(GroupRunnerType type, const std::string& tag, const std::string& room)>;

    static constexpr int kPartyNameLength = 5;

    using Core::PlainSingleton<GroupRunnerManager>::Instance;

    GroupRunnerManager() = default;
    ~GroupRunnerManager() override;

    void InitializeSingleton() override;

    // ---- party state
    bool GroupEnable() const { return _groupEnable; }
    const std::string& GroupName() const { return _groupName; }
    const std::string& GroupSearch() const { return _groupSearch; }
    // Whether a member's wait for the leader's match is running.
    bool GroupWaiting() const { return _groupCancellationToken != nullptr; }

    // An empty name is ignored; else the party is on under that name.
    void InitGroup(const std::string& groupName);
    // The launcher's lobby state back to none, and ExitGroup started without waiting.
    void ResetGroup() override;
    // In a party: party off, name emptied, then the backend is told (LeaveGroup). Else nothing.
    Platform::Task<void> ExitGroup();
    // Ends the member's wait for the party's match, if one runs.
    void CancelGroup() override;
    void Clear() override;

    // Enters a party's network lobby, as leader (a new five-character name) or as member (the given name).
    // False at once when in a party already; true at once, doing nothing, while in some other lobby. A failed
    // session start resets the party and gives false; a leader then makes the party on the backend.
    Platform::Task<bool> EnterGroup(bool groupHost, std::string groupName);
    // Invites the friend to the player's party, making a party first when there is none. A running wait for
    // the party's match is kept. False, sending nothing, when there is no party name to invite to (the
    // player hosts or joined a lobby that is not a party); false on any failure, logged.
    Platform::Task<bool> InviteGroup(std::string groupRunner);
    // Accepts or declines the party invite of the room. Either leaves a current party first (ExitRoom while
    // the party is still recorded). A decline sends nothing; an acceptance waits for the old session to end,
    // enters the party, answers the invite, reloads the invites and starts the wait for the party's match.
    // Failures are logged and end the task normally.
    Platform::Task<void> RespondInviteGroup(std::string groupName, bool groupAccept);
    // A member's wait for the leader's match (it replaces a running one's source without cancelling it).
    Platform::Task<void> WaitForGroupMatchMake();
    // The leader's match is reserved: GameMatched.
    void OnMatchGroup();

    // ---- friends
    Platform::Task<void> RequestRunner(std::string runnerTag);
    Platform::Task<void> RemoveRunner(std::string runnerTag);
    Platform::Task<void> RespondRequestRunner(std::string runnerTag, bool runnerAccept);

    Platform::Task<void> AsyncRunnerData() override;
    // The friend rows from the account's tags and the presence answer (status i for tag i; none: all
    // offline): one row per tag at its first place, then online first, then those in the player's party
    // room (the empty text when in none), then the account's order. The refresh's work once answered.
    void FillRunnerData(const std::vector<std::string>& tags,
                        const frontend::ListOnlineStatusesResponse* answer);
    Platform::Task<void> AsyncInvitesData(bool toastTrigger) override;
    Platform::Task<void> AsyncRequestsData(bool toastTrigger) override;
    // The players whose tags match the trimmed query, which replace the friend rows until the next friend
    // refresh; the friend rows without a call for an empty query (none when there are none).
    Platform::Task<std::optional<Rows>> SearchRunnerData(std::string runnerName);

    int GetRunnerCount() const;
    int GetInviteCount() const;
    int GetRequestCount() const;
    // Friends whose presence is anything but offline.
    int GetRunnerOnlineCount() const;
    // The rows in list order; none for an absent or empty list.
    std::optional<Rows> GetRunnerData() const;
    std::optional<Rows> GetInvitesData() const;
    std::optional<Rows> GetRequestsData() const;
    void ClearRunnerData();
    void ClearInviteData();
    void ClearRequestData();

    // How new invites and requests are announced instead of the scene's toast (GroupRunnerToastUI::Open);
    // none: the toast.
    void SetToastOpener(ToastOpener opener) { _toastOpener = std::move(opener); }

private:
    static Engine::FrontendServiceClient& Client();
    static std::optional<Rows> RowsOf(const std::optional<GroupRunnerList>& list);
    static int CountOf(const std::optional<GroupRunnerList>& list);
    void OpenToast(GroupRunnerType type, const std::string& tag, const std::string& room) const;

    bool _groupEnable = false;
    std::string _groupName;
    std::string _groupSearch;
    std::shared_ptr<Platform::CancellationTokenSource> _groupCancellationToken;
    std::optional<GroupRunnerList> _groupRunners;
    std::optional<GroupRunnerList> _groupInvites;
    std::optional<GroupRunnerList> _groupRequests;
    ToastOpener _toastOpener;
};

} // namespace Vantrel::UI::Lobby
