/*
 * Downloads the server status under fixed upper limits and hands the body to ServerStatus::Parse.
 * Read checks the address and tightens the caller's limits before any thread is used, then awaits
 * the transfer and turns a failed one into an exception.
 */
#include "session/scenes/ServerStatusReader.h"

#include "platform/async/ThreadSwitch.h"
#include "platform/content/HttpClient.h"

#include <stdexcept>
#include <vector>

namespace Vantrel::Engine
{
namespace
{
bool IsHttpAddress(const std::string& url)
{
    // Searching backwards from position 0 can match only at the start, so this is a prefix test,
    // and it is case-sensitive.
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}
} // namespace

Platform::Content::HttpTransferOptions ServerStatusReader::DefaultOptions()
{
    Platform::Content::HttpTransferOptions options;
    options.ConnectTimeout = std::chrono::seconds(5);
    options.TotalTimeout = std::chrono::seconds(15);
    options.LowSpeedLimitBytes = 1;
    options.LowSpeedTimeSeconds = 10;
    options.MaxBytes = kMaxBytes;
    options.MaxRedirects = 0;
    return options;
}

Platform::Task<ServerStatus> ServerStatusReader::Read(std::string url,
                                                      Platform::Content::HttpTransferOptions options)
{
    if (!IsHttpAddress(url))
    {
        throw std::runtime_error("the server status address is not an http or https address");
    }
    // Callers may lower the cap but not raise it: 1000 stays, while 100000 or -1 becomes 65536.
    if (options.MaxBytes < 0 || options.MaxBytes > kMaxBytes)
    {
        options.MaxBytes = kMaxBytes;
    }
    // Zero or a negative time also becomes 15 seconds; 5 seconds stays. The other options pass
    // through as given.
    if (options.TotalTimeout <= std::chrono::milliseconds::zero() ||
        options.TotalTimeout > DefaultOptions().TotalTimeout)
    {
        options.TotalTimeout = DefaultOptions().TotalTimeout;
    }
    struct Fetched
    {
        Platform::Content::HttpTransferResult result;
        std::vector<std::uint8_t> body;
    };
    Platform::Task<Fetched> fetch = Platform::RunOnThreadPool(
        [url, options]
        {
            Fetched fetched;
            fetched.result = Platform::Content::HttpClient::GetToMemory(url, options, fetched.body);
            return fetched;
        });
    const Fetched fetched = co_await fetch;
    if (!fetched.result.Succeeded)
    {
        const std::string reason = fetched.result.Error.empty()
                                       ? "HTTP status " + std::to_string(fetched.result.StatusCode)
                                       : fetched.result.Error;
        throw std::runtime_error(reason);
    }
    co_return ServerStatus::Parse(
        std::string_view(reinterpret_cast<const char*>(fetched.body.data()), fetched.body.size()));
}

} // namespace Vantrel::Engine
