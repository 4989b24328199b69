/*
 * Answers every GET through one catch-all route that looks the path up in a map of in-memory
 * files. The handler runs on the server's threads while the test calls the other methods, so the
 * map, the log and the counters are touched only under the mutex. Each request is logged and
 * counted first, then answered from a private copy of its file according to the behaviour set for
 * it.
 */
#include "ContentTestServer.h"

#include <httplib.h>

#include <chrono>
#include <memory>

namespace Vantrel::Platform::Content::Testing
{

ContentTestServer::ContentTestServer()
{
    _http.Routes().Get(R"(/.*)",
                       [this](const httplib::Request& request, httplib::Response& response)
                       {
                           // A copy taken under the lock and used after it, so a slow answer never
                           // holds up the test or other requests, and a later Put doesn't change
                           // an answer already begun.
                           File file;
                           {
                               std::lock_guard lock(_mutex);
                               _log.push_back(request.path);
                               auto it = _files.find(request.path);
                               if (it == _files.end())
                               {
                                   // Unknown paths get no map entry, so they are counted together
                                   // here; the log still holds each path.
                                   ++_unknownRequests;
                                   response.status = 404;
                                   return;
                               }
                               ++it->second.requests;
                               file = it->second;
                           }
                           switch (file.behaviour)
                           {
                           case Behaviour::Serve:
                               response.status = 200;
                               response.set_content(file.body, "application/octet-stream");
                               return;
                           case Behaviour::Status:
                               response.status = file.status;
                               return;
                           case Behaviour::Drop:
                           {
                               // The provider is called after this handler has returned and its
                               // local file is gone, so the body is shared with the lambda to keep
                               // it alive.
                               auto body = std::make_shared<std::string>(file.body);
                               response.set_content_provider(
                                   body->size(), "application/octet-stream",
                                   [body](std::size_t offset, std::size_t, httplib::DataSink& sink)
                                   {
                                       // The first call sends half and the next one fails: of 10
                                       // announced bytes the client gets 5, then the connection
                                       // ends.
                                       if (offset == 0)
                                       {
                                           sink.write(body->data(), body->size() / 2);
                                           return true;
                                       }
                                       return false; // closes the connection with the rest unsent
                                   });
                               return;
                           }
                           case Behaviour::Stall:
                           {
                               auto body = std::make_shared<std::string>(file.body);
                               response.set_content_provider(
                                   body->size(), "application/octet-stream",
                                   [this, body](std::size_t offset, std::size_t, httplib::DataSink& sink)
                                   {
                                       if (offset == 0)
                                       {
                                           sink.write(body->data(), 1);
                                           return true;
                                       }
                                       // Blocks this connection's thread until the server stops,
                                       // without the mutex, so the other methods stay usable
                                       // meanwhile.
                                       _http.WaitForStop();
                                       return false;
                                   });
                               return;
                           }
                           case Behaviour::Trickle:
                           {
                               auto body = std::make_shared<std::string>(file.body);
                               response.set_content_provider(
                                   body->size(), "application/octet-stream",
                                   [this, body](std::size_t offset, std::size_t, httplib::DataSink& sink)
                                   {
                                       // The pace of a slow sender; the server's stop ends it at once.
                                       if (_http.WaitForStop(std::chrono::milliseconds(50)))
                                       {
                                           return false;
                                       }
                                       return offset < body->size() && sink.write(body->data() + offset, 1);
                                   });
                               return;
                           }
                           }
                       });
    // Started only after the route is in place, so no request can come in before there is a
    // handler for it.
    _http.Start();
}

std::string ContentTestServer::Url(const std::string& path) const
{
    return _http.Origin() + path;
}

// Adds the file or replaces its body. The request count carries on, but the behaviour goes back to
// Serve, so a misbehaviour must be set after Put, not before.
void ContentTestServer::Put(const std::string& path, std::string body)
{
    std::lock_guard lock(_mutex);
    File& file = _files[path];
    file.body = std::move(body);
    file.behaviour = Behaviour::Serve;
}

// A path not yet known gets an entry with an empty body, so an error status needs no Put first.
// The status is overwritten on each call but read only for Behaviour::Status.
void ContentTestServer::SetBehaviour(const std::string& path, Behaviour behaviour, int status)
{
    std::lock_guard lock(_mutex);
    File& file = _files[path];
    file.behaviour = behaviour;
    file.status = status;
}

// Gives 0 for a path without an entry, even if it was requested and answered with 404; those
// requests show only in the total and the log.
int ContentTestServer::Requests(const std::string& path) const
{
    std::lock_guard lock(_mutex);
    auto it = _files.find(path);
    return it == _files.end() ? 0 : it->second.requests;
}

int ContentTestServer::TotalRequests() const
{
    std::lock_guard lock(_mutex);
    // Starts from the 404 answers, so the total equals the length of the log: two requests for a
    // known file and one for an unknown path give 3.
    int total = _unknownRequests;
    for (const auto& [path, file] : _files)
    {
        total += file.requests;
    }
    return total;
}

std::vector<std::string> ContentTestServer::RequestLog() const
{
    std::lock_guard lock(_mutex);
    // Returned by value, so the caller's copy is made under the lock and stays unchanged as more
    // requests arrive.
    return _log;
}

} // namespace Vantrel::Platform::Content::Testing
