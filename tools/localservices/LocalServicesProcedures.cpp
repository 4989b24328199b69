/*
 * Answers the game client's calls on accounts, the shop, friends, parties and maps, takes match
 * results from game servers, and keeps the presence streams. Serve frames the single-answer calls:
 * it finds the caller, reads the request, runs the work under _mutex, saves the state where the
 * call changes it, sends the queued notifications and logs. The work mostly passes through to the
 * account store or the parties and copies the result into the answer. Notifications reach a player
 * through the outbox of its open presence stream, which _presence looks up by user id. _presence,
 * the pending notifications and the store are shared by the handlers and guarded by _mutex.
 */
#include "definition/deck.pb.h"
#include "definition/friend.pb.h"
#include "definition/group.pb.h"
#include "definition/hero.pb.h"
#include "definition/leaderboard.pb.h"
#include "definition/map.pb.h"
#include "definition/mission.pb.h"
#include "definition/orchestrator.pb.h"
#include "definition/reward.pb.h"
#include "definition/session.pb.h"
#include "definition/shop.pb.h"
#include "definition/sync.pb.h"
#include "definition/user_data.pb.h"
#include "tools/localservices/LocalServicesServer.h"
#include "tools/scriptedbackend/CallScript.h"
#include "tools/scriptedbackend/ScriptedCall.h"
#include "tools/scriptedbackend/ScriptedServer.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

namespace Vantrel::LocalServices
{

namespace
{

// The shop's sections, made from the catalogue: the currencies (gold, gems) and the box tickets, the runners
// and skins, and every other product with the items, each section where its first product comes in display
// order and its products in that order.
frontend::Layout ShopLayoutOf(const std::vector<ScenarioProduct>& catalogue)
{
    // Pointers into the catalogue, so sorting moves no products; they are good for this call only.
    std::vector<const commons::Product*> products;
    for (const ScenarioProduct& entry : catalogue)
    {
        products.push_back(&entry.product);
    }
    // Stable, so products with the same display order stay in the catalogue's order.
    std::stable_sort(products.begin(), products.end(),
                     [](const commons::Product* a, const commons::Product* b)
                     { return a->display_order() < b->display_order(); });
    const auto category = [](const std::string& displayType) -> std::string
    {
        if (displayType == "Gold" || displayType == "Gem")
        {
            return "Currency";
        }
        if (displayType == "BoxTicket")
        {
            return "BoxTicket";
        }
        if (displayType == "Runner" || displayType == "Skin")
        {
            return "RunnerSkin";
        }
        // A display type not named above lands here, so a new kind of product still shows up in
        // the shop.
        return "RunnerAndItem";
    };
    frontend::Layout layout;
    for (const commons::Product* product : products)
    {
        const std::string name = category(product->display_type());
        // Looks for a section that already has this name. Gold, Skin and Gem in display order give
        // Currency with Gold and Gem, then RunnerSkin with Skin: Gem joins the section that Gold
        // opened.
        frontend::LayoutComponents* section = nullptr;
        for (auto& existing : *layout.mutable_components())
        {
            section = existing.category() == name ? &existing : section;
        }
        if (section == nullptr)
        {
            section = layout.add_components();
            section->set_category(name);
        }
        frontend::LayoutComponent& placed = *section->add_components();
        placed.set_productid(product->product_id());
        // The layout holds the priority as text, so the number is converted.
        placed.set_priority(std::to_string(product->display_order()));
    }
    return layout;
}

// Names a status code for the log. The results are string literals, so the pointer stays valid.
const char* CodeName(grpc::StatusCode code)
{
    switch (code)
    {
    case grpc::StatusCode::OK:
        return "OK";
    case grpc::StatusCode::INVALID_ARGUMENT:
        return "INVALID_ARGUMENT";
    case grpc::StatusCode::NOT_FOUND:
        return "NOT_FOUND";
    case grpc::StatusCode::ALREADY_EXISTS:
        return "ALREADY_EXISTS";
    case grpc::StatusCode::FAILED_PRECONDITION:
        return "FAILED_PRECONDITION";
    case grpc::StatusCode::RESOURCE_EXHAUSTED:
        return "RESOURCE_EXHAUSTED";
    case grpc::StatusCode::UNAUTHENTICATED:
        return "UNAUTHENTICATED";
    case grpc::StatusCode::UNAVAILABLE:
        return "UNAVAILABLE";
    case grpc::StatusCode::INTERNAL:
        return "INTERNAL";
    case grpc::StatusCode::CANCELLED:
        return "CANCELLED";
    default:
        // A code without a case of its own, such as DEADLINE_EXCEEDED, is logged under this word.
        return "ERROR";
    }
}

// The detail of a log line: control characters escaped, so one call stays one line.
std::string Printable(const std::string& text)
{
    std::string escaped;
    // Taken as unsigned: with a signed char the bytes of a UTF-8 letter would be negative, fall
    // below 0x20 and be escaped too.
    for (unsigned char c : text)
    {
        if (c < 0x20 || c == 0x7F)
        {
            static const char* kHex = "0123456789ABCDEF";
            escaped += "\\x";
            // The high four bits give the first digit and the low four the second, so a newline,
            // 0x0A, becomes \x0A.
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0xF];
        }
        else
        {
            escaped += static_cast<char>(c);
        }
    }
    return escaped;
}

// Copies a repeated protobuf field into a vector, the form in which the store takes its lists of
// ids.
template <typename Field> std::vector<typename Field::value_type> ListOf(const Field& field)
{
    return std::vector<typename Field::value_type>(field.begin(), field.end());
}

} // namespace

