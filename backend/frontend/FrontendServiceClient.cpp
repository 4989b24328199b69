#include "backend/frontend/FrontendServiceClient.h"

#include "backend/account/UserStateConversionError.h"
#include "backend/account/UserStateExtensions.h"
#include "backend/auth/AuthManager.h"
#include "backend/endpoints/VTServiceEndpointFactory.h"
#include "backend/grpc/AuthenticationException.h"
#include "backend/grpc/ChannelSettings.h"
#include "backend/grpc/GrpcUtils.h"
#include "backend/grpc/RpcException.h"
#include "backend/grpc/UnaryCall.h"
#include "framework/debug/DebugPrint.h"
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

#include <typeindex>

namespace Vantrel::Engine
{

using Platform::Debug;

namespace
{

std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const auto& part : parts)
    {
        if (!text.empty())
        {
            text += ",";
        }
        text += part;
    }
    return text;
}

template <class Numbers> std::string JoinedNumbers(const Numbers& numbers)
{
    std::vector<std::string> parts;
    for (const auto number : numbers)
    {
        parts.push_back(std::to_string(number));
    }
    return Joined(parts);
}

// Whether the tagged logger keeps what it is given (a development build's, once set up).
bool TaggedLogRecords()
{
    return Core::DebugPrint::HasInstance() && Core::DebugPrint::Instance().IsDebug;
}

// A member whose answer is none (a cancelled call, or an OK status without a message) has no state.
template <class Response> const commons::UserState* StateOf(const std::unique_ptr<Response>& response)
{
    return response && response->has_userstate() ? &response->userstate() : nullptr;
}

} // namespace

FrontendServiceClient::FrontendServiceClient(AuthManager& auth, VTServiceEndpointFactory& endpoints,
                                             Platform::Services::IAnalytics& analytics)
    : _auth(auth), _endpoints(endpoints), _analytics(analytics)
{
    _tokenStoredSubscription = _auth.TokenStored().Subscribe([this] { MakeHeaders(); });
    // The headers go with the token: a signed-out player's calls carry none.
    _tokenClearedSubscription = _auth.TokenCleared().Subscribe([this] { _headers.reset(); });
    Init();
}

FrontendServiceClient::~FrontendServiceClient()
{
    _auth.TokenStored().Unsubscribe(_tokenStoredSubscription);
    _auth.TokenCleared().Unsubscribe(_tokenClearedSubscription);
}

void FrontendServiceClient::Init()
{
    _lastUpdated = google::protobuf::Timestamp();
    _frontendServiceAddress = _endpoints.FrontendServiceEndpoint();
    _frontendServiceCert = _endpoints.FrontendServiceCert();
    Debug::LogWarning("using frontend service address: " + _frontendServiceAddress);
    Debug::LogWarning("using frontend service cert: " + _frontendServiceCert);
    ChannelSettings settings;
    settings.ConnectionIdleTime = std::chrono::hours(24 * 30);
    settings.PingInterval = std::chrono::seconds(20);
    settings.PingTimeout = std::chrono::seconds(10);
    ChannelSettings::Init(settings);
}

const std::optional<FrontendServiceClient::Metadata>& FrontendServiceClient::Headers()
{
    if (!_headers)
    {
        MakeHeaders();
    }
    return _headers;
}

void FrontendServiceClient::MakeHeaders()
{
    if (_auth.Token().empty())
    {
        return;
    }
    _headers = Metadata{{"token", _auth.Token()}};
}

CallOptions FrontendServiceClient::Options()
{
    CallOptions options;
    if (const auto& headers = Headers())
    {
        options.Metadata = *headers;
    }
    options.Deadline = _callDeadline;
    return options;
}

