#include "backend/frontend/FrontendServiceClient.h"

#include "backend/auth/AuthManager.h"
#include "backend/endpoints/VTServiceEndpointFactory.h"
#include "backend/grpc/ChannelSettings.h"
#include "backend/grpc/GrpcUtils.h"
#include "backend/grpc/RpcException.h"
#include "backend/grpc/UnaryCall.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/engine/Debug.h"
#include "protocol/MessageText.h"

#include <grpcpp/channel.h>

namespace Vantrel::Engine
{

using Platform::Debug;

FrontendServiceClient::FrontendServiceClient(AuthManager& auth, VTServiceEndpointFactory& endpoints)
    : _auth(auth), _endpoints(endpoints)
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

} // namespace Vantrel::Engine
