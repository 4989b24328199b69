#pragma once

#include <string>

namespace Vantrel::Platform::Net
{

class NetworkRunner;
class ServerSide;

// The running session as its runner sees it. The open and visible flags are the state authority's: an
// open session accepts new players, a visible one may be listed; a client reads the values the server last
// sent and cannot change them.
class SessionInfo
{
public:
    bool IsValid() const { return _valid; }
    const std::string& Name() const { return _name; }
    const std::string& Region() const { return _region; }
    int MaxPlayers() const { return _maxPlayers; }
    bool IsOpen() const { return _open; }
    bool IsVisible() const { return _visible; }
    // State authority only; ignored (with a warning) elsewhere.
    void SetIsOpen(bool open);
    void SetIsVisible(bool visible);

    // Regions compare in lower case.
    static std::string NormalisedRegion(std::string region);

private:
    friend class NetworkRunner;
    friend class ClientWelcome;
    friend class ClientReceiver;

    // The state authority's side of the session that tells the clients of changed flags.
    ServerSide* _server = nullptr;
    bool _valid = false;
    std::string _name;
    std::string _region;
    int _maxPlayers = 0;
    bool _open = true;
    bool _visible = true;
};

} // namespace Vantrel::Platform::Net