// Writes one line per call: path, user, code, time taken and, for a failure, its message. A lookup
// that fails after 350 microseconds reads "/frontend.Map/GetMap user=u1 NOT_FOUND 350us" and then
// the message. It takes no lock, so callers may hold _mutex or not.
void LocalServicesServer::LogCall(const std::string& path, const std::string& userId,
                                  const grpc::Status& status,
                                  std::chrono::steady_clock::time_point started) const
{
    if (!_log)
    {
        return;
    }
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started)
            .count();
    std::ostringstream line;
    // A call refused for want of a token has no user id; the dash keeps the field from being
    // empty.
    line << path << " user=" << (userId.empty() ? std::string("-") : userId) << ' '
         << CodeName(status.error_code()) << ' ' << micros << "us";
    // The message can hold text from the request, such as the server id in Standby's refusal, so
    // it is escaped first.
    if (!status.ok())
    {
        line << ' ' << Printable(status.error_message());
    }
    _log(line.str());
}

// Registers a handler for a call with one request and one answer. The work runs with _mutex held,
// so it may use the store, the parties and the presence freely but must not wait on a client. Set
// changes for a call that alters the saved state. As the template is defined here, a call
// registered from another source file needs its types instantiated at the end of this one.
template <typename Request, typename Response>
void LocalServicesServer::Serve(std::string_view path, bool changes, Work<Request, Response> work,
                                Caller caller)
{
    // The handler outlives this call and path is only a view, so the name is kept as a string of
    // its own.
    std::string name(path);
    _server->SetDefault(
        path,
        ScriptedBackend::CallScript::Handle(
            [this, name, changes, caller, work = std::move(work)](ScriptedBackend::ScriptedCall& call)
            {
                const auto started = std::chrono::steady_clock::now();
                // A game server is not asked for a guest token. Its work gets the word "server"
                // where a player's id would stand, and the log shows the same.
                const std::string userId = caller == Caller::Server ? std::string("server") : CallerOf(call);
                grpc::Status status;
                Request request;
                Response answer;
                if (userId.empty())
                {
                    status = grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "no guest token");
                }
                else if (!call.Read(request))
                {
                    status = grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "the request does not parse");
                }
                else
                {
                    // One lock covers the work, the saving and the flush, so no other call sees or
                    // adds to a half-finished change. It is released before the answer is written
                    // to the client.
                    std::lock_guard lock(_mutex);
                    status = work(userId, request, answer);
                    if (status.ok() && changes)
                    {
                        // A failed save replaces the OK, so the client gets an error and not an
                        // answer that would be lost at the next start.
                        status = KeepState();
                    }
                    // Runs after a failure too: the notifications are then dropped, so they cannot
                    // go out with the next call.
                    FlushNotifications(status.ok());
                }
                // Only a successful call writes an answer. If the write fails, the change already
                // made and saved stays.
                if (status.ok() && !call.Write(answer))
                {
                    status = grpc::Status(grpc::StatusCode::CANCELLED, "the answer did not go out");
                }
                LogCall(name, userId, status, started);
                return status;
            }));
}