Platform::Task<std::unique_ptr<frontend::UpdateNicknameResponse>>
FrontendServiceClient::UpdateNickname(std::string nickname)
{
    if (!_auth.User())
    {
        Debug::LogWarning("user is null; cannot update nickname");
        co_return nullptr;
    }
    const std::string userId = _auth.User()->UserId;
    _auth.EnsureValidToken();
    Debug::Log("UpdateNickname in progress: " + userId + " | " + nickname);
    Platform::Task<std::shared_ptr<grpc::Channel>> opening =
        GrpcUtils::GetChannel(_frontendServiceAddress, _frontendServiceCert);
    const auto channel = co_await opening;
    frontend::UpdateNicknameRequest request;
    request.set_nickname(nickname);
    Platform::Task<std::unique_ptr<frontend::UpdateNicknameResponse>> call =
        UnaryCall::Call<frontend::UpdateNicknameResponse>(channel, "/frontend.UserData/UpdateNickname",
                                                          request, Options());
    std::unique_ptr<frontend::UpdateNicknameResponse> response;
    try
    {
        response = co_await call;
    }
    catch (const Platform::OperationCanceledException&)
    {
        Debug::Log("update nickname was canceled.");
        co_return nullptr;
    }
    catch (const std::exception& error)
    {
        Debug::LogError(std::string("update nickname encountered an error: ") + error.what());
        throw;
    }
    if (!response)
    {
        Debug::LogError("update nickname task returned with null result");
        co_return nullptr;
    }
    Debug::Log("UpdateNickname succeeded: " + userId + " | " + nickname);
    co_return response;
}

Platform::Task<std::unique_ptr<frontend::LookupUserResponse>>
FrontendServiceClient::LookupUser(std::string userId)
{
    _auth.EnsureValidToken();
    Debug::Log("LookupUser in progress: " + userId);
    Platform::Task<std::shared_ptr<grpc::Channel>> opening =
        GrpcUtils::GetChannel(_frontendServiceAddress, _frontendServiceCert);
    const auto channel = co_await opening;
    frontend::LookupUserRequest request;
    request.set_userid(userId);
    Platform::Task<std::unique_ptr<frontend::LookupUserResponse>> call =
        UnaryCall::Call<frontend::LookupUserResponse>(channel, "/frontend.UserData/LookupUser", request,
                                                      Options());
    auto response = co_await call;
    Debug::Log("LookupUser succeeded: " +
               (response ? Commons::MessageText::ToJson(*response) : std::string("null")));
    co_return response;
}

Platform::Task<std::unique_ptr<frontend::DeleteUserResponse>> FrontendServiceClient::DeleteUser()
{
    _auth.EnsureValidToken();
    Debug::Log("DeleteUser in progress");
    Platform::Task<std::shared_ptr<grpc::Channel>> opening =
        GrpcUtils::GetChannel(_frontendServiceAddress, _frontendServiceCert);
    const auto channel = co_await opening;
    frontend::DeleteUserRequest request;
    Platform::Task<std::unique_ptr<frontend::DeleteUserResponse>> call =
        UnaryCall::Call<frontend::DeleteUserResponse>(channel, "/frontend.UserData/DeleteUser", request,
                                                      Options());
    auto response = co_await call;
    Debug::Log("DeleteUser succeeded: " +
               (response ? Commons::MessageText::ToJson(*response) : std::string("null")));
    co_return response;
}

void FrontendServiceClient::RequireUser(const char* warning) const
{
    if (!_auth.User())
    {
        Debug::LogWarning(warning);
        throw AuthenticationException();
    }
}

template <class Response, class Request>
Platform::Task<std::unique_ptr<Response>> FrontendServiceClient::Call(std::string path, Request request,
                                                                      const ContinuationTexts* texts)
{
    Platform::Task<std::shared_ptr<grpc::Channel>> opening =
        GrpcUtils::GetChannel(_frontendServiceAddress, _frontendServiceCert);
    const auto channel = co_await opening;
    Platform::Task<std::unique_ptr<Response>> call =
        UnaryCall::Call<Response>(channel, std::move(path), request, Options());
    if (texts == nullptr)
    {
        co_return co_await call;
    }
    std::unique_ptr<Response> response;
    try
    {
        response = co_await call;
    }
    catch (const Platform::OperationCanceledException&)
    {
        Debug::Log(texts->canceled);
        co_return nullptr;
    }
    catch (const std::exception& error)
    {
        Debug::LogError(std::string(texts->failed) + error.what());
        throw;
    }
    if (!response)
    {
        Debug::LogError(texts->empty);
    }
    co_return response;
}

