#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib
{
class Server;
}

namespace Vantrel::Testing
{

// An HTTP server on 127.0.0.1 (an ephemeral port) on a thread of its own, for tests. The owner registers its
// routes on Routes() and then calls Start; the destructor stops the server, first waking every answer that
// waits in WaitForStop, so that a stalled or trickling answer never holds the test up.
class LocalHttpServer
{
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& Routes() { return *_server; }
    // Binds 127.0.0.1 and returns once the server accepts connections; throws when it cannot bind.
    void Start();
    int Port() const { return _port; }
    // "http://127.0.0.1:<port>".
    std::string Origin() const;

    // For an answer's content provider: waits up to timeout (for ever without one) and says whether the
    // server is stopping, in which case the answer should end.
    bool WaitForStop(std::chrono::milliseconds timeout);
    bool WaitForStop();

private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    std::mutex _mutex;
    std::condition_variable _stopping;
    bool _stopped = false;
};

} // namespace Vantrel::Testing