// Registers sign-in, profile, hero, deck, shop, reward and mission calls. Most of those that
// change the account send the whole user state back, so the client need not ask for it again. The
// user id comes from the caller's token and not from the request, so a player changes only its own
// account.
void LocalServicesServer::RegisterAccountProcedures()
{
    // A sign-in writes the state only when it made the account: a returning player's sync changes nothing
    // worth a write.
    Serve<frontend::SyncRequest, frontend::SyncResponse>(
        "/frontend.Sync/Sync", false,
        [this](const std::string& userId, const frontend::SyncRequest&, frontend::SyncResponse& answer)
        {
            bool created = false;
            // A null result means that the account could neither be found nor made. created tells
            // whether this call made it, which decides about the save below.
            const auto* account = _store.TrySignIn(userId, &created);
            if (account == nullptr)
            {
                return grpc::Status(grpc::StatusCode::RESOURCE_EXHAUSTED, "no room for another account");
            }
            *answer.mutable_userstate() = *account;
            // Saved by hand, because the call is registered as changing nothing and Serve will not
            // do it.
            return created ? KeepState() : grpc::Status::OK;
        });
    Serve<frontend::UpdateNicknameRequest, frontend::UpdateNicknameResponse>(
        "/frontend.UserData/UpdateNickname", true,
        [this](const std::string& userId, const frontend::UpdateNicknameRequest& request,
               frontend::UpdateNicknameResponse&)
        { return _store.UpdateNickname(userId, request.nickname()); });
    // The answer stays empty, as there is no user state left to send.
    Serve<frontend::DeleteUserRequest, frontend::DeleteUserResponse>(
        "/frontend.UserData/DeleteUser", true,
        [this](const std::string& userId, const frontend::DeleteUserRequest&, frontend::DeleteUserResponse&)
        { return _store.DeleteUser(userId); });
    // The id looked up comes from the request, so this call can read about another player; the
    // caller's own id is unused.
    Serve<frontend::LookupUserRequest, frontend::LookupUserResponse>(
        "/frontend.UserData/LookupUser", false,
        [this](const std::string&, const frontend::LookupUserRequest& request,
               frontend::LookupUserResponse& answer) { return _store.LookupUser(request.userid(), answer); });
    Serve<frontend::SelectHeroRequest, frontend::SelectHeroResponse>(
        "/frontend.Hero/SelectHero", true,
        [this](const std::string& userId, const frontend::SelectHeroRequest& request,
               frontend::SelectHeroResponse& answer)
        {
            auto status = _store.SelectHero(userId, request.heroid(), request.skinid(), request.skinonly());
            // After a success the account is known to exist, so the result of Find is used without
            // a null test. The handlers below that fill in a user state do the same.
            if (status.ok())
            {
                *answer.mutable_userstate() = *_store.Find(userId);
            }
            return status;
        });
    Serve<frontend::UpdateEquippedDeckItemsRequest, frontend::UpdateEquippedDeckItemsResponse>(
        "/frontend.Deck/UpdateEquippedDeckItems", true,
        [this](const std::string& userId, const frontend::UpdateEquippedDeckItemsRequest& request,
               frontend::UpdateEquippedDeckItemsResponse& answer)
        {
            auto status = _store.UpdateEquippedDeckItems(userId, ListOf(request.deckitemids()));
            if (status.ok())
            {
                *answer.mutable_userstate() = *_store.Find(userId);
            }
            return status;
        });
    Serve<frontend::GetCatalogRequest, frontend::GetCatalogResponse>(
        "/frontend.Shop/GetCatalog", false,
        [this](const std::string&, const frontend::GetCatalogRequest&, frontend::GetCatalogResponse& answer)
        {
            // Sent in the scenario's order; the order for display comes from GetLayout.
            for (const auto& entry : _scenario.catalogue)
            {
                *answer.add_products() = entry.product;
            }
            return grpc::Status::OK;
        });
    Serve<frontend::GetLayoutRequest, frontend::GetLayoutResponse>(
        "/frontend.Shop/GetLayout", false,
        [this](const std::string&, const frontend::GetLayoutRequest&, frontend::GetLayoutResponse& answer)
        {
            *answer.mutable_layout() = ShopLayoutOf(_scenario.catalogue);
            return grpc::Status::OK;
        });
    Serve<frontend::PurchaseRequest, frontend::PurchaseResponse>(
        "/frontend.Shop/Purchase", true,
        [this](const std::string& userId, const frontend::PurchaseRequest& request,
               frontend::PurchaseResponse& answer)
        {
            std::vector<frontend::RewardClaimEntry> granted;
            // The store fills granted with what the purchase gave. It is copied to the answer only
            // on success, beside the state that already includes it.
            auto status = _store.Purchase(userId, request.productid(), granted);
            if (status.ok())
            {
                *answer.mutable_userstate() = *_store.Find(userId);
                for (auto& claim : granted)
                {
                    *answer.add_rewardclaims() = std::move(claim);
                }
            }
            return status;
        });
    Serve<frontend::ClaimRewardsRequest, frontend::ClaimRewardsResponse>(
        "/frontend.Reward/ClaimRewards", true,
        [this](const std::string& userId, const frontend::ClaimRewardsRequest& request,
               frontend::ClaimRewardsResponse& answer)
        {
            std::vector<frontend::TaskClaimEntry> claims;
            // Takes several task ids in one call and reports the claims through claims, which goes
            // into the answer only if the whole call succeeds.
            auto status = _store.ClaimRewards(userId, ListOf(request.taskids()), claims);
            if (status.ok())
            {
                *answer.mutable_userstate() = *_store.Find(userId);
                for (auto& claim : claims)
                {
                    *answer.add_taskclaims() = std::move(claim);
                }
            }
            return status;
        });
    Serve<frontend::RerollMissionRequest, frontend::RerollMissionResponse>(
        "/frontend.Mission/RerollMission", true,
        [this](const std::string& userId, const frontend::RerollMissionRequest& request,
               frontend::RerollMissionResponse& answer)
        {
            auto status = _store.RerollMission(userId, request.missionnumber());
            if (status.ok())
            {
                *answer.mutable_userstate() = *_store.Find(userId);
            }
            return status;
        });
}