std::shared_ptr<Engine::UserData> FrontendServiceClient::Convert(const commons::UserState* state)
{
    if (state == nullptr)
    {
        throw UserStateConversionError("the answer carries no userState");
    }
    std::shared_ptr<Engine::UserData> userData = UserStateExtensions::GetUserData(*state);
    _analytics.SetUserProperty("account_level", std::to_string(userData->AccountLevel()));
    return userData;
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
        manager->SetUserData(userData);
    }
    // The screens are registered with the screen manager under their own classes.
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        if (UI::ITopFrameUI* topFrame = UI::ITopFrameUI::Instance())
        {
            screens->RefreshUI(std::type_index(typeid(*topFrame)));
        }
        if (UI::ILobbyUI* lobby = UI::ILobbyUI::Instance())
        {
            screens->RefreshUI(std::type_index(typeid(*lobby)));
        }
    }
    UserDataSyncEvent::Trigger(userData);
}

Platform::Task<std::shared_ptr<Engine::UserData>> FrontendServiceClient::Sync()
{
    _auth.EnsureValidToken();
    Debug::Log("Sync: Waiting for user to be initialized...");
    if (!_auth.UserInitialized())
    {
        Platform::Task<void> initialized = Platform::WaitUntil([this] { return _auth.UserInitialized(); });
        co_await initialized;
    }
    if (!_auth.User())
    {
        Core::DebugPrint::LogError(kLogTag, "Sync --- user is null; failed to sync user data");
        throw AuthenticationException();
    }
    Core::DebugPrint::Log(kLogTag,
                          "Sync in progress: last updated " + Commons::MessageText::ToJson(_lastUpdated));
    frontend::SyncRequest request;
    *request.mutable_lastupdated() = _lastUpdated;
    Platform::Task<std::unique_ptr<frontend::SyncResponse>> call =
        Call<frontend::SyncResponse>("/frontend.Sync/Sync", std::move(request), nullptr);
    const std::unique_ptr<frontend::SyncResponse> response = co_await call;
    // The answer's text (a whole account) is made only for a logger that records it.
    if (TaggedLogRecords())
    {
        Core::DebugPrint::Log(kLogTag,
                              "Sync succeeded: " +
                                  (response ? Commons::MessageText::ToJson(*response) : std::string("null")));
    }
    std::shared_ptr<Engine::UserData> userData = Convert(StateOf(response));
    RefreshUIWithUserData(userData);
    Core::DebugPrint::Log(kLogTag, "Sync --- My RunnerTag: " + userData->RunnerTag());
    Core::DebugPrint::Log(kLogTag, "Sync --- Friends: " + Joined(userData->FriendRunnerTags));
    co_return userData;
}

Platform::Task<std::unique_ptr<frontend::SelectHeroResponse>>
FrontendServiceClient::SelectHero(std::int32_t heroId, std::int32_t skinId, bool skinOnly)
{
    RequireUser("user is null; cannot select hero");
    _auth.EnsureValidToken();
    const std::string hero = std::to_string(heroId);
    const std::string skin = std::to_string(skinId);
    Debug::Log("SelectHero in progress: " + hero + "|" + skin);
    frontend::SelectHeroRequest request;
    request.set_heroid(hero);
    request.set_skinid(skin);
    request.set_skinonly(skinOnly);
    Platform::Task<std::unique_ptr<frontend::SelectHeroResponse>> call =
        Call<frontend::SelectHeroResponse>("/frontend.Hero/SelectHero", std::move(request), nullptr);
    std::unique_ptr<frontend::SelectHeroResponse> response = co_await call;
    RefreshUIWithUserData(Convert(StateOf(response)));
    Debug::Log("SelectHero succeeded: " + hero + "|" + skin);
    co_return response;
}

Platform::Task<std::unique_ptr<frontend::UnlockHeroResponse>>
FrontendServiceClient::UnlockHero(std::int32_t heroId)
{
    static constexpr ContinuationTexts kTexts{
        "hero unlock was canceled.",
        "hero unlock encountered an error: ", "hero unlock task returned with null result"};
    RequireUser("user is null; cannot unlock hero");
    _auth.EnsureValidToken();
    const std::string hero = std::to_string(heroId);
    Debug::Log("UnlockHero in progress: " + hero);
    frontend::UnlockHeroRequest request;
    request.set_heroid(hero);
    Platform::Task<std::unique_ptr<frontend::UnlockHeroResponse>> call =
        Call<frontend::UnlockHeroResponse>("/frontend.Hero/UnlockHero", std::move(request), &kTexts);
    std::unique_ptr<frontend::UnlockHeroResponse> response = co_await call;
    RefreshUIWithUserData(Convert(StateOf(response)));
    Debug::Log("UnlockHero succeeded: " + hero);
    co_return response;
}

