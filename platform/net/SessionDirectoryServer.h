#pragma once

#include "platform/net/SessionDirectory.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib
{
class Server;
}

namespace Vantrel::Platform::Net
{

// The session directory as a small HTTP service with JSON bodies, on a thread of its own:
//   POST /register {"name","host","port","owner"}  200 {"outcome":"registered"|"renewed","leaseMs"}, 409
//   held,
//                                                   503 full
//   POST /remove   {"name","owner"}                 200 {"outcome":"removed"}, 404 not found, 409 held
//   GET  /find?name=<name>                          200 {"host","port"}, 404 not found
// A request that does not read (not JSON, a member missing, a name or host the directory does not take, a
// port outside 1-65535, a body over 4 KiB) gets 400 and changes nothing. Tests and the local services host it
// in process.
class SessionDirectoryServer
{
public:
    using Clock = SessionDirectory::Clock;

    struct Options
    {
        // Where it listens; port 0: a free port, read back through Port().
        std::string Host = "127.0.0.1";
        std::uint16_t Port = 0;
        std::chrono::milliseconds Lease{15000};
        // The directory's clock (tests step one of their own).
        std::function<Clock::time_point()> Now = [] { return Clock::now(); };
    };

    // Listens and serves until destroyed; throws std::runtime_error when it cannot bind.
    explicit SessionDirectoryServer(Options options);
    ~SessionDirectoryServer();
    SessionDirectoryServer(const SessionDirectoryServer&) = delete;
    SessionDirectoryServer& operator=(const SessionDirectoryServer&) = delete;

    std::uint16_t Port() const { return _port; }
    const std::string& Host() const { return _options.Host; }
    // Live entries now.
    std::size_t Size();

private:
    void Route();

    Options _options;
    std::mutex _mutex;
    SessionDirectory _directory;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    std::uint16_t _port = 0;
};

} // namespace Vantrel::Platform::Net
