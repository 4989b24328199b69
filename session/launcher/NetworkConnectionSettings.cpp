/*
 * Decides from the stored settings which transport and which directory link a new session gets,
 * and puts the settings back to their defaults.
 */
#include "session/launcher/NetworkConnectionSettings.h"

#include "platform/net/LoopbackNetwork.h"

#include <algorithm>
#include <cctype>

namespace Vantrel::Engine
{

void NetworkConnectionSettings::SetFixedRegion(std::string_view region)
{
    _fixedRegion.assign(region.begin(), region.end());
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(_fixedRegion.begin(), _fixedRegion.end(), _fixedRegion.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

std::shared_ptr<Platform::Net::INetTransport> NetworkConnectionSettings::CreateTransport() const
{
    // The factory wins over the loopback, and its result is returned as it is, even when null.
    if (_transportFactory)
    {
        return _transportFactory();
    }
    return _loopback ? _loopback->CreateTransport() : nullptr;
}

std::optional<Platform::Net::SessionDirectoryLink>
NetworkConnectionSettings::DirectoryFor(Platform::Net::GameMode mode) const
{
    switch (mode)
    {
    case Platform::Net::GameMode::Server:
    case Platform::Net::GameMode::Host:
        // A dedicated server's match and a player's own lobby or party are found by their room's name.
        return _directory;
    case Platform::Net::GameMode::Client:
        return _addressGiven ? std::nullopt : _directory;
    default:
        return std::nullopt;
    }
}

// The values here repeat the member initializers in the header, such as the timeout of 10.0, and
// must change together with them.
void NetworkConnectionSettings::Reset()
{
    _fixedRegion.clear();
    _address = {};
    _addressGiven = false;
    _directory.reset();
    _loopback.reset();
    _templates = nullptr;
    _connectTimeout = 10.0;
    _connectionToken.clear();
    _transportFactory = nullptr;
}

} // namespace Vantrel::Engine
