#pragma once

#include "LocalHttpServer.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vantrel::Platform::Content::Testing
{

// A small HTTP server on 127.0.0.1 (an ephemeral port) serving files from memory, counting the requests of
// every path and misbehaving on demand.
class ContentTestServer
{
public:
    enum class Behaviour
    {
        Serve,   // 200 with the body
        Status,  // answer with the given status and no body
        Drop,    // announce the whole body, send half of it, close the connection
        Stall,   // send the headers and part of the body, then nothing until the server stops
        Trickle, // announce the whole body and send one byte of it every 50 ms until the server stops
    };

    ContentTestServer();
    ContentTestServer(const ContentTestServer&) = delete;
    ContentTestServer& operator=(const ContentTestServer&) = delete;

    int Port() const { return _http.Port(); }
    // "http://127.0.0.1:<port>" followed by the path ("/a/b.bin").
    std::string Url(const std::string& path) const;

    void Put(const std::string& path, std::string body);
    void SetBehaviour(const std::string& path, Behaviour behaviour, int status = 500);
    // Requests of a path so far.
    int Requests(const std::string& path) const;
    int TotalRequests() const;
    // Every requested path, in order of arrival.
    std::vector<std::string> RequestLog() const;

private:
    struct File
    {
        std::string body;
        Behaviour behaviour = Behaviour::Serve;
        int status = 500;
        int requests = 0;
    };

    mutable std::mutex _mutex;
    std::map<std::string, File> _files;
    int _unknownRequests = 0;
    std::vector<std::string> _log;
    // Last, so that it stops before the files its answers read go.
    Vantrel::Testing::LocalHttpServer _http;
};

} // namespace Vantrel::Platform::Content::Testing
