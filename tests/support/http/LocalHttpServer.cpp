/*
 * Runs the listener on a thread that Start creates and the destructor ends. The stop flag and its
 * condition variable link the destructor to answers blocked in WaitForStop.
 */
#include "LocalHttpServer.h"

#include <httplib.h>

#include <stdexcept>
#include <string>

namespace Vantrel::Testing
{

LocalHttpServer::LocalHttpServer() : _server(std::make_unique<httplib::Server>()) {}

LocalHttpServer::~LocalHttpServer()
{
    {
        // The flag is set under the mutex so that a waiter cannot test it, miss the notification
        // and then sleep. Waking comes before the join, since the listening thread cannot finish
        // while an answer still waits.
        std::lock_guard lock(_mutex);
        _stopped = true;
    }
    _stopping.notify_all();
    _server->stop();
    // The thread is not joinable when Start was never called or could not bind.
    if (_thread.joinable())
    {
        _thread.join();
    }
}

void LocalHttpServer::Start()
{
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0)
    {
        throw std::runtime_error("the test HTTP server cannot bind 127.0.0.1");
    }
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A stop before the accept loop runs would be lost; wait for it to run.
    while (!_server->is_running())
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string LocalHttpServer::Origin() const
{
    return "http://127.0.0.1:" + std::to_string(_port);
}

bool LocalHttpServer::WaitForStop(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(_mutex);
    return _stopping.wait_for(lock, timeout, [this] { return _stopped; });
}

bool LocalHttpServer::WaitForStop()
{
    std::unique_lock lock(_mutex);
    _stopping.wait(lock, [this] { return _stopped; });
    return true;
}

} // namespace Vantrel::Testing