// Registers the friend calls, presence lookup and leaderboard. A call that concerns another player
// queues a notification for it under the caller's tag; Serve sends it once the state is saved.
// Only a player with an open presence stream receives it.
void LocalServicesServer::RegisterSocialProcedures()
{
    Serve<frontend::FriendInviteRequest, frontend::FriendInviteResponse>(
        "/frontend.Friend/FriendInvite", true,
        [this](const std::string& userId, const frontend::FriendInviteRequest& request,
               frontend::FriendInviteResponse&)
        {
            auto status = _store.InviteFriend(userId, request.runnertag());
            if (status.ok())
            {
                // The request names the invited player by tag while presence goes by user id,
                // hence the lookup. The caller's own tag is sent along to show who asked.
                Notify(_store.UserIdOfTag(request.runnertag()), frontend::SERVER_NOTIFICATION_FRIEND,
                       TagOf(userId));
            }
            return status;
        });
    Serve<frontend::RespondFriendInviteRequest, frontend::RespondFriendInviteResponse>(
        "/frontend.Friend/RespondFriendInvite", true,
        [this](const std::string& userId, const frontend::RespondFriendInviteRequest& request,
               frontend::RespondFriendInviteResponse& answer)
        {
            auto status = _store.RespondFriendInvite(userId, request.runnertag(), request.accept());
            if (status.ok())
            {
                *answer.mutable_userstate() = *_store.Find(userId);
                // The asker's requests (and, accepted, its friends) changed.
                Notify(_store.UserIdOfTag(request.runnertag()),
                       request.accept() ? frontend::SERVER_NOFITIVATION_FRIEND_STATUS_CHANGE
                                        : frontend::SERVER_NOTIFICATION_FRIEND,
                       TagOf(userId));
            }
            return status;
        });
    // Registered as a changing call although it only lists, so the state is written after each
    // successful listing. The other lists here leave it alone.
    Serve<frontend::ListFriendInvitesRequest, frontend::ListFriendInvitesResponse>(
        "/frontend.Friend/ListFriendInvites", true,
        [this](const std::string& userId, const frontend::ListFriendInvitesRequest&,
               frontend::ListFriendInvitesResponse& answer)
        {
            std::vector<commons::FriendInvite> invites;
            std::vector<commons::FriendInvite> newInvites;
            // The store sorts the invitations into two lists, and the answer keeps them apart so
            // that the client can tell the new ones.
            _store.ListFriendInvites(userId, invites, newInvites);
            for (auto& invite : invites)
            {
                *answer.add_invites() = std::move(invite);
            }
            for (auto& invite : newInvites)
            {
                *answer.add_newinvites() = std::move(invite);
            }
            return grpc::Status::OK;
        });
    Serve<frontend::RemoveFriendRequest, frontend::RemoveFriendResponse>(
        "/frontend.Friend/RemoveFriend", true,
        [this](const std::string& userId, const frontend::RemoveFriendRequest& request,
               frontend::RemoveFriendResponse& answer)
        {
            auto status = _store.RemoveFriend(userId, request.runnertag());
            if (status.ok())
            {
                *answer.mutable_userstate() = *_store.Find(userId);
                // The other player's friends changed as well, so it is told, while the caller gets
                // its own new state in the answer.
                Notify(_store.UserIdOfTag(request.runnertag()),
                       frontend::SERVER_NOFITIVATION_FRIEND_STATUS_CHANGE, TagOf(userId));
            }
            return status;
        });
    Serve<frontend::SearchRunnerRequest, frontend::SearchRunnerResponse>(
        "/frontend.Friend/SearchRunner", false,
        [this](const std::string&, const frontend::SearchRunnerRequest& request,
               frontend::SearchRunnerResponse& answer)
        {
            for (auto& tag : _store.SearchRunner(request.query()))
            {
                answer.add_runnertags(std::move(tag));
            }
            return grpc::Status::OK;
        });
    Serve<frontend::ListOnlineStatusesRequest, frontend::ListOnlineStatusesResponse>(
        "/frontend.Friend/ListOnlineStatuses", false,
        [this](const std::string&, const frontend::ListOnlineStatusesRequest& request,
               frontend::ListOnlineStatusesResponse& answer)
        {
            // One entry per tag asked for, in order: what the player's open presence stream last said, else
            // offline.
            for (const auto& tag : request.runnertags())
            {
                // Added before the lookup, so a tag that matches nobody still keeps its place as
                // offline. Asked for A and B with only B connected, the answer is A offline, then
                // B with its status and room.
                auto& status = *answer.add_statuses();
                status.set_runnertag(tag);
                status.set_status(frontend::PING_OFFLINE);
                const auto found = _presence.find(_store.UserIdOfTag(tag));
                if (found != _presence.end())
                {
                    status.set_status(found->second.status);
                    status.set_roomid(found->second.roomId);
                }
            }
            return grpc::Status::OK;
        });
    Serve<frontend::GetMmrLeaderboardRequest, frontend::GetMmrLeaderboardResponse>(
        "/frontend.Leaderboard/GetMmrLeaderboard", false,
        [this](const std::string& userId, const frontend::GetMmrLeaderboardRequest& request,
               frontend::GetMmrLeaderboardResponse& answer)
        {
            // The caller's id goes along because the friends-only board depends on who is asking.
            answer = _store.Leaderboard(userId, request.friendsonly());
            return grpc::Status::OK;
        });
}

