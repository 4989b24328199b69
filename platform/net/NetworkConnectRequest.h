#pragma once

#include <string>

namespace Vantrel::Platform::Net
{

// A client's request to join, as the server's connect-request listeners see it. Accepted unless a listener
// refuses it.
class NetworkConnectRequest
{
public:
    explicit NetworkConnectRequest(std::string remote) : _remote(std::move(remote)) {}

    // The requesting peer, as the transport names it.
    const std::string& Remote() const { return _remote; }
    void Accept() { _refused = false; }
    void Refuse() { _refused = true; }
    bool IsRefused() const { return _refused; }

private:
    std::string _remote;
    bool _refused = false;
};

} // namespace Vantrel::Platform::Net
