/*
 * Runs the player's calls to the frontend service over gRPC and feeds the returned account into
 * the game. A public member builds its request and hands it with its constant FrontendMember
 * description to Exchange, which checks the user, opens a channel, sends, and turns failures and
 * empty answers into what the description asks for. Members that change the account then pass the
 * answer's state to PublishAccount, which converts it and, through RefreshUIWithUserData, installs
 * it and refreshes the screens. Sync follows its own path, since it first waits for the user.
 * Address, certificate and token headers are cached and shared by the calls.
 */
#include "backend/frontend/FrontendServiceClient.h"

#include "backend/account/UserStateConversionError.h"
#include "backend/account/UserStateExtensions.h"
#include "backend/auth/AuthManager.h"
#include "backend/endpoints/VTServiceEndpointFactory.h"
#include "backend/frontend/FrontendCallException.h"
#include "backend/frontend/FrontendText.h"
#include "backend/grpc/AuthenticationException.h"
#include "backend/grpc/ChannelSettings.h"
#include "backend/grpc/GrpcUtils.h"
#include "backend/grpc/RpcException.h"
#include "backend/grpc/UnaryCall.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserDataSyncEvent.h"
#include "match/core/ui/IMmrTierIncreasePopup.h"
#include "match/core/ui/ITopFrameUI.h"
#include "match/core/ui/lobby/ILobbyUI.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/services/IAnalytics.h"
#include "protocol/MessageText.h"

#include <grpcpp/channel.h>

#include <span>
#include <typeindex>