void LocalServicesServer::RegisterPartyProcedures()
{
    // Parties are not kept in the state file, so their calls write none.
    Serve<frontend::CreateGroupRequest, frontend::CreateGroupResponse>(
        "/frontend.Group/CreateGroup", false,
        [this](const std::string& userId, const frontend::CreateGroupRequest& request,
               frontend::CreateGroupResponse&) { return _parties.Create(userId, request.roomid()); });
    Serve<frontend::InviteRequest, frontend::InviteResponse>(
        "/frontend.Group/Invite", false,
        [this](const std::string& userId, const frontend::InviteRequest& request, frontend::InviteResponse&)
        {
            auto status = _parties.Invite(userId, request.roomid(), request.runnertag());
            if (status.ok())
            {
                // The room id is passed here, unlike in the other notifications queued by these
                // calls, as the invited player needs it to answer the invitation.
                Notify(_store.UserIdOfTag(request.runnertag()), frontend::SERVER_NOTIFICATION_GROUP,
                       TagOf(userId), request.roomid());
            }
            return status;
        });
    Serve<frontend::RespondInviteRequest, frontend::RespondInviteResponse>(
        "/frontend.Group/RespondInvite", false,
        [this](const std::string& userId, const frontend::RespondInviteRequest& request,
               frontend::RespondInviteResponse&)
        { return _parties.Respond(userId, request.roomid(), request.accept()); });
    Serve<frontend::ListInvitesRequest, frontend::ListInvitesResponse>(
        "/frontend.Group/ListInvites", false,
        [this](const std::string& userId, const frontend::ListInvitesRequest&,
               frontend::ListInvitesResponse& answer)
        {
            std::vector<commons::GroupInvite> invites;
            std::vector<commons::GroupInvite> newInvites;
            // Gives two lists as the friend invitations do, but this call writes no state.
            _parties.ListInvites(userId, invites, newInvites);
            for (auto& invite : invites)
            {
                *answer.add_invites() = std::move(invite);
            }
            for (auto& invite : newInvites)
            {
                *answer.add_newinvites() = std::move(invite);
            }
            return grpc::Status::OK;
        });
    Serve<frontend::LeaveGroupRequest, frontend::LeaveGroupResponse>(
        "/frontend.Group/LeaveGroup", false,
        [this](const std::string& userId, const frontend::LeaveGroupRequest&, frontend::LeaveGroupResponse&)
        { return _parties.Leave(userId); });
    Serve<frontend::KickRequest, frontend::KickResponse>(
        "/frontend.Group/Kick", false,
        [this](const std::string& userId, const frontend::KickRequest& request, frontend::KickResponse&)
        {
            auto status = _parties.Kick(userId, request.runnertag());
            if (status.ok())
            {
                // The player kicked out learns of it only through this notification, as the answer
                // goes to the one who kicked.
                Notify(_store.UserIdOfTag(request.runnertag()), frontend::SERVER_NOTIFICATION_GROUP_KICK,
                       TagOf(userId));
            }
            return status;
        });
}

