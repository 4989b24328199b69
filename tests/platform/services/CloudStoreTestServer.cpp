/*
 * Answers PUT, GET, HEAD and DELETE from a map of objects keyed by decoded path, and logs each of
 * these requests. The constructor registers the routes and then starts the server; from then on
 * the handlers and the test's own calls share the map, the log and the trickling path under one
 * mutex. Tests can plant objects directly, past the checksum test that uploads go through, to play
 * a faulty store.
 */
#include "CloudStoreTestServer.h"

#include "platform/serial/Md5.h"

#include <httplib.h>

#include <chrono>

namespace Vantrel::Platform::Services::Testing
{
namespace
{

std::string Md5Of(const std::string& body)
{
    return Serial::Md5::Base64Of(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
}

} // namespace

CloudStoreTestServer::CloudStoreTestServer()
{
    _http.Routes().Put(R"(/.*)",
                       [this](const httplib::Request& request, httplib::Response& response)
                       {
                           // Held for the whole answer, because requests run on the server's
                           // threads while the test reads the same members from its own.
                           std::lock_guard lock(_mutex);
                           // Logged before the check, so a refused upload shows up too.
                           _log.push_back("PUT " + request.path);
                           const std::string md5 = request.get_header_value("Content-MD5");
                           // A missing checksum is refused like a wrong one, and nothing is
                           // stored.
                           if (md5.empty() || md5 != Md5Of(request.body))
                           {
                               response.status = 400;
                               return;
                           }
                           _objects[request.path] = Object{request.body, md5};
                           response.status = 201;
                       });
    // The library sends HEAD requests to the GET routes as well and leaves out the body, so the
    // method is logged from the request.
    _http.Routes().Get(R"(/.*)",
                       [this](const httplib::Request& request, httplib::Response& response)
                       {
                           std::lock_guard lock(_mutex);
                           _log.push_back(request.method + " " + request.path);
                           // Looked at before the map, so a trickling path needs no stored object.
                           if (request.path == _trickling)
                           {
                               // The provider runs after this handler has returned and released
                               // the mutex, so a slow download does not block other requests.
                               response.set_content_provider(
                                   1 << 20, "application/octet-stream",
                                   [this](std::size_t, std::size_t, httplib::DataSink& sink)
                                   {
                                       // Serves as both the pause between bytes and the way out:
                                       // once the server stops, false ends the transfer, which
                                       // could otherwise hold up the shutdown for hours.
                                       if (_http.WaitForStop(std::chrono::milliseconds(50)))
                                       {
                                           return false;
                                       }
                                       return sink.write("x", 1);
                                   });
                               return;
                           }
                           auto it = _objects.find(request.path);
                           if (it == _objects.end())
                           {
                               response.status = 404;
                               return;
                           }
                           response.status = 200;
                           response.set_header("Content-MD5", it->second.md5);
                           response.set_content(it->second.body, "application/octet-stream");
                       });
    _http.Routes().Delete(R"(/.*)",
                          [this](const httplib::Request& request, httplib::Response& response)
                          {
                              std::lock_guard lock(_mutex);
                              _log.push_back("DELETE " + request.path);
                              // erase returns how many entries it removed, 0 or 1.
                              response.status = _objects.erase(request.path) ? 204 : 404;
                          });
    // Comes last, so no request can arrive before its route exists.
    _http.Start();
}

std::string CloudStoreTestServer::BucketUrl(const std::string& bucket) const
{
    return _http.Origin() + "/" + bucket;
}

void CloudStoreTestServer::SetTrickling(const std::string& path)
{
    std::lock_guard lock(_mutex);
    _trickling = path;
}

void CloudStoreTestServer::SetObject(const std::string& path, std::string body, std::string md5)
{
    std::lock_guard lock(_mutex);
    _objects[path] = Object{std::move(body), std::move(md5)};
}

bool CloudStoreTestServer::HasObject(const std::string& path) const
{
    std::lock_guard lock(_mutex);
    return _objects.count(path) != 0;
}

std::string CloudStoreTestServer::Body(const std::string& path) const
{
    std::lock_guard lock(_mutex);
    auto it = _objects.find(path);
    // A missing object and an empty one both give an empty string; HasObject tells them apart.
    return it == _objects.end() ? std::string() : it->second.body;
}

std::vector<std::string> CloudStoreTestServer::Log() const
{
    // The lock lasts until the returned copy is made, so the caller's list no longer changes.
    std::lock_guard lock(_mutex);
    return _log;
}

} // namespace Vantrel::Platform::Services::Testing
