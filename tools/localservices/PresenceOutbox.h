#pragma once

#include "definition/session.pb.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>

namespace Vantrel::LocalServices
{

// The notifications waiting for each open presence stream, by the stream's number. The services post
// them as they answer other calls; each stream's writer takes them in order. Any thread.
class PresenceOutbox
{
public:
    // Notifications posted to the stream are kept for it from now on.
    void Open(std::uint64_t stream);
    // Drops what the stream has not taken; its writer's Next answers nothing from then on.
    void Close(std::uint64_t stream);
    // Closes every stream (the services stop).
    void CloseAll();
    // Queues a notification for an open stream; a stream that is not open gets nothing.
    void Post(std::uint64_t stream, frontend::SessionResponse notification);
    // The stream's next notification, waiting for one; nothing once the stream is closed.
    std::optional<frontend::SessionResponse> Next(std::uint64_t stream);

private:
    std::mutex _mutex;
    std::condition_variable _posted;
    std::map<std::uint64_t, std::deque<frontend::SessionResponse>> _queues;
};

} // namespace Vantrel::LocalServices
