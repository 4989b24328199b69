#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

// What the scripted server saw and did on one stream, in order: "request" for each request read,
// "half-close" once the client ended its side, "cancelled" when the client cancelled the call, and the kind
// of each answer it wrote ("latency", "reserved", "active", "active-without-level"). Written on the server's
// thread.
class StreamTrace
{
public:
    void Add(std::string line)
    {
        std::lock_guard lock(_mutex);
        _lines.push_back(std::move(line));
    }
    std::vector<std::string> Lines() const
    {
        std::lock_guard lock(_mutex);
        return _lines;
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

} // namespace Vantrel::Engine::Testing
