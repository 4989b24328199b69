/*
 * Turns an address and a certificate key into a gRPC channel, or fails before one exists.
 * GetChannel parses the address, awaits the certificate asset and checks that it parses, then
 * hands the address to CreateChannel, which picks the credentials and adds arguments built from
 * the process's current settings. Nothing is cached here, so settings and roots are read anew for
 * each channel.
 */
#include "backend/grpc/GrpcUtils.h"

#include "backend/grpc/ChannelAddress.h"
#include "backend/grpc/ClientCertificate.h"
#include "backend/grpc/TlsRoots.h"
#include "platform/content/ContentBytes.h"
#include "platform/content/ContentSystem.h"

#include <grpc/grpc.h>
#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>
#include <grpcpp/support/channel_arguments.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace Vantrel::Engine
{

namespace
{

// The empty object under "name" matches every method. Three attempts leave at most two waits,
// nominally 1 s and 1 x 1.5 = 1.5 s, so the 5 s cap is not reached.
constexpr std::string_view kServiceConfig = R"({"methodConfig":[{"name":[{}],"retryPolicy":{)"
                                            R"("maxAttempts":3,"initialBackoff":"1s","maxBackoff":"5s",)"
                                            R"("backoffMultiplier":1.5,"retryableStatusCodes":)"
                                            R"(["UNAVAILABLE","DEADLINE_EXCEEDED","INTERNAL"]}}]})";

// Channel arguments are ints: longer times (30 days of idle time) are cut to the longest an int holds.
int Milliseconds(std::chrono::milliseconds duration)
{
    // 30 days is 2,592,000,000 ms, above INT_MAX (2,147,483,647 for a 32-bit int), so the clamp
    // must come before the cast; a negative duration becomes 0.
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(duration.count(), 0, INT_MAX));
}

} // namespace

std::string_view GrpcUtils::ServiceConfigJson()
{
    return kServiceConfig;
}

grpc::ChannelArguments GrpcUtils::ChannelArgumentsFor(const ChannelSettings& settings)
{
    grpc::ChannelArguments arguments;
    arguments.SetServiceConfigJSON(std::string(kServiceConfig));
    arguments.SetInt(GRPC_ARG_ENABLE_RETRIES, 1);
    arguments.SetInt(GRPC_ARG_CLIENT_IDLE_TIMEOUT_MS, Milliseconds(settings.ConnectionIdleTime));
    arguments.SetInt(GRPC_ARG_KEEPALIVE_TIME_MS, Milliseconds(settings.PingInterval));
    arguments.SetInt(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, Milliseconds(settings.PingTimeout));
    // Pings go out on an open connection while calls run (long streams), not on an idle one.
    arguments.SetInt(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 0);
    // 0 lifts gRPC's limit on pings sent without data frames; under a limit, a stream that stays
    // quiet for long would stop being pinged.
    arguments.SetInt(GRPC_ARG_HTTP2_MAX_PINGS_WITHOUT_DATA, 0);
    return arguments;
}

std::shared_ptr<grpc::Channel> GrpcUtils::CreateChannel(const ChannelAddress& address)
{
    std::shared_ptr<grpc::ChannelCredentials> credentials;
    if (address.IsSecure())
    {
        grpc::SslCredentialsOptions options;
        options.pem_root_certs = TlsRoots::Pem();
        credentials = grpc::SslCredentials(options);
    }
    else
    {
        credentials = grpc::InsecureChannelCredentials();
    }
    return grpc::CreateCustomChannel(address.Target(), credentials,
                                     ChannelArgumentsFor(ChannelSettings::Current()));
}

Platform::Task<std::shared_ptr<grpc::Channel>> GrpcUtils::GetChannel(std::string addr, std::string certKey)
{
    // Parsed ahead of the load, so a bad address throws while there is no asset handle to give
    // back.
    const ChannelAddress address = ChannelAddress::Parse(addr);

    using Platform::Content::ContentBytes;
    auto handle = Platform::Content::ContentSystem::Require().LoadAssetAsync<ContentBytes>(
        Platform::Content::ContentKey(certKey));
    std::shared_ptr<ContentBytes> bytes;
    // A load that throws and one that yields null meet in the check below, which releases the
    // handle before it throws.
    std::string loadError;
    try
    {
        Platform::Task<std::shared_ptr<ContentBytes>> load = handle.GetTask();
        bytes = co_await load;
    }
    catch (const std::exception& error)
    {
        loadError = error.what();
    }
    if (!bytes)
    {
        handle.Release();
        throw std::runtime_error("the certificate asset \"" + certKey + "\" could not be loaded" +
                                 (loadError.empty() ? std::string() : ": " + loadError));
    }
    // Whatever Parse throws reaches the awaiting caller unchanged, after the handle is released.
    try
    {
        ClientCertificate::Parse(bytes->Span(), certKey);
    }
    catch (...)
    {
        handle.Release();
        throw;
    }
    handle.Release();
    co_return CreateChannel(address);
}

} // namespace Vantrel::Engine
