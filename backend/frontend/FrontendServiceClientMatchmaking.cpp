// The frontend client's duplex streams: matchmaking, time attack and the party member's group wait, and the
// hand-over of a matched room to the game launcher.

#include "backend/auth/AuthManager.h"
#include "backend/frontend/FrontendServiceClient.h"
#include "backend/grpc/DuplexStream.h"
#include "backend/grpc/GrpcUtils.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/AnnouncementPopup.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/session/SceneType.h"
#include "match/core/session/players/IMatchmakingParticipant.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/session/records/NetworkRoomInfo.h"
#include "match/core/ui/lobby/IMatchMakingScreen.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StringOps.h"
#include "platform/net/Utf8.h"
#include "protocol/MessageText.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/ICommonLoadingUI.h"

#include <grpcpp/channel.h>

#include <exception>

namespace Vantrel::Engine
{

using Platform::Debug;

namespace
{

// The tags mark the log lines of each conversation, and Ended logs under the same tag, so one
// stream can be followed from its first read to its end.
constexpr const char* kMatchmakeTag = "Matchmake";
constexpr const char* kTimeAttackTag = "TimeAttack";
constexpr const char* kGroupWaitTag = "WaitForGroupMatchmake";

using MatchmakeStream = DuplexStream<frontend::MatchmakeRequest, frontend::MatchmakeResponse>;
using TimeAttackStream = DuplexStream<frontend::TimeAttackRequest, frontend::MatchmakeResponse>;
using GroupWaitStream =
    DuplexStream<frontend::WaitForGroupMatchmakeRequest, frontend::WaitForGroupMatchmakeResponse>;

// Copies the trimmed part into a string of its own, so the result does not depend on how long the
// argument lives.
std::string Trimmed(const std::string& text)
{
    return std::string(Platform::StringOps::Trim(text));
}

// Without a user data manager the id comes from a default-constructed UserData, so a request still
// carries a hero id.
std::string SelectedHeroId()
{
    const IUserDataManager* manager = IUserDataManager::Instance();
    return std::to_string(manager != nullptr ? manager->UserData().SelectedHeroId()
                                             : UserData().SelectedHeroId());
}

// The answer's text in a room field of N characters: cut to N when longer, with a warning naming the field.
template <std::size_t N> Platform::Net::NetworkString<N> FieldText(const std::string& text, const char* field)
{
    // The length is compared in decoded characters, not bytes, and N + 1 of them are enough to
    // show an overflow. With N = 4 a five-letter region decodes to 5 and is warned about, while a
    // four-letter one passes quietly.
    if (Platform::Net::Utf8::Decode(text, N + 1).size() > N)
    {
        Debug::LogWarning(std::string("the matched room's ") + field + " \"" + text + "\" is longer than " +
                          std::to_string(N) + " characters; it is cut to them");
    }
    return Platform::Net::NetworkString<N>(text);
}

// Turns a match answer into the room description the launcher takes. The sizes given to FieldText
// must agree with the fields of NetworkRoomInfo; text that is too long is cut with a warning and
// does not stop the match.
NetworkRoomInfo RoomOf(const frontend::MatchmakeResponse& answer, Data::ModeType mode)
{
    NetworkRoomInfo room;
    room.MatchmakeId = FieldText<32>(answer.matchmakeid(), "match id");
    room.Region = FieldText<4>(answer.region(), "region");
    room.RoomName = FieldText<32>(answer.roomid(), "room name");
    room.MapCreatorId = FieldText<32>(answer.mapcreatorid(), "level creator");
    room.MapName = FieldText<32>(answer.mapname(), "level name");
    // Both callers get HostJoin, time attack included; what tells the two apart is the mode.
    room.MatchType = MatchType::HostJoin;
    room.Mode = mode;
    room.LobbySessionState = LobbySessionState::None;
    return room;
}

// Closes the matchmaking screen if there is one, then opens the error popup without waiting for it
// to be dismissed.
void ShowJoinMatchError()
{
    if (UI::IMatchMakingScreen* screen = UI::IMatchMakingScreen::Instance())
    {
        screen->Close();
    }
    Tools::AnnouncementPopup::Open(
        Data::LocalizationKeyExtension::Get(Data::LocalizationKey::ERROR_MSG_JOIN_MATCH))
        .Forget();
}

// The request of a party leader: every human of the party's session once, in the registry's order. A bot,
// or the snapshot of a player who has left, is no participant.
void AddPartyParticipants(frontend::MatchmakeRequest& request)
{
    for (const IPlayer* player : PlayerManager::TotalPlayers())
    {
        // A dynamic_cast of a null pointer gives null, so the cast may stand before the null test
        // below. It is needed because taking part in matchmaking is a separate interface that a
        // player object may or may not implement.
        const auto* participant = dynamic_cast<const IMatchmakingParticipant*>(player);
        if (player == nullptr || player->IsBot() || participant == nullptr || !player->IsValid())
        {
            continue;
        }
        const std::string uid = Trimmed(participant->Uid());
        const std::string hero = Trimmed(std::to_string(player->HeroID()));
        Core::DebugPrint::Log("UID : " + uid + " / Hero " + hero);
        // The entry is added after the checks have passed, so a skipped player leaves no blank
        // participant behind. The request owns the entry; the pointer is just used to fill it.
        auto* entry = request.add_participants();
        entry->set_uid(uid);
        entry->set_heroid(hero);
    }
}

// How a stream's conversation ended: quietly (the server's end, the caller's stop, or a stream operation
// ended by cancellation), or with a failure to raise. Logs the end under the stream's tag.
std::exception_ptr Ended(const char* tag, std::exception_ptr failure, bool serverEnded, bool fromCallback)
{
    // No exception was caught: either the server finished the stream, which is logged, or the loop
    // stopped because the caller had cancelled, which is not.
    if (!failure)
    {
        if (serverEnded)
        {
            Core::DebugPrint::Log(tag, "ReadAllAsync End");
        }
        return nullptr;
    }
    // A cancellation counts as a quiet end when it came from a stream operation. The same
    // exception type thrown inside a callback is somebody else's failure, so fromCallback sends it
    // on to be logged and raised.
    if (!fromCallback && DuplexCall::IsCancellation(failure))
    {
        Core::DebugPrint::Log(tag, "Cancelled");
        return nullptr;
    }
    try
    {
        // An exception_ptr cannot be inspected directly; it is rethrown here to read its message
        // and caught again at once.
        std::rethrow_exception(failure);
    }
    catch (const std::exception& error)
    {
        Core::DebugPrint::LogError(tag, error.what());
    }
    catch (...)
    {
        Core::DebugPrint::LogError(tag, "a failure that is no std::exception");
    }
    // Hands back the original exception, so the caller rethrows it with its type intact.
    return failure;
}

// A room entry function set on the client takes the place of the launcher entirely. Otherwise the
// launcher enters the room, and without a launcher the match is logged as an error and dropped.
void Enter(const FrontendServiceClient::RoomEntry& entry, const NetworkRoomInfo& room)
{
    if (entry)
    {
        entry(room);
        return;
    }
    GameLauncher* launcher = GameLauncher::Instance();
    if (launcher == nullptr)
    {
        Debug::LogError("no game launcher to enter the matched room " + room.RoomName.ToString());
        return;
    }
    // The game mode is set before the room is entered, so the launcher already has the client role
    // when OnEnterRoom starts. That task is not awaited, so control returns to the stream loop
    // without waiting for the entry to finish.
    launcher->SetGameMode(Platform::Net::GameMode::Client);
    launcher->OnEnterRoom(room, SceneType::IN_GAME).Forget();
}

} // namespace

// Used by MatchmakeInTask and WaitForGroupMatchmake for an answer that names a room. Both call it
// with inCallback set, so an exception from here is raised and not mistaken for a stream's
// cancellation.
void FrontendServiceClient::HandleMatchmakeResponse(const frontend::MatchmakeResponse& answer)
{
    Core::DebugPrint::Log(kMatchmakeTag, "Matchmake: " + answer.region() + "|" + answer.roomid());
    // The join fails when creator and map name are both empty. If just one is empty the room is
    // still entered.
    if (answer.mapcreatorid().empty() && answer.mapname().empty())
    {
        ShowJoinMatchError();
        return;
    }
    const NetworkRoomInfo room = RoomOf(answer, Data::ModeType::Main);
    Enter(_roomEntry, room);
}

// The time attack counterpart: here an empty map name alone is enough to refuse the join, whatever
// the creator id says.
void FrontendServiceClient::HandleTimeAttackResponse(const frontend::MatchmakeResponse& answer)
{
    Core::DebugPrint::Log("TimeAttack: " + answer.region() + "|" + answer.roomid());
    if (answer.mapname().empty())
    {
        // The loading screen is closed before the popup opens, so the error is not shown with the
        // loading screen still up.
        if (UI::ICommonLoadingUI* loading = UI::ICommonLoadingUI::Instance())
        {
            loading->Close();
        }
        ShowJoinMatchError();
        return;
    }
    const NetworkRoomInfo room = RoomOf(answer, Data::ModeType::TimeAttack);
    Enter(_roomEntry, room);
}

// Runs one matchmaking conversation: write the request, answer latency checks, report the match,
// then read on until the stream ends. The shared token source is taken by value, which keeps it
// alive while the coroutine is suspended. A quiet end returns normally; other failures are
// rethrown after the stream has been released.
Platform::Task<void>
FrontendServiceClient::MatchmakeInTask(std::shared_ptr<Platform::CancellationTokenSource> tokenSource,
                                       OnMatched onMatched)
{
    const Platform::CancellationToken token = tokenSource->Token();
    std::exception_ptr failure;
    bool serverEnded = false;
    // A failure raised by the caller's callback or the hand-over is raised, a cancellation among them.
    bool inCallback = false;
    std::unique_ptr<MatchmakeStream> stream;
    try
    {
        // Comes before the uid and the headers are read, so both are taken from a session that has
        // just been checked.
        _auth.EnsureValidToken();
        const std::string uid = _auth.Uid();
        const std::string heroId = SelectedHeroId();
        Platform::Task<std::shared_ptr<grpc::Channel>> opening =
            GrpcUtils::GetChannel(_frontendServiceAddress, _frontendServiceCert);
        const std::shared_ptr<grpc::Channel> channel = co_await opening;
        // If Headers gives nothing, the stream is opened with empty metadata.
        stream = std::make_unique<MatchmakeStream>(channel, "/frontend.Matchmake/Matchmake",
                                                   Headers().value_or(Metadata()));
        frontend::MatchmakeRequest request;
        const GameLauncher* launcher = GameLauncher::Instance();
        // A party leader asks for a match on behalf of the whole party; anyone else asks for
        // themselves alone, with the uid and hero read above.
        if (launcher != nullptr && launcher->LobbySessionState() == LobbySessionState::GroupLeaderInLobby)
        {
            AddPartyParticipants(request);
        }
        else
        {
            request.set_mode(commons::MAIN);
            auto* participant = request.add_participants();
            participant->set_uid(uid);
            participant->set_heroid(heroId);
        }
        Platform::Task<void> written = stream->Write(request);
        co_await written;
        // Catches a stop that arrived while the channel was opening or the request was being
        // written. No failure is pending, so returning directly skips nothing but the logging in
        // Ended.
        if (token.IsCancellationRequested())
        {
            co_return;
        }
        int latencyChecks = 0;
        Core::DebugPrint::Log(kMatchmakeTag, "ReadAllAsync Begin");
        while (true)
        {
            Platform::Task<std::unique_ptr<frontend::MatchmakeResponse>> next = stream->Read(token);
            const std::unique_ptr<frontend::MatchmakeResponse> answer = co_await next;
            // A null answer is the server's end of the stream. An answer that arrives after the
            // caller has cancelled also leaves the loop, but serverEnded stays false and the match
            // in it is not acted on.
            serverEnded = !answer;
            if (!answer || token.IsCancellationRequested())
            {
                break;
            }
            // A latency check is answered by sending the same request again, which is why the
            // request is built before the loop. With two checks before a match the log counts 0
            // and 1, and the request has been written three times in all.
            if (answer->latencycheck())
            {
                Core::DebugPrint::Log(kMatchmakeTag, "LatencyCheck " + std::to_string(latencyChecks));
                ++latencyChecks;
                Platform::Task<void> again = stream->Write(request);
                co_await again;
                continue;
            }
            // An empty room id means that the match is reserved but has no room to enter yet, so
            // just the callback is told. An answer with a room id goes to the hand-over and does
            // not call onMatched.
            if (answer->roomid().empty())
            {
                Core::DebugPrint::Log(kMatchmakeTag, "Matched with RESERVED: " + answer->matchmakeid());
                if (onMatched)
                {
                    // The flag is cleared only if the callback returns. If it throws, the flag is
                    // still set when the exception reaches the end of the method, and Ended can
                    // tell where it came from.
                    inCallback = true;
                    onMatched();
                    inCallback = false;
                }
            }
            else
            {
                Core::DebugPrint::Log(kMatchmakeTag, "Matched with ACTIVE: " + answer->matchmakeid() + " | " +
                                                         answer->roomid());
                inCallback = true;
                HandleMatchmakeResponse(*answer);
                inCallback = false;
            }
            // Closes the client's sending side after a match; the loop goes on reading, so an
            // answer with the room can still follow a reserved one.
            Platform::Task<void> closed = stream->CompleteRequests();
            co_await closed;
        }
    }
    catch (...)
    {
        // The exception is stored and handled after the try block, so that success and failure
        // share the release of the stream and the call to Ended.
        failure = std::current_exception();
    }
    // The stream is destroyed before a failure is rethrown, so the caller does not see the
    // exception while this call is still open.
    stream.reset();
    if (std::exception_ptr raised = Ended(kMatchmakeTag, failure, serverEnded, inCallback))
    {
        std::rethrow_exception(raised);
    }
}

// Follows the course of MatchmakeInTask, but for a single player on a chosen map: the mode,
// creator and map name come from the caller, the uid and hero from the current session. Its
// answers have the same type as matchmaking's and are handed over by HandleTimeAttackResponse.
Platform::Task<void>
FrontendServiceClient::TimeAttackInTask(std::shared_ptr<Platform::CancellationTokenSource> tokenSource,
                                        OnMatched onMatched, commons::GameMode gameMode,
                                        std::string mapCreatorId, std::string mapName)
{
    const Platform::CancellationToken token = tokenSource->Token();
    std::exception_ptr failure;
    bool serverEnded = false;
    // A failure raised by the caller's callback or the hand-over is raised, a cancellation among them.
    bool inCallback = false;
    std::unique_ptr<TimeAttackStream> stream;
    try
    {
        _auth.EnsureValidToken();
        frontend::TimeAttackRequest request;
        request.set_mode(gameMode);
        request.set_uid(_auth.Uid());
        request.set_mapcreatorid(mapCreatorId);
        request.set_mapname(mapName);
        request.set_heroid(SelectedHeroId());
        Core::DebugPrint::Log(kTimeAttackTag, "Request: " + Commons::MessageText::ToJson(request));
        Platform::Task<std::shared_ptr<grpc::Channel>> opening =
            GrpcUtils::GetChannel(_frontendServiceAddress, _frontendServiceCert);
        const std::shared_ptr<grpc::Channel> channel = co_await opening;
        stream = std::make_unique<TimeAttackStream>(channel, "/frontend.Matchmake/TimeAttack",
                                                    Headers().value_or(Metadata()));
        Platform::Task<void> written = stream->Write(request);
        co_await written;
        if (token.IsCancellationRequested())
        {
            co_return;
        }
        Core::DebugPrint::Log(kTimeAttackTag, "ReadAllAsync Begin");
        while (true)
        {
            Platform::Task<std::unique_ptr<frontend::MatchmakeResponse>> next = stream->Read(token);
            const std::unique_ptr<frontend::MatchmakeResponse> answer = co_await next;
            serverEnded = !answer;
            if (!answer || token.IsCancellationRequested())
            {
                break;
            }
            if (answer->latencycheck())
            {
                Core::DebugPrint::Log(kTimeAttackTag, "LatencyCheck");
                // Sends the unchanged request again as the reply to the check, then reads the next
                // answer without touching the match handling below.
                Platform::Task<void> again = stream->Write(request);
                co_await again;
                continue;
            }
            if (answer->roomid().empty())
            {
                Core::DebugPrint::Log(kTimeAttackTag, "Matched with RESERVED: " + answer->matchmakeid());
                if (onMatched)
                {
                    inCallback = true;
                    onMatched();
                    inCallback = false;
                }
            }
            else
            {
                Core::DebugPrint::Log(kTimeAttackTag, "Matched with ACTIVE: " + answer->matchmakeid() +
                                                          " | " + answer->roomid());
                inCallback = true;
                HandleTimeAttackResponse(*answer);
                inCallback = false;
            }
            // As in matchmaking, just the sending side is closed here; the loop ends at the
            // server's end, on cancellation or on a failure.
            Platform::Task<void> closed = stream->CompleteRequests();
            co_await closed;
        }
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    stream.reset();
    if (std::exception_ptr raised = Ended(kTimeAttackTag, failure, serverEnded, inCallback))
    {
        std::rethrow_exception(raised);
    }
}

// A party member's side of group matchmaking: one empty request opens the wait, and the answers
// then bring the leader's match. A reserved match calls onMatched and the wait goes on; a match
// with a room is entered and ends the wait. There are no latency checks to answer on this stream.
Platform::Task<std::unique_ptr<frontend::WaitForGroupMatchmakeResponse>>
FrontendServiceClient::WaitForGroupMatchmake(std::shared_ptr<Platform::CancellationTokenSource> tokenSource,
                                             OnMatched onMatched)
{
    const Platform::CancellationToken token = tokenSource->Token();
    std::exception_ptr failure;
    bool serverEnded = false;
    // A failure raised by the caller's callback or the hand-over is raised, a cancellation among them.
    bool inCallback = false;
    std::unique_ptr<GroupWaitStream> stream;
    try
    {
        _auth.EnsureValidToken();
        Core::DebugPrint::Log("Waiting for group matchmake");
        Platform::Task<std::shared_ptr<grpc::Channel>> opening =
            GrpcUtils::GetChannel(_frontendServiceAddress, _frontendServiceCert);
        const std::shared_ptr<grpc::Channel> channel = co_await opening;
        stream = std::make_unique<GroupWaitStream>(channel, "/frontend.Group/WaitForGroupMatchmake",
                                                   Headers().value_or(Metadata()));
        Platform::Task<void> written = stream->Write(frontend::WaitForGroupMatchmakeRequest());
        co_await written;
        Core::DebugPrint::Log(kGroupWaitTag, "ReadAllAsync Begin");
        while (true)
        {
            Platform::Task<std::unique_ptr<frontend::WaitForGroupMatchmakeResponse>> next =
                stream->Read(token);
            const std::unique_ptr<frontend::WaitForGroupMatchmakeResponse> answer = co_await next;
            if (!answer)
            {
                serverEnded = true;
                break;
            }
            // The group answer wraps an ordinary matchmaking answer, so the room id rule and the
            // hand-over are the same as for the player who asked. The reference is valid while
            // answer lives, which is until the end of this pass.
            const frontend::MatchmakeResponse& match = answer->response();
            if (match.roomid().empty())
            {
                Core::DebugPrint::Log(kGroupWaitTag, "Matched with RESERVED: " + match.matchmakeid());
                if (onMatched)
                {
                    inCallback = true;
                    onMatched();
                    inCallback = false;
                }
                Platform::Task<void> closed = stream->CompleteRequests();
                co_await closed;
                continue;
            }
            Core::DebugPrint::Log(kGroupWaitTag,
                                  "Matched with ACTIVE: " + match.matchmakeid() + " | " + match.roomid());
            // The flag covers just the hand-over and is down again before the source is cancelled
            // below. The cancellation that the next read meets is therefore taken by Ended as a
            // quiet end and logged as "Cancelled".
            inCallback = true;
            HandleMatchmakeResponse(match);
            inCallback = false;
            Platform::Task<void> closed = stream->CompleteRequests();
            co_await closed;
            // The wait's own source: the next read ends the wait.
            tokenSource->Cancel();
        }
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    stream.reset();
    if (std::exception_ptr raised = Ended(kGroupWaitTag, failure, serverEnded, inCallback))
    {
        std::rethrow_exception(raised);
    }
    // The result is null on each normal return; the match itself reaches the caller through
    // onMatched and the room entry, so the returned pointer must not be dereferenced.
    co_return nullptr;
}

} // namespace Vantrel::Engine
