#pragma once

#include "framework/core/PlainSingleton.h"
#include "platform/net/GameMode.h"
#include "platform/net/NetAddress.h"
#include "platform/net/SessionDirectoryLink.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform::Net
{
class INetTransport;
class LoopbackNetwork;
class NetworkPrefabTable;
} // namespace Vantrel::Platform::Net

namespace Vantrel::Engine
{

// The process-wide connection settings of the networking service: the fixed region (kept in lower case from
// one session to the next) and where a session is reached, an ENet address and port (given, or looked up by
// the session's name in the session directory) or, in tests and tools, an in-memory loopback network.
class NetworkConnectionSettings : public Core::PlainSingleton<NetworkConnectionSettings>
{
public:
    const std::string& FixedRegion() const { return _fixedRegion; }
    // Stored in lower case.
    void SetFixedRegion(std::string_view region);

    // ENet: the server to connect to (client) or the port to listen on (host, server). A client given an
    // address joins it and looks nothing up.
    const Platform::Net::NetAddress& Address() const { return _address; }
    void SetAddress(const Platform::Net::NetAddress& address)
    {
        _address = address;
        _addressGiven = true;
    }

    // ENet: where sessions are registered and looked up by name (the deployment's session directory and
    // static entries); none by default.
    const std::optional<Platform::Net::SessionDirectoryLink>& SessionDirectory() const { return _directory; }
    void SetSessionDirectory(std::optional<Platform::Net::SessionDirectoryLink> directory)
    {
        _directory = std::move(directory);
    }
    // What a session of the mode takes of the directory: a dedicated server and a host (a player's own lobby
    // or party) register their room's name in it while their session lives; a client looks its session up in
    // it unless it was given an address; nothing for a single-player session.
    std::optional<Platform::Net::SessionDirectoryLink> DirectoryFor(Platform::Net::GameMode mode) const;

    // When set, sessions run over this network instead of ENet.
    void SetLoopback(std::shared_ptr<Platform::Net::LoopbackNetwork> network)
    {
        _loopback = std::move(network);
    }
    const std::shared_ptr<Platform::Net::LoopbackNetwork>& Loopback() const { return _loopback; }

    // The networked object templates sessions use (the process's global table when none is set).
    void SetTemplates(Platform::Net::NetworkPrefabTable* templates) { _templates = templates; }
    Platform::Net::NetworkPrefabTable* Templates() const { return _templates; }

    // What a client hands the server with its join (its user id, for one); empty by default.
    const std::vector<std::uint8_t>& ConnectionToken() const { return _connectionToken; }
    void SetConnectionToken(std::vector<std::uint8_t> token) { _connectionToken = std::move(token); }
    double ConnectTimeoutSeconds() const { return _connectTimeout; }
    void SetConnectTimeoutSeconds(double seconds) { _connectTimeout = seconds; }

    // When set, every new session's transport is made by it (a tool that needs the ENet transport's bound
    // port, for instance).
    void SetTransportFactory(std::function<std::shared_ptr<Platform::Net::INetTransport>()> factory)
    {
        _transportFactory = std::move(factory);
    }

    // The transport a new session uses: the factory's, a loopback transport, or none for ENet.
    std::shared_ptr<Platform::Net::INetTransport> CreateTransport() const;

    // Back to the defaults.
    void Reset();

private:
    std::string _fixedRegion;
    Platform::Net::NetAddress _address;
    bool _addressGiven = false;
    std::optional<Platform::Net::SessionDirectoryLink> _directory;
    std::shared_ptr<Platform::Net::LoopbackNetwork> _loopback;
    Platform::Net::NetworkPrefabTable* _templates = nullptr;
    double _connectTimeout = 10.0;
    std::vector<std::uint8_t> _connectionToken;
    std::function<std::shared_ptr<Platform::Net::INetTransport>()> _transportFactory;
};

} // namespace Vantrel::Engine
