#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib
{
class Server;
class Request;
class Response;
} // namespace httplib

namespace Vantrel::LocalServices
{

// The object store of the local services, over HTTP: the level cloud storage the client uploads user levels
// to and downloads them from, and the start-up's server-status document. It speaks the store protocol of
// the client's HttpCloudStorage:
//   PUT    /<path>  the body, with Content-MD5 (Base64 of the body's MD5, required and checked: 400 when it
//                   does not match); 201 once kept. A body over the size limit is refused with 413.
//   GET    /<path>  200 with the bytes and Content-MD5
//   HEAD   /<path>  200 with Content-Length and Content-MD5
//   DELETE /<path>  204
// and 404 for a missing object. A path is its percent-decoded segments: an empty, "." or ".." segment, or
// one holding a slash, a backslash or a control character, is refused with 400, so no request reaches
// outside the store. Objects live in memory, or, with a folder, one file each under it (written whole,
// atomically, before the answer), kept across runs. "assets/server_status.json" is answered, while no
// object of that path is kept, with a status that has the servers open to this build's version.
class LocalObjectStore
{
public:
    struct Options
    {
        std::string listen = "127.0.0.1";
        int port = 8200; // 0: a free port
        std::optional<std::filesystem::path> folder;
        std::int64_t maxObjectBytes = 32 * 1024 * 1024;
        // Each request's line: method, path, status.
        std::function<void(const std::string&)> log;
    };

    static constexpr const char* ServerStatusPath = "assets/server_status.json";

    // Listens at once; throws std::runtime_error when the address cannot be listened on or the folder
    // cannot be made.
    explicit LocalObjectStore(Options options);
    ~LocalObjectStore();
    LocalObjectStore(const LocalObjectStore&) = delete;
    LocalObjectStore& operator=(const LocalObjectStore&) = delete;

    int Port() const { return _port; }
    // "http://<listen>:<port>", the deployment's StorageBase.
    std::string BaseUrl() const;

    // The decoded object path of a request path, or nothing when it is refused (see the class comment).
    static std::optional<std::string> ObjectPath(const std::string& requestPath);

private:
    struct Object
    {
        std::string body;
        std::string md5;
    };

    void Put(const httplib::Request& request, httplib::Response& response);
    void Get(const httplib::Request& request, httplib::Response& response);
    void Delete(const httplib::Request& request, httplib::Response& response);
    std::optional<Object> Find(const std::string& path) const;
    void Log(const httplib::Request& request, const httplib::Response& response) const;

    Options _options;
    mutable std::mutex _mutex;
    std::map<std::string, Object> _objects;
    std::unique_ptr<httplib::Server> _http;
    int _port = 0;
    std::thread _serving;
};

} // namespace Vantrel::LocalServices