namespace Vantrel::Engine
{

using Platform::Debug;

namespace
{

template <class Numbers> std::string JoinedNumbers(const Numbers& numbers)
{
    std::vector<std::string> parts;
    for (const auto number : numbers)
    {
        parts.push_back(std::to_string(number));
    }
    return FrontendText::Joined(parts);
}

// Whether the tagged logger keeps what it is given (a development build's, once set up).
bool TaggedLogRecords()
{
    return Core::DebugPrint::HasInstance() && Core::DebugPrint::Instance().IsDebug;
}

// A member's line written with its values.
std::string Formatted(const FrontendMember::Line& line, const std::vector<Tools::FormatArgument>& values)
{
    // A line without text gives an empty string, so a caller that appends an error to it still has
    // something to write.
    return line.text == nullptr
               ? std::string()
               : Tools::CompositeFormat::Format(line.text, std::span<const Tools::FormatArgument>(values));
}

// To the member's log: the tagged logger under its tag, else the plain log.
void WriteLine(const FrontendMember& member, Platform::LogType level, const std::string& text)
{
    if (member.logTag == nullptr)
    {
        Debug::Write(level, text);
        return;
    }
    // Error and Exception both go out as tagged errors; a level not named here writes nothing.
    switch (level)
    {
    case Platform::LogType::Log:
        Core::DebugPrint::Log(member.logTag, text);
        break;
    case Platform::LogType::Warning:
        Core::DebugPrint::LogWarning(member.logTag, text);
        break;
    case Platform::LogType::Error:
    case Platform::LogType::Exception:
        Core::DebugPrint::LogError(member.logTag, text);
        break;
    }
}

// The answer's bytes read into `answer`; none for an OK status without a message. Bytes that do not read fail
// the call as the transport would.
std::unique_ptr<google::protobuf::Message> Parsed(const std::optional<std::string>& bytes,
                                                  std::unique_ptr<google::protobuf::Message> answer)
{
    if (!bytes)
    {
        // Null means that no message came at all. A message of zero bytes is different: it parses
        // and gives an answer with default fields.
        return nullptr;
    }
    if (!answer->ParseFromString(*bytes))
    {
        // Thrown as an RpcException so that Exchange handles unreadable bytes in the same branch
        // as a failed call, with the same logging.
        throw RpcException(grpc::StatusCode::INTERNAL,
                           "the answer does not read as " + answer->GetTypeName());
    }
    return answer;
}

} // namespace

FrontendServiceClient::FrontendServiceClient(AuthManager& auth, VTServiceEndpointFactory& endpoints,
                                             Platform::Services::IAnalytics& analytics)
    : _auth(auth), _endpoints(endpoints), _analytics(analytics)
{
    // Each newly stored token rebuilds the headers, so a refreshed token replaces the cached one
    // without the calls having to check. The callbacks hold this, which is why the destructor must
    // unsubscribe them.
    _tokenStoredSubscription = _auth.TokenStored().Subscribe([this] { MakeHeaders(); });
    // The headers go with the token: a signed-out player's calls carry none.
    _tokenClearedSubscription = _auth.TokenCleared().Subscribe([this] { _headers.reset(); });
    // Init runs before the client is registered as the instance, so whoever finds it there gets
    // one with its address and certificate set.
    Init();
    IFrontendServiceClient::SetInstance(this);
}

FrontendServiceClient::~FrontendServiceClient()
{
    // Cleared only while it still points here; if another client has registered since, that one
    // stays registered.
    if (IFrontendServiceClient::Instance() == this)
    {
        IFrontendServiceClient::SetInstance(nullptr);
    }
    _auth.TokenStored().Unsubscribe(_tokenStoredSubscription);
    _auth.TokenCleared().Unsubscribe(_tokenClearedSubscription);
}

void FrontendServiceClient::Init()
{
    // Back to the zero timestamp, which Sync copies into its request as the last update.
    _lastUpdated = google::protobuf::Timestamp();
    // Address and certificate are copied, not looked up for each call, so after a stage or region
    // change the calls keep using the old backend until Init runs again.
    _frontendServiceAddress = _endpoints.FrontendServiceEndpoint();
    _frontendServiceCert = _endpoints.FrontendServiceCert();
    Debug::LogWarning("using frontend service address: " + _frontendServiceAddress);
    Debug::LogWarning("using frontend service cert: " + _frontendServiceCert);
    ChannelSettings settings;
    // 24 * 30 hours is 720 hours, or 30 days of idling. The settings go to ChannelSettings through
    // a static call, so they are not held by this client.
    settings.ConnectionIdleTime = std::chrono::hours(24 * 30);
    settings.PingInterval = std::chrono::seconds(20);
    settings.PingTimeout = std::chrono::seconds(10);
    ChannelSettings::Init(settings);
}

const std::optional<FrontendServiceClient::Metadata>& FrontendServiceClient::Headers()
{
    // Built on demand as well as on the token event, which covers a token stored before this
    // client subscribed. Without a token the optional stays empty and the next call tries again.
    if (!_headers)
    {
        MakeHeaders();
    }
    return _headers;
}

void FrontendServiceClient::MakeHeaders()
{
    // With no token the cached headers are left untouched; removing them is the job of the
    // TokenCleared subscription.
    if (_auth.Token().empty())
    {
        return;
    }
    _headers = Metadata{{"token", _auth.Token()}};
}

CallOptions FrontendServiceClient::Options(Platform::CancellationToken token)
{
    CallOptions options;
    options.Cancellation = std::move(token);
    // A call without headers is still sent, just without the token metadata; refusing a player who
    // is not signed in is left to the member's user check.
    if (const auto& headers = Headers())
    {
        options.Metadata = *headers;
    }
    options.Deadline = _callDeadline;
    return options;
}

void FrontendServiceClient::LogLine(const FrontendMember& member, const FrontendMember::Line& line,
                                    const Values& values)
{
    if (line.text != nullptr)
    {
        WriteLine(member, line.level, Formatted(line, values));
    }
}

std::shared_ptr<Engine::UserData> FrontendServiceClient::PublishAccount(const commons::UserState* state,
                                                                        bool publish)
{
    // This covers an answer that arrived but lacks its account; Exchange throws the same error for
    // an account member whose answer did not arrive at all.
    if (state == nullptr)
    {
        throw UserStateConversionError("the answer carries no userState");
    }
    // Converted before anything is reported or shown, so a state that fails to convert changes
    // neither the analytics property nor the account held.
    std::shared_ptr<Engine::UserData> userData = UserStateExtensions::GetUserData(*state);
    _analytics.SetUserProperty("account_level", std::to_string(userData->AccountLevel()));
    // With publish false the caller still gets the converted account and the analytics property is
    // still set; the held account, the screens and the sync event are left alone.
    if (publish)
    {
        RefreshUIWithUserData(userData);
    }
    return userData;
}

// The request, answer, values and token are taken by value so that the coroutine owns them across
// its suspensions. The member is only referenced and must outlive the call, which the constants
// below do. The answer arrives as an empty message of the right type, to be parsed into and
// returned as its base class.
Platform::Task<std::unique_ptr<google::protobuf::Message>>
FrontendServiceClient::Exchange(const FrontendMember& member, std::string request,
                                std::unique_ptr<google::protobuf::Message> answer, Values values,
                                Platform::CancellationToken token)
{
    using Member = FrontendMember;
    if (member.userCheck != Member::UserCheck::None && !_auth.User())
    {
        WriteLine(member, Platform::LogType::Warning,
                  member.userWarning != nullptr ? member.userWarning : "");
        if (member.userCheck == Member::UserCheck::Fail)
        {
            throw AuthenticationException();
        }
        // This returns null whatever the member's nothing setting says, so a member with
        // UserCheck::Empty must be ready for a null response.
        co_return nullptr;
    }
    _auth.EnsureValidToken();
    LogLine(member, member.inProgress, values);
    Platform::Task<std::shared_ptr<grpc::Channel>> opening =
        GrpcUtils::GetChannel(_frontendServiceAddress, _frontendServiceCert);
    // The channel is awaited outside the try block, so a failure to open it reaches the caller
    // without the member's canceled or failed line.
    const auto channel = co_await opening;
    // Options is evaluated after the channel is open, so a token stored during that wait already
    // travels with this call. A member that does not take a token gets a default one in place of
    // the caller's.
    Platform::Task<std::optional<std::string>> call =
        UnaryCall::Send(channel, member.path, std::move(request),
                        Options(member.takesToken ? std::move(token) : Platform::CancellationToken()));
    const bool continuation = member.wait == Member::Wait::Continuation;
    std::unique_ptr<google::protobuf::Message> response;
    // A continuation's failure that it only logs (OnFailure::Nothing).
    bool failed = false;
    try
    {
        std::optional<std::string> bytes = co_await call;
        // Parsing stays inside the try so that unreadable bytes are logged and raised, or
        // swallowed, by the same rules as a failed call.
        response = Parsed(bytes, std::move(answer));
    }
    catch (const Platform::OperationCanceledException&)
    {
        // Cancellation has its own handler ahead of the general one, so that it is not reported as
        // an error; here nothing, not onFailure, decides whether it is raised.
        if (!continuation)
        {
            throw;
        }
        LogLine(member, member.canceled, values);
        if (member.nothing == Member::Nothing::Fails)
        {
            throw;
        }
        co_return nullptr;
    }
    catch (const RpcException& error)
    {
        // A guard only adds its log line and then falls into the rethrow below, which it shares
        // with Direct.
        if (member.wait == Member::Wait::Guard)
        {
            WriteLine(member, member.failed.level, Formatted(member.failed, values) + error.Detail());
        }
        if (!continuation)
        {
            throw;
        }
        // The failed texts end in a colon and a space, so the line reads "hero unlock encountered
        // an error: " followed by the failure's own text.
        WriteLine(member, member.failed.level, Formatted(member.failed, values) + error.what());
        if (member.onFailure == Member::OnFailure::Raise)
        {
            throw;
        }
        // Remembered because the response is null from here on, and the code below must not report
        // this failure a second time as an empty answer.
        failed = true;
    }
    catch (const std::exception& error)
    {
        if (!continuation)
        {
            throw;
        }
        WriteLine(member, member.failed.level, Formatted(member.failed, values) + error.what());
        if (member.onFailure == Member::OnFailure::Raise)
        {
            throw;
        }
        failed = true;
    }
    if (response)
    {
        co_return response;
    }
    // From here there is no response: either a failure was swallowed or the status was OK without
    // a message. For an empty answer, kUnlockHero logs its empty line and ends in
    // UserStateConversionError; kSelectHero, a direct member, ends in the same error without a
    // line; kLookupUser returns null.
    if (!failed && continuation)
    {
        LogLine(member, member.empty, values);
    }
    if (member.nothing == Member::Nothing::Empty)
    {
        co_return nullptr;
    }
    // Tested before publishesAccount, so a member with both settings fails with its own empty text
    // and not with the conversion error.
    if (!failed && member.emptyRaises)
    {
        throw FrontendCallException(Formatted(member.empty, values));
    }
    if (!failed && member.publishesAccount)
    {
        throw UserStateConversionError("the answer carries no userState");
    }
    // What is left is a swallowed failure of a member that may not return nothing, or an empty
    // answer of one that publishes no account.
    throw FrontendCallException(std::string(member.name) + " has no answer to hand on");
}

void FrontendServiceClient::RefreshUIWithUserData(const std::shared_ptr<Engine::UserData>& userData)
{
    if (!userData)
    {
        return;
    }
    // Before the replacement: the popup compares with the account still held.
    if (UI::IMmrTierIncreasePopup* popup = UI::IMmrTierIncreasePopup::Instance())
    {
        popup->CheckMmrDiff(*userData);
    }
    if (IUserDataManager* manager = IUserDataManager::Instance())
    {
        // The manager gets the account before the screens refresh and the event fires, so whatever
        // they read from it is already the new one.
        manager->SetUserData(userData);
    }
    // The screens are registered with the screen manager under their own classes.
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        if (UI::ITopFrameUI* topFrame = UI::ITopFrameUI::Instance())
        {
            // typeid on the dereferenced pointer gives the class of the actual object when the
            // interface is polymorphic; naming the interface itself would give a different key.
            screens->RefreshUI(std::type_index(typeid(*topFrame)));
        }
        if (UI::ILobbyUI* lobby = UI::ILobbyUI::Instance())
        {
            screens->RefreshUI(std::type_index(typeid(*lobby)));
        }
    }
    UserDataSyncEvent::Trigger(userData);
}

