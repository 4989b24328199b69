#pragma once

#include "backend/grpc/CallOptions.h"
#include "definition/user_data.pb.h"
#include "platform/async/Task.h"

#include <google/protobuf/timestamp.pb.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Engine
{

class AuthManager;
class VTServiceEndpointFactory;

// The game's gateway to the frontend service. Every unary member follows one frame: a user check where the
// member has one, a token check that may start a refresh (without waiting for it), a new channel, the
// request, the call with the cached "token" metadata and a deadline (CallDeadline, 30 s unless set), the
// answer. The cached metadata is made again whenever the sign-in manager stores a token, and dropped when it
// signs out. Main thread.
class FrontendServiceClient
{
public:
    using Metadata = std::vector<std::pair<std::string, std::string>>;

    // Until Init runs: the local services' frontend and the development certificate.
    static constexpr const char* FrontendServiceAddressDefault = "http://127.0.0.1:8100";
    static constexpr const char* FrontendServiceCertDefault = "Assets/Cert/kalyx-prod/kalyx-frontend.txt";

    // Runs Init. The manager and the factory outlive the client.
    FrontendServiceClient(AuthManager& auth, VTServiceEndpointFactory& endpoints);
    ~FrontendServiceClient();
    FrontendServiceClient(const FrontendServiceClient&) = delete;
    FrontendServiceClient& operator=(const FrontendServiceClient&) = delete;

    // Takes the address and certificate of the current stage, sets the Sync time back to the epoch and
    // writes the connection settings (idle 30 days, pings every 20 s, 10 s for their answer).
    void Init();

    // The cached metadata, made first when none is cached; none while there is no token.
    const std::optional<Metadata>& Headers();
    // Rebuilds the cached metadata from the manager's token; an empty token keeps what is cached.
    void MakeHeaders();

    std::chrono::milliseconds CallDeadline() const { return _callDeadline; }
    void SetCallDeadline(std::chrono::milliseconds deadline) { _callDeadline = deadline; }
    const std::string& Address() const { return _frontendServiceAddress; }
    const std::string& Cert() const { return _frontendServiceCert; }
    const google::protobuf::Timestamp& LastUpdated() const { return _lastUpdated; }

    // With no signed-in user: completes at once with none, sending nothing. A cancelled or empty answer is
    // none too; a failure is raised.
    Platform::Task<std::unique_ptr<frontend::UpdateNicknameResponse>> UpdateNickname(std::string nickname);
    Platform::Task<std::unique_ptr<frontend::LookupUserResponse>> LookupUser(std::string userId);
    Platform::Task<std::unique_ptr<frontend::DeleteUserResponse>> DeleteUser();

private:
    CallOptions Options();

    AuthManager& _auth;
    VTServiceEndpointFactory& _endpoints;
    std::optional<Metadata> _headers;
    std::string _frontendServiceAddress = FrontendServiceAddressDefault;
    std::string _frontendServiceCert = FrontendServiceCertDefault;
    google::protobuf::Timestamp _lastUpdated;
    std::chrono::milliseconds _callDeadline = std::chrono::seconds(30);
    std::uint64_t _tokenStoredSubscription = 0;
    std::uint64_t _tokenClearedSubscription = 0;
};

} // namespace Vantrel::Engine
