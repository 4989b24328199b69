#pragma once

#include "backend/grpc/ChannelSettings.h"
#include "platform/async/Task.h"

#include <memory>
#include <string>
#include <string_view>

namespace grpc
{
class Channel;
class ChannelArguments;
} // namespace grpc

namespace Vantrel::Engine
{

class ChannelAddress;

// Opens the channel of one backend call. Every call gets a new channel: the caller makes its one call on it
// and drops it. The service's certificate asset is loaded through the content system and read as X.509
// before the channel exists; https:// channels use TLS with the trusted roots (TlsRoots), http:// only goes
// to this machine. Every method on the channel is retried by one policy: at most 3 attempts, back-off from 1
// s by 1.5 up to 5 s, on UNAVAILABLE, DEADLINE_EXCEEDED and INTERNAL.
class GrpcUtils
{
public:
    GrpcUtils() = delete;

    // Fails (before any request is sent) with std::invalid_argument for an address that is not an allowed
    // URL or a certificate that is not X.509, and with std::runtime_error for a certificate asset that does
    // not load. Main thread; completes there.
    static Platform::Task<std::shared_ptr<grpc::Channel>> GetChannel(std::string addr, std::string certKey);

    // The service config every channel carries: the retry policy under the default method name.
    static std::string_view ServiceConfigJson();
    // The channel arguments made of the HTTP/2 settings and the service config.
    static grpc::ChannelArguments ChannelArgumentsFor(const ChannelSettings& settings);
    // A channel to a checked address with the process's settings.
    static std::shared_ptr<grpc::Channel> CreateChannel(const ChannelAddress& address);
};

} // namespace Vantrel::Engine
