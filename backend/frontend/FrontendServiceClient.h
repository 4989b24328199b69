#pragma once

#include "backend/frontend/FrontendMember.h"
#include "backend/grpc/CallOptions.h"
#include "backend/shop/IShopService.h"
#include "definition/deck.pb.h"
#include "definition/hero.pb.h"
#include "definition/shop.pb.h"
#include "definition/sync.pb.h"
#include "definition/user_data.pb.h"
#include "framework/tools/FormatArgument.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

#include <google/protobuf/message.h>
#include <google/protobuf/timestamp.pb.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Platform::Services
{
class IAnalytics;
} // namespace Vantrel::Platform::Services

namespace Vantrel::Engine
{

class AuthManager;
class VTServiceEndpointFactory;
struct UserData;

// The game's gateway to the frontend service. Every unary member follows one frame: a user check where the
// member has one, a token check that may start a refresh (without waiting for it), a new channel, the
// request, the call with the cached "token" metadata and a deadline (CallDeadline, 30 s unless set), the
// answer. A member whose answer carries the account state converts it, sets the analytics user property
// "account_level" and publishes the account (RefreshUIWithUserData). The cached metadata is made again
// whenever the sign-in manager stores a token, and dropped when it signs out. Main thread.
//
// The admin service's resource call is not offered: a client setting its own gold and cash under a header it
// writes itself has no place in the game.
class FrontendServiceClient
{
public:
    using Metadata = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kLogTag = "FrontendServiceClient";
    // Until Init runs: the local services' frontend and the development certificate.
    static constexpr const char* FrontendServiceAddressDefault = "http://127.0.0.1:8100";
    static constexpr const char* FrontendServiceCertDefault = "Assets/Cert/kalyx-prod/kalyx-frontend.txt";

    // Runs Init. The manager, the factory and the analytics outlive the client.
    FrontendServiceClient(AuthManager& auth, VTServiceEndpointFactory& endpoints,
                          Platform::Services::IAnalytics& analytics);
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

    // Publishes a newly converted account: the tier-up popup's check (against the account still held), the
    // account manager's account replaced (in memory only), the top frame and the lobby screen refreshed
    // through the screen manager, UserDataSyncEvent raised. Nothing for a null account; a seam that is not
    // registered is skipped.
    static void RefreshUIWithUserData(const std::shared_ptr<Engine::UserData>& userData);

    // Waits on the frame loop until the sign-in manager's start-up has ended, then asks for the whole
    // account state (always from the epoch) and publishes it. Fails with AuthenticationException ("User is
    // null", nothing sent) when start-up ended without a user, with the call's failure, or with the
    // conversion's (an answer without the account state or its profile); the held account then stays.
    Platform::Task<std::shared_ptr<Engine::UserData>> Sync();

    // With no signed-in user: completes at once with none, sending nothing. A cancelled or empty answer is
    // none too; a failure is raised.
    Platform::Task<std::unique_ptr<frontend::UpdateNicknameResponse>> UpdateNickname(std::string nickname);
    Platform::Task<std::unique_ptr<frontend::LookupUserResponse>> LookupUser(std::string userId);
    Platform::Task<std::unique_ptr<frontend::DeleteUserResponse>> DeleteUser();

    // The hero and deck members need a signed-in user (else AuthenticationException, nothing sent), send the
    // ids (hero and skin ids as decimal text), and publish the answer's account state before they complete
    // with the answer. A failed call, or an answer without a state that converts, fails the member and
    // leaves the held account as it was.
    Platform::Task<std::unique_ptr<frontend::SelectHeroResponse>>
    SelectHero(std::int32_t heroId, std::int32_t skinId, bool skinOnly);
    Platform::Task<std::unique_ptr<frontend::UnlockHeroResponse>> UnlockHero(std::int32_t heroId);
    // Converts the answer's state in every case; publishes it only with `refreshUI`.
    Platform::Task<std::unique_ptr<frontend::UpgradeHeroResponse>> UpgradeHero(std::int32_t heroId,
                                                                               bool refreshUI);
    // Sends every id, in order (the complete equipped set, not a change list).
    Platform::Task<std::unique_ptr<frontend::UpdateEquippedDeckItemsResponse>>
    UpdateEquippedDeckItems(std::vector<std::int32_t> deckItemIds);
    Platform::Task<std::unique_ptr<frontend::UpgradeDeckItemResponse>>
    UpgradeDeckItem(std::int32_t deckItemId);

    // --- social ---
    // --- end social ---

    // --- shop ---
    // The shop's calls need no signed-in user (the token check still runs) and pass every failure to the
    // caller as it is.
    // The catalogue converted (ProductConverter) and installed (CatalogManager) before it is returned; a
    // failed call or conversion (an id listed twice, a product without start, end or restock time) leaves the
    // installed table as it was.
    Platform::Task<IShopService::Catalog> GetCatalog();
    // The answer's layout (empty when it carries none), stored as the data store's shop layout first.
    Platform::Task<std::shared_ptr<const frontend::Layout>> GetLayout();
    // The granted rewards, in the answer's order. The answer's account state is converted and published
    // first; a failed call, or a state that does not convert, fails the purchase and leaves the account.
    Platform::Task<std::vector<frontend::RewardClaimEntry>> Purchase(std::string productId);
    // --- end shop ---

private:
    // The values a member's lines are written with.
    using Values = std::vector<Tools::FormatArgument>;

    // Runs the member's frame (FrontendMember) with this request: the answer, or none where the member's
    // rules leave none (its empty result). The member outlives the call (a table entry).
    template <class Response>
    Platform::Task<std::unique_ptr<Response>> Call(const FrontendMember& member,
                                                   const google::protobuf::Message& request, Values values,
                                                   Platform::CancellationToken token = {})
    {
        return Typed<Response>(Exchange(member, request.SerializeAsString(), std::make_unique<Response>(),
                                        std::move(values), std::move(token)));
    }

    // Converts the answer's account state (none: an answer without one, which fails with
    // UserStateConversionError), sets "account_level" and, with `publish`, publishes the account.
    std::shared_ptr<Engine::UserData> PublishAccount(const commons::UserState* state, bool publish = true);

    // Writes one of the member's lines with these values (nothing for a line without text).
    static void LogLine(const FrontendMember& member, const FrontendMember::Line& line, const Values& values);

    Platform::Task<std::unique_ptr<google::protobuf::Message>>
    Exchange(const FrontendMember& member, std::string request,
             std::unique_ptr<google::protobuf::Message> answer, Values values,
             Platform::CancellationToken token);

    template <class Response>
    static Platform::Task<std::unique_ptr<Response>>
    Typed(Platform::Task<std::unique_ptr<google::protobuf::Message>> exchange)
    {
        std::unique_ptr<google::protobuf::Message> answer = co_await exchange;
        co_return std::unique_ptr<Response>(static_cast<Response*>(answer.release()));
    }

    CallOptions Options(Platform::CancellationToken token = {});

    AuthManager& _auth;
    VTServiceEndpointFactory& _endpoints;
    Platform::Services::IAnalytics& _analytics;
    std::optional<Metadata> _headers;
    std::string _frontendServiceAddress = FrontendServiceAddressDefault;
    std::string _frontendServiceCert = FrontendServiceCertDefault;
    google::protobuf::Timestamp _lastUpdated;
    std::chrono::milliseconds _callDeadline = std::chrono::seconds(30);
    std::uint64_t _tokenStoredSubscription = 0;
    std::uint64_t _tokenClearedSubscription = 0;
};

} // namespace Vantrel::Engine