// Registers the calls on player-made maps. Those that change a map send the caller's full list of
// maps back, through the shared helper below.
void LocalServicesServer::RegisterMapProcedures()
{
    // Generic in the answer because several response types have the same maps field. The handlers
    // capture it by value, since they are still called after this function has returned; it holds
    // nothing but this.
    const auto mine = [this](const std::string& userId, auto& answer)
    {
        for (auto& map : _store.MyMaps(userId))
        {
            *answer.add_maps() = std::move(map);
        }
    };
    Serve<frontend::SaveMapRequest, frontend::SaveMapResponse>(
        "/frontend.Map/SaveMap", true,
        [this, mine](const std::string& userId, const frontend::SaveMapRequest& request,
                     frontend::SaveMapResponse& answer)
        {
            auto status = _store.SaveMap(userId, request.mapname(), request.mapmode());
            if (status.ok())
            {
                mine(userId, answer);
            }
            return status;
        });
    Serve<frontend::DeleteMapRequest, frontend::DeleteMapResponse>(
        "/frontend.Map/DeleteMap", true,
        [this, mine](const std::string& userId, const frontend::DeleteMapRequest& request,
                     frontend::DeleteMapResponse& answer)
        {
            auto status = _store.DeleteMap(userId, request.mapname());
            if (status.ok())
            {
                mine(userId, answer);
            }
            return status;
        });
    Serve<frontend::SubmitMapRequest, frontend::SubmitMapResponse>(
        "/frontend.Map/SubmitMap", true,
        [this, mine](const std::string& userId, const frontend::SubmitMapRequest& request,
                     frontend::SubmitMapResponse& answer)
        {
            // Submitting and unsubmitting use the same store method; the last argument, true here
            // and false in UnsubmitMap, picks the direction.
            auto status = _store.SubmitMap(userId, request.mapname(), true);
            if (status.ok())
            {
                mine(userId, answer);
            }
            return status;
        });
    Serve<frontend::UnsubmitMapRequest, frontend::UnsubmitMapResponse>(
        "/frontend.Map/UnsubmitMap", true,
        [this, mine](const std::string& userId, const frontend::UnsubmitMapRequest& request,
                     frontend::UnsubmitMapResponse& answer)
        {
            auto status = _store.SubmitMap(userId, request.mapname(), false);
            if (status.ok())
            {
                mine(userId, answer);
            }
            return status;
        });
    // Captures only the helper, which carries this with it.
    Serve<frontend::ListMyMapsRequest, frontend::ListMyMapsResponse>(
        "/frontend.Map/ListMyMaps", false,
        [mine](const std::string& userId, const frontend::ListMyMapsRequest&,
               frontend::ListMyMapsResponse& answer)
        {
            mine(userId, answer);
            return grpc::Status::OK;
        });
    Serve<frontend::ListCommunityMapsRequest, frontend::ListCommunityMapsResponse>(
        "/frontend.Map/ListCommunityMaps", false,
        [this](const std::string&, const frontend::ListCommunityMapsRequest&,
               frontend::ListCommunityMapsResponse& answer)
        {
            for (auto& map : _store.CommunityMaps())
            {
                *answer.add_maps() = std::move(map);
            }
            return grpc::Status::OK;
        });
    // The creator comes from the request, so the map need not be the caller's own. The store
    // writes straight into the answer, which Serve sends only if the status is OK.
    Serve<frontend::GetMapRequest, frontend::GetMapResponse>(
        "/frontend.Map/GetMap", false,
        [this](const std::string&, const frontend::GetMapRequest& request, frontend::GetMapResponse& answer)
        { return _store.GetMap(request.creatorid(), request.mapname(), *answer.mutable_map()); });
    // The store fills in both the map and the time at which it expires.
    Serve<frontend::GetDailyPuzzleRequest, frontend::GetDailyPuzzleResponse>(
        "/frontend.Map/GetDailyPuzzle", false,
        [this](const std::string&, const frontend::GetDailyPuzzleRequest&,
               frontend::GetDailyPuzzleResponse& answer)
        { return _store.DailyPuzzle(*answer.mutable_map(), *answer.mutable_expiration()); });
}