// Fetches the account and publishes it without going through Exchange, because it has to wait for
// sign-in to settle first. Apart from the missing user, its failures reach the caller without a
// log line of their own.
Platform::Task<std::shared_ptr<Engine::UserData>> FrontendServiceClient::Sync()
{
    _auth.EnsureValidToken();
    Debug::Log("Sync: Waiting for user to be initialized...");
    if (!_auth.UserInitialized())
    {
        Platform::Task<void> initialized = Platform::WaitUntil([this] { return _auth.UserInitialized(); });
        co_await initialized;
    }
    // Being initialised only means that the sign-in state is known; the user can still be null, so
    // this check must follow the wait and not replace it.
    if (!_auth.User())
    {
        Core::DebugPrint::LogError(kLogTag, "Sync --- user is null; failed to sync user data");
        throw AuthenticationException();
    }
    Core::DebugPrint::Log(kLogTag,
                          "Sync in progress: last updated " + Commons::MessageText::ToJson(_lastUpdated));
    frontend::SyncRequest request;
    *request.mutable_lastupdated() = _lastUpdated;
    Platform::Task<std::shared_ptr<grpc::Channel>> opening =
        GrpcUtils::GetChannel(_frontendServiceAddress, _frontendServiceCert);
    const auto channel = co_await opening;
    Platform::Task<std::unique_ptr<frontend::SyncResponse>> call =
        UnaryCall::Call<frontend::SyncResponse>(channel, "/frontend.Sync/Sync", request, Options());
    const std::unique_ptr<frontend::SyncResponse> response = co_await call;
    // The answer's text (a whole account) is made only for a logger that records it.
    if (TaggedLogRecords())
    {
        Core::DebugPrint::Log(kLogTag,
                              "Sync succeeded: " +
                                  (response ? Commons::MessageText::ToJson(*response) : std::string("null")));
    }
    // An answer without an account throws here, so the two lines below can use userData without a
    // test.
    std::shared_ptr<Engine::UserData> userData = PublishAccount(StateOf(response));
    Core::DebugPrint::Log(kLogTag, "Sync --- My RunnerTag: " + userData->RunnerTag());
    Core::DebugPrint::Log(kLogTag, "Sync --- Friends: " + FrontendText::Joined(userData->FriendRunnerTags));
    co_return userData;
}

