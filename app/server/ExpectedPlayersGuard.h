#pragma once

#include "platform/engine/Ref.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/PlayerRef.h"

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::App
{

// Lets in, on the dedicated server, only the players it expects, each once. A connection hands its user id
// with its join; one that names an id the server does not expect, or one that a player in the session already
// holds, is refused as it comes, with the reason, before the session makes it a player (so it changes
// nothing of the room). A player whose record later shows another id than the one it joined with, or one the
// server does not expect, is disconnected.
class ExpectedPlayersGuard final : public Platform::Net::INetworkRunnerCallbacks
{
public:
    ExpectedPlayersGuard(std::vector<std::string> expected, std::ostream& err);
    ~ExpectedPlayersGuard() override;
    ExpectedPlayersGuard(const ExpectedPlayersGuard&) = delete;
    ExpectedPlayersGuard& operator=(const ExpectedPlayersGuard&) = delete;

    // The players a reservation names take the place of those expected so far.
    void Expect(const std::vector<std::string>& expected);

    // Once a frame: listens to the session's runner once there is one, and checks the players' records.
    void Check();

    // Why a join with this user id is refused now; none: it is let in.
    std::optional<std::string> RefusalOf(const std::string& uid) const;

    // INetworkRunnerCallbacks
    void OnConnectRequest(Platform::Net::NetworkRunner& runner, Platform::Net::NetworkConnectRequest& request,
                          std::span<const std::uint8_t> token) override;
    void OnPlayerJoined(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player) override;
    void OnPlayerLeft(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player) override;

private:
    void Refuse(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player,
                const std::string& why);

    std::set<std::string> _expected;
    std::ostream& _err;
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
    // The user id each present player joined with.
    std::map<Platform::Net::PlayerRef, std::string> _holders;
    // The user id of the request just let in, until its player joins.
    std::optional<std::string> _admitting;
    std::set<Platform::Net::PlayerRef> _refused;
};

} // namespace Vantrel::App