// Gives an empty tag for an id without an account, so the result can go into a message without a
// test.
std::string LocalServicesServer::TagOf(const std::string& userId) const
{
    const commons::UserState* account = _store.Find(userId);
    return account != nullptr ? account->userdata().runnertag() : std::string();
}

// Only queues the message; FlushNotifications sends it or drops it when the call's outcome is
// known. Sent at once, it could announce a change whose save then fails. The caller must hold
// _mutex, as work run by Serve does.
void LocalServicesServer::Notify(const std::string& userId, frontend::ServerNotificationType type,
                                 const std::string& runnerTag, const std::string& roomId)
{
    // An empty id stands for no player, so there is nobody to tell and nothing is queued.
    if (userId.empty())
    {
        return;
    }
    PendingNotification pending{userId, {}};
    pending.notification.set_type(type);
    pending.notification.set_runnertag(runnerTag);
    pending.notification.set_roomid(roomId);
    _pendingNotifications.push_back(std::move(pending));
}

// Ends the round of notifications that one call gathered: it posts them if send is true and
// empties the queue either way. It needs _mutex, like Notify.
void LocalServicesServer::FlushNotifications(bool send)
{
    if (send)
    {
        for (auto& pending : _pendingNotifications)
        {
            // A player without an open stream is skipped, and the message is not kept for later.
            const auto found = _presence.find(pending.userId);
            if (found != _presence.end())
            {
                // Hands the message to the outbox of that stream; the stream's own writer thread
                // does the sending, so no network write happens under _mutex.
                _outbox.Post(found->second.stream, std::move(pending.notification));
            }
        }
    }
    // Needed after sending as well, since the posted messages have been moved from.
    _pendingNotifications.clear();
}

// Tells a player's connected friends its present status. It is called after _presence has been
// changed and reads the new state there, so the same code serves for coming online, changing
// status and leaving. It posts directly, as there is no save to wait for. The caller must hold
// _mutex.
void LocalServicesServer::NotifyFriendsOfPresence(const std::string& userId)
{
    const commons::UserState* account = _store.Find(userId);
    if (account == nullptr)
    {
        return;
    }
    // No entry means that the last stream has ended: the status becomes offline and the room is
    // left out below.
    const auto presence = _presence.find(userId);
    const std::string status = frontend::ClientNotificationType_Name(
        presence != _presence.end() ? presence->second.status : frontend::PING_OFFLINE);
    for (const std::string& friendTag : account->userdata().friendrunnertags())
    {
        // Friends are stored by tag, so each is turned into a user id before its stream is looked
        // up; friends without a stream are passed over.
        const auto online = _presence.find(_store.UserIdOfTag(friendTag));
        if (online == _presence.end())
        {
            continue;
        }
        // Built anew for each friend, because posting moves the message away.
        frontend::SessionResponse notification;
        notification.set_type(frontend::SERVER_NOFITIVATION_FRIEND_STATUS_CHANGE);
        notification.set_runnertag(account->userdata().runnertag());
        notification.set_userid(userId);
        notification.set_status(status);
        if (presence != _presence.end())
        {
            notification.set_roomid(presence->second.roomId);
        }
        _outbox.Post(online->second.stream, std::move(notification));
    }
}