namespace
{

using Member = FrontendMember;
// A line's level defaults to Log, so the failed and empty lines name this one explicitly.
constexpr Platform::LogType kError = Platform::LogType::Error;

// No user, a cancellation and an empty answer all give the caller null. A failed call does not:
// onFailure keeps its default, Raise, so the error is logged and raised again.
constexpr Member kUpdateNickname{
    .name = "UpdateNickname",
    .path = "/frontend.UserData/UpdateNickname",
    .userCheck = Member::UserCheck::Empty,
    .userWarning = "user is null; cannot update nickname",
    .wait = Member::Wait::Continuation,
    .inProgress = {"UpdateNickname in progress: {0} | {1}"},
    .success = {"UpdateNickname succeeded: {0} | {1}"},
    .canceled = {"update nickname was canceled."},
    .failed = {"update nickname encountered an error: ", kError},
    .empty = {"update nickname task returned with null result", kError},
    .nothing = Member::Nothing::Empty,
};
// A direct wait without a user check: a failure reaches the caller unlogged, and an OK status
// without a message gives null.
constexpr Member kLookupUser{
    .name = "LookupUser",
    .path = "/frontend.UserData/LookupUser",
    .inProgress = {"LookupUser in progress: {0}"},
    .success = {"LookupUser succeeded: {0}"},
    .nothing = Member::Nothing::Empty,
};
// Behaves as kLookupUser does; its in-progress text has no placeholder, so the member passes no
// values for it.
constexpr Member kDeleteUser{
    .name = "DeleteUser",
    .path = "/frontend.UserData/DeleteUser",
    .inProgress = {"DeleteUser in progress"},
    .success = {"DeleteUser succeeded: {0}"},
    .nothing = Member::Nothing::Empty,
};
// With a direct wait the canceled, failed and empty lines would not be written, so they are left
// out. An empty answer still fails, because nothing keeps its default, Fails.
constexpr Member kSelectHero{
    .name = "SelectHero",
    .path = "/frontend.Hero/SelectHero",
    .userCheck = Member::UserCheck::Fail,
    .userWarning = "user is null; cannot select hero",
    .publishesAccount = true,
    .inProgress = {"SelectHero in progress: {0}|{1}"},
    .success = {"SelectHero succeeded: {0}|{1}"},
};
// onFailure and nothing keep their defaults, so a cancelled, failed or empty call is logged and
// then raised; when Exchange returns to the member, the response is not null.
constexpr Member kUnlockHero{
    .name = "UnlockHero",
    .path = "/frontend.Hero/UnlockHero",
    .userCheck = Member::UserCheck::Fail,
    .userWarning = "user is null; cannot unlock hero",
    .wait = Member::Wait::Continuation,
    .publishesAccount = true,
    .inProgress = {"UnlockHero in progress: {0}"},
    .success = {"UnlockHero succeeded: {0}"},
    .canceled = {"hero unlock was canceled."},
    .failed = {"hero unlock encountered an error: ", kError},
    .empty = {"hero unlock task returned with null result", kError},
};
// Converts always; the caller decides whether the account is published.
constexpr Member kUpgradeHero{
    .name = "UpgradeHero",
    .path = "/frontend.Hero/UpgradeHero",
    .userCheck = Member::UserCheck::Fail,
    .userWarning = "user is null; cannot update hero",
    .wait = Member::Wait::Continuation,
    .publishesAccount = true,
    .inProgress = {"UpgradeHero in progress: {0}"},
    .success = {"UpgradeHero succeeded: {0}"},
    .canceled = {"hero upgrade was canceled."},
    .failed = {"hero upgrade encountered an error: ", kError},
    .empty = {"hero upgrade task returned with null result", kError},
};
// The two placeholders stand for different lists: the member passes the requested ids for the
// in-progress line and the resulting account's ids for the success line.
constexpr Member kUpdateEquippedDeckItems{
    .name = "UpdateEquippedDeckItems",
    .path = "/frontend.Deck/UpdateEquippedDeckItems",
    .userCheck = Member::UserCheck::Fail,
    .userWarning = "user is null; cannot update equipped items",
    .wait = Member::Wait::Continuation,
    .publishesAccount = true,
    .inProgress = {"UpdateEquippedDeckItems in progress: {0}"},
    .success = {"UpdateEquippedDeckItems succeeded: {0}"},
    .canceled = {"update equipped deck items was canceled."},
    .failed = {"update equipped deck items encountered an error: ", kError},
    .empty = {"update equipped deck items task returned with null result", kError},
};
constexpr Member kUpgradeDeckItem{
    .name = "UpgradeDeckItem",
    .path = "/frontend.Deck/UpgradeDeckItem",
    .userCheck = Member::UserCheck::Fail,
    .userWarning = "user is null; cannot upgrade deck item",
    .wait = Member::Wait::Continuation,
    .publishesAccount = true,
    .inProgress = {"UpgradeDeckItem in progress: {0}"},
    .success = {"UpgradeDeckItem succeeded {0}"},
    .canceled = {"upgrade deck item was canceled."},
    .failed = {"upgrade deck item encountered an error: ", kError},
    .empty = {"upgrade deck item task returned with null result", kError},
};

} // namespace

