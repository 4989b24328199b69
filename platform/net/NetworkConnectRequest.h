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
    void Accept()
    {
        _refused = false;
        _why.clear();
    }
    // `why` is sent to the client with the refusal (a few words; empty: none).
    void Refuse(std::string why = {})
    {
        _refused = true;
        _why = std::move(why);
    }
    bool IsRefused() const { return _refused; }
    const std::string& Why() const { return _why; }

private:
    std::string _remote;
    bool _refused = false;
    std::string _why;
};

} // namespace Vantrel::Platform::Net