void LocalServicesServer::RegisterPresenceProcedures()
{
    // The presence stream: the player's pings (every 20 s, which the server's keep-alive settings allow) say
    // what it is doing; it counts as online with that status while a stream of it is open. The services
    // write the player's notifications on it (a friend request or answer, a party invitation or kick, a
    // friend's presence changing) from a writer of its own while the pings are read. Its end is logged.
    const std::string path = "/frontend.Session/SessionStream";
    _server->SetDefault(
        path, ScriptedBackend::CallScript::Handle(
                  [this, path](ScriptedBackend::ScriptedCall& call)
                  {
                      const auto started = std::chrono::steady_clock::now();
                      const std::string userId = CallerOf(call);
                      grpc::Status status;
                      if (userId.empty())
                      {
                          status = grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "no guest token");
                          LogCall(path, userId, status, started);
                          return status;
                      }
                      std::uint64_t stream = 0;
                      {
                          std::lock_guard lock(_mutex);
                          // The number tells apart two streams of the same player, for instance
                          // when a client connects again before its old stream has ended.
                          stream = ++_lastPresenceStream;
                          // Opened before _presence names the stream, and under the same lock, so
                          // no other call can find the number while its outbox does not exist yet.
                          _outbox.Open(stream);
                          // Replaces the entry of an earlier stream, so notifications go to the
                          // newest one from here on.
                          _presence[userId] = Presence{stream, frontend::PING_ONLINE, {}};
                          NotifyFriendsOfPresence(userId);
                      }
                      // One reader and one writer may work on a stream at once.
                      std::thread writer(
                          [this, &call, stream]
                          {
                              // Waits for the next message and ends when Next gives none, which
                              // Close below brings about, or when a write fails.
                              while (std::optional<frontend::SessionResponse> next = _outbox.Next(stream))
                              {
                                  if (!call.Write(*next))
                                  {
                                      break;
                                  }
                              }
                          });
                      frontend::SessionRequest ping;
                      bool malformed = false;
                      for (;;)
                      {
                          std::string bytes;
                          if (!call.ReadRaw(bytes))
                          {
                              break;
                          }
                          if (!ping.ParseFromString(bytes))
                          {
                              malformed = true;
                              break;
                          }
                          // Taken for each ping after the read, so a quiet client does not keep
                          // _mutex.
                          std::lock_guard lock(_mutex);
                          const auto before = _presence.find(userId);
                          // A ping that repeats the same status and room on the same stream tells
                          // the friends nothing new. A first ping of PING_ONLINE without a room is
                          // such a repeat, as the entry was opened with just that.
                          const bool changed = before == _presence.end() || before->second.stream != stream ||
                                               before->second.status != ping.type() ||
                                               before->second.roomId != ping.roomid();
                          // The stream that pinged last owns the entry: if stream 4 pings after
                          // stream 5 opened, the entry goes back to 4.
                          _presence[userId] = Presence{stream, ping.type(), ping.roomid()};
                          if (changed)
                          {
                              NotifyFriendsOfPresence(userId);
                          }
                      }
                      // Close has to come before join, because the writer may be waiting in Next
                      // and would not end otherwise. The join has to come before the handler
                      // returns, because the writer uses call by reference.
                      _outbox.Close(stream);
                      writer.join();
                      {
                          std::lock_guard lock(_mutex);
                          const auto found = _presence.find(userId);
                          // Only the owner of the entry removes it. If stream 4 ends while the
                          // entry names stream 5, the player stays online and its friends hear
                          // nothing.
                          if (found != _presence.end() && found->second.stream == stream)
                          {
                              _presence.erase(found);
                              NotifyFriendsOfPresence(userId);
                          }
                      }
                      // A malformed ping is reported as such even if the stream was also
                      // cancelled; a client that simply closes its side ends with OK.
                      status = malformed
                                   ? grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "a ping does not parse")
                               : call.IsCancelled()
                                   ? grpc::Status(grpc::StatusCode::CANCELLED, "the stream was cancelled")
                                   : grpc::Status::OK;
                      LogCall(path, userId, status, started);
                      return status;
                  }));
}

// Registers the game server's report of a finished match. The store applies it to the accounts and
// fills the answer, and the call is marked as changing, so the results are saved before the server
// gets its reply.
void LocalServicesServer::RegisterOrchestratorProcedures()
{
    Serve<orchestrator::ReportMatchResultRequest, orchestrator::ReportMatchResultResponse>(
        "/orchestrator.Orchestrator/ReportMatchResult", true,
        [this](const std::string&, const orchestrator::ReportMatchResultRequest& request,
               orchestrator::ReportMatchResultResponse& answer)
        { return _store.ReportMatchResult(request, answer); },
        Caller::Server);
}

// The matchmaking's standby (LocalServicesMatchmaking.cpp) is served through the same frame.
template void LocalServicesServer::Serve<orchestrator::StandbyRequest, orchestrator::StandbyResponse>(
    std::string_view, bool, Work<orchestrator::StandbyRequest, orchestrator::StandbyResponse>, Caller);

} // namespace Vantrel::LocalServices