Platform::Task<std::unique_ptr<frontend::UpdateNicknameResponse>>
FrontendServiceClient::UpdateNickname(std::string nickname)
{
    // Read before the user check inside the call has run, so a missing user must be handled here;
    // its id is then an empty text.
    const Values values{_auth.User() ? _auth.User()->UserId : std::string(), nickname};
    frontend::UpdateNicknameRequest request;
    request.set_nickname(nickname);
    Platform::Task<std::unique_ptr<frontend::UpdateNicknameResponse>> call =
        Call<frontend::UpdateNicknameResponse>(kUpdateNickname, request, values);
    std::unique_ptr<frontend::UpdateNicknameResponse> response = co_await call;
    // Null here means no user, a cancelled call or an empty answer; none of these may be logged as
    // a success.
    if (response)
    {
        LogLine(kUpdateNickname, kUpdateNickname.success, values);
    }
    co_return response;
}

Platform::Task<std::unique_ptr<frontend::LookupUserResponse>>
FrontendServiceClient::LookupUser(std::string userId)
{
    frontend::LookupUserRequest request;
    request.set_userid(userId);
    Platform::Task<std::unique_ptr<frontend::LookupUserResponse>> call =
        Call<frontend::LookupUserResponse>(kLookupUser, request, {userId});
    std::unique_ptr<frontend::LookupUserResponse> response = co_await call;
    LogLine(kLookupUser, kLookupUser.success, {FrontendText::Of(response)});
    co_return response;
}