Platform::Task<std::unique_ptr<frontend::UpgradeHeroResponse>>
FrontendServiceClient::UpgradeHero(std::int32_t heroId, bool refreshUI)
{
    static constexpr ContinuationTexts kTexts{
        "hero upgrade was canceled.",
        "hero upgrade encountered an error: ", "hero upgrade task returned with null result"};
    RequireUser("user is null; cannot update hero");
    _auth.EnsureValidToken();
    const std::string hero = std::to_string(heroId);
    Debug::Log("UpgradeHero in progress: " + hero);
    frontend::UpgradeHeroRequest request;
    request.set_heroid(hero);
    Platform::Task<std::unique_ptr<frontend::UpgradeHeroResponse>> call =
        Call<frontend::UpgradeHeroResponse>("/frontend.Hero/UpgradeHero", std::move(request), &kTexts);
    std::unique_ptr<frontend::UpgradeHeroResponse> response = co_await call;
    // Converted either way (a state that does not convert fails the member); the upgrade screen, which
    // passes false, installs the state itself.
    std::shared_ptr<Engine::UserData> userData = Convert(StateOf(response));
    if (refreshUI)
    {
        RefreshUIWithUserData(userData);
    }
    Debug::Log("UpgradeHero succeeded: " + hero);
    co_return response;
}

Platform::Task<std::unique_ptr<frontend::UpdateEquippedDeckItemsResponse>>
FrontendServiceClient::UpdateEquippedDeckItems(std::vector<std::int32_t> deckItemIds)
{
    static constexpr ContinuationTexts kTexts{"update equipped deck items was canceled.",
                                              "update equipped deck items encountered an error: ",
                                              "update equipped deck items task returned with null result"};
    RequireUser("user is null; cannot update equipped items");
    _auth.EnsureValidToken();
    Debug::Log("UpdateEquippedDeckItems in progress: " + JoinedNumbers(deckItemIds));
    frontend::UpdateEquippedDeckItemsRequest request;
    request.mutable_deckitemids()->Add(deckItemIds.begin(), deckItemIds.end());
    Platform::Task<std::unique_ptr<frontend::UpdateEquippedDeckItemsResponse>> call =
        Call<frontend::UpdateEquippedDeckItemsResponse>("/frontend.Deck/UpdateEquippedDeckItems",
                                                        std::move(request), &kTexts);
    std::unique_ptr<frontend::UpdateEquippedDeckItemsResponse> response = co_await call;
    std::shared_ptr<Engine::UserData> userData = Convert(StateOf(response));
    RefreshUIWithUserData(userData);
    Debug::Log("UpdateEquippedDeckItems succeeded: " + JoinedNumbers(userData->EquippedDeckItemIds));
    co_return response;
}

Platform::Task<std::unique_ptr<frontend::UpgradeDeckItemResponse>>
FrontendServiceClient::UpgradeDeckItem(std::int32_t deckItemId)
{
    static constexpr ContinuationTexts kTexts{
        "upgrade deck item was canceled.",
        "upgrade deck item encountered an error: ", "upgrade deck item task returned with null result"};
    RequireUser("user is null; cannot upgrade deck item");
    _auth.EnsureValidToken();
    const std::string item = std::to_string(deckItemId);
    Debug::Log("UpgradeDeckItem in progress: " + item);
    frontend::UpgradeDeckItemRequest request;
    request.set_deckitemid(deckItemId);
    Platform::Task<std::unique_ptr<frontend::UpgradeDeckItemResponse>> call =
        Call<frontend::UpgradeDeckItemResponse>("/frontend.Deck/UpgradeDeckItem", std::move(request),
                                                &kTexts);
    std::unique_ptr<frontend::UpgradeDeckItemResponse> response = co_await call;
    RefreshUIWithUserData(Convert(StateOf(response)));
    Debug::Log("UpgradeDeckItem succeeded " + item);
    co_return response;
}

} // namespace Vantrel::Engine
