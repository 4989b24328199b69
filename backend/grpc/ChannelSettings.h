#pragma once

#include <chrono>

namespace Vantrel::Engine
{

// The HTTP/2 connection settings every backend channel of the process is made with. Each service client
// writes all three in its Init; the values written last apply to the channels made afterwards. Until an Init
// runs they are the frontend client's.
class ChannelSettings
{
public:
    std::chrono::milliseconds ConnectionIdleTime = std::chrono::hours(24 * 30);
    std::chrono::milliseconds PingInterval = std::chrono::seconds(20);
    std::chrono::milliseconds PingTimeout = std::chrono::seconds(10);

    // Replaces the process's settings. Any thread.
    static void Init(const ChannelSettings& settings);
    // A copy of the process's settings. Any thread.
    static ChannelSettings Current();

    bool operator==(const ChannelSettings&) const = default;
};

} // namespace Vantrel::Engine