Platform::Task<std::unique_ptr<frontend::DeleteUserResponse>> FrontendServiceClient::DeleteUser()
{
    Platform::Task<std::unique_ptr<frontend::DeleteUserResponse>> call =
        Call<frontend::DeleteUserResponse>(kDeleteUser, frontend::DeleteUserRequest(), {});
    std::unique_ptr<frontend::DeleteUserResponse> response = co_await call;
    // The answer is only logged and returned; this member neither publishes an account nor removes
    // the held one.
    LogLine(kDeleteUser, kDeleteUser.success, {FrontendText::Of(response)});
    co_return response;
}

Platform::Task<std::unique_ptr<frontend::SelectHeroResponse>>
FrontendServiceClient::SelectHero(std::int32_t heroId, std::int32_t skinId, bool skinOnly)
{
    // Hero 7 with skin 2 is logged as "SelectHero in progress: 7|2". The same values serve the
    // success line, so they are kept across the call.
    const Values values{std::to_string(heroId), std::to_string(skinId)};
    frontend::SelectHeroRequest request;
    // The hero and skin ids travel as decimal texts, unlike the deck item ids below, which are
    // sent as numbers.
    request.set_heroid(std::to_string(heroId));
    request.set_skinid(std::to_string(skinId));
    request.set_skinonly(skinOnly);
    Platform::Task<std::unique_ptr<frontend::SelectHeroResponse>> call =
        Call<frontend::SelectHeroResponse>(kSelectHero, request, values);
    std::unique_ptr<frontend::SelectHeroResponse> response = co_await call;
    // Published before the success line, so an answer whose state is missing or does not convert
    // is not logged as a success.
    PublishAccount(StateOf(response));
    LogLine(kSelectHero, kSelectHero.success, values);
    co_return response;
}

Platform::Task<std::unique_ptr<frontend::UnlockHeroResponse>>
FrontendServiceClient::UnlockHero(std::int32_t heroId)
{
    const Values values{std::to_string(heroId)};
    frontend::UnlockHeroRequest request;
    request.set_heroid(std::to_string(heroId));
    Platform::Task<std::unique_ptr<frontend::UnlockHeroResponse>> call =
        Call<frontend::UnlockHeroResponse>(kUnlockHero, request, values);
    std::unique_ptr<frontend::UnlockHeroResponse> response = co_await call;
    // Safe order for the caller too: once the response is handed back, the new account is already
    // installed and the screens have been asked to refresh.
    PublishAccount(StateOf(response));
    LogLine(kUnlockHero, kUnlockHero.success, values);
    co_return response;
}

Platform::Task<std::unique_ptr<frontend::UpgradeHeroResponse>>
FrontendServiceClient::UpgradeHero(std::int32_t heroId, bool refreshUI)
{
    const Values values{std::to_string(heroId)};
    frontend::UpgradeHeroRequest request;
    request.set_heroid(std::to_string(heroId));
    Platform::Task<std::unique_ptr<frontend::UpgradeHeroResponse>> call =
        Call<frontend::UpgradeHeroResponse>(kUpgradeHero, request, values);
    std::unique_ptr<frontend::UpgradeHeroResponse> response = co_await call;
    // Converted either way (a state that does not convert fails the member); the upgrade screen, which
    // passes false, installs the state itself.
    PublishAccount(StateOf(response), refreshUI);
    LogLine(kUpgradeHero, kUpgradeHero.success, values);
    co_return response;
}

Platform::Task<std::unique_ptr<frontend::UpdateEquippedDeckItemsResponse>>
FrontendServiceClient::UpdateEquippedDeckItems(std::vector<std::int32_t> deckItemIds)
{
    frontend::UpdateEquippedDeckItemsRequest request;
    // The ids are sent in the caller's order, with duplicates kept; an empty list sends an empty
    // field.
    request.mutable_deckitemids()->Add(deckItemIds.begin(), deckItemIds.end());
    Platform::Task<std::unique_ptr<frontend::UpdateEquippedDeckItemsResponse>> call =
        Call<frontend::UpdateEquippedDeckItemsResponse>(kUpdateEquippedDeckItems, request,
                                                        {JoinedNumbers(deckItemIds)});
    std::unique_ptr<frontend::UpdateEquippedDeckItemsResponse> response = co_await call;
    const std::shared_ptr<Engine::UserData> userData = PublishAccount(StateOf(response));
    // Logs what the returned account now has equipped, not what was asked for, so a difference
    // between the two shows in the log.
    LogLine(kUpdateEquippedDeckItems, kUpdateEquippedDeckItems.success,
            {JoinedNumbers(userData->EquippedDeckItemIds)});
    co_return response;
}

Platform::Task<std::unique_ptr<frontend::UpgradeDeckItemResponse>>
FrontendServiceClient::UpgradeDeckItem(std::int32_t deckItemId)
{
    const Values values{std::to_string(deckItemId)};
    frontend::UpgradeDeckItemRequest request;
    request.set_deckitemid(deckItemId);
    Platform::Task<std::unique_ptr<frontend::UpgradeDeckItemResponse>> call =
        Call<frontend::UpgradeDeckItemResponse>(kUpgradeDeckItem, request, values);
    std::unique_ptr<frontend::UpgradeDeckItemResponse> response = co_await call;
    // The new account comes whole from the answer; the item's level is not worked out locally from
    // deckItemId.
    PublishAccount(StateOf(response));
    LogLine(kUpgradeDeckItem, kUpgradeDeckItem.success, values);
    co_return response;
}

} // namespace Vantrel::Engine
