/*
 * Serves objects over HTTP from a map in memory or from files under a folder. The constructor
 * binds the port, then runs the server on its own thread, which the destructor stops and joins.
 * Put, Get and Delete first turn the raw request target into an object path with ObjectPath and go
 * no further when it is refused. The mutex covers both the map and the folder, so a read never
 * overlaps a write or a removal made through the store.
 */
#include "tools/localservices/LocalObjectStore.h"

#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/serial/Md5.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <system_error>

namespace Vantrel::LocalServices
{

namespace
{

constexpr const char* kMd5Header = "Content-MD5";
// The servers open to this build's clients: the start-up lets in only the versions the document allows.
std::string OpenStatus()
{
    // The explicit array keeps AllowedVersions a JSON list even though it holds a single version.
    return nlohmann::json{{"ServerOpen", true},
                          {"ShowAnnouncement", false},
                          {"AllowedVersions", nlohmann::json::array({Platform::Application::Version()})}}
        .dump();
}

// A view without a copy: the text must outlive the span.
std::span<const std::uint8_t> BytesOf(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Marks a character that is no hex digit; Decoded tests for values below 0.
    return -1;
}

// One segment, percent-decoded; nothing when an escape is malformed.
std::optional<std::string> Decoded(const std::string& segment)
{
    std::string out;
    for (std::size_t i = 0; i < segment.size(); ++i)
    {
        if (segment[i] != '%')
        {
            out += segment[i];
            continue;
        }
        // Two characters must follow the percent sign: "%4" has size 2, so 0 + 2 >= 2 refuses it,
        // while "%41" has size 3 and passes.
        if (i + 2 >= segment.size())
            return std::nullopt;
        const int high = HexValue(segment[i + 1]);
        const int low = HexValue(segment[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "%2F" gives 2 * 16 + 15 = 47, a slash, which SafeSegment then refuses.
        out += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step passes the percent sign.
        i += 2;
    }
    return out;
}

// Must be given the decoded text: "%2e%2e" shows itself as ".." only after decoding.
bool SafeSegment(const std::string& segment)
{
    if (segment.empty() || segment == "." || segment == "..")
        return false;
    for (const char c : segment)
    {
        // char may be signed, and then the bytes of UTF-8 text from 0x80 up would be negative and
        // count as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f)
            return false;
    }
    return true;
}

} // namespace

// Splits at the slashes before decoding, so an escaped slash can never act as a separator.
// "/levels/a%20b.bin" becomes "levels/a b.bin"; "/" alone is refused.
std::optional<std::string> LocalObjectStore::ObjectPath(const std::string& requestPath)
{
    if (requestPath.size() < 2 || requestPath.front() != '/')
        return std::nullopt;
    std::string path;
    std::size_t start = 1;
    // The <= lets a trailing slash be seen: for "/a/" start ends at 3, equal to the size, and the
    // empty last segment is refused. For "/a" start becomes 3, past the size of 2, and the loop
    // ends.
    while (start <= requestPath.size())
    {
        std::size_t end = requestPath.find('/', start);
        if (end == std::string::npos)
            end = requestPath.size();
        const std::optional<std::string> segment = Decoded(requestPath.substr(start, end - start));
        if (!segment || !SafeSegment(*segment))
            return std::nullopt;
        path += (path.empty() ? "" : "/") + *segment;
        start = end + 1;
    }
    return path;
}

LocalObjectStore::LocalObjectStore(Options options)
    : _options(std::move(options)), _http(std::make_unique<httplib::Server>())
{
    if (_options.folder)
    {
        std::error_code error;
        std::filesystem::create_directories(*_options.folder, error);
        if (error)
            throw std::runtime_error("the object store's folder " + _options.folder->string() +
                                     " cannot be made: " + error.message());
    }
    // Objects are named by the raw request target, decoded here segment by segment: httplib's decoded path
    // would turn "%2F" into a slash.
    _http->set_payload_max_length(static_cast<std::size_t>(_options.maxObjectBytes) + 1);
    // The pattern matches newlines too, which "." would not, so every path reaches the handler and
    // is judged by ObjectPath.
    _http->Put(R"([\s\S]*)", [this](const httplib::Request& request, httplib::Response& response)
               { Put(request, response); });
    _http->Get(R"([\s\S]*)", [this](const httplib::Request& request, httplib::Response& response)
               { Get(request, response); });
    _http->Delete(R"([\s\S]*)", [this](const httplib::Request& request, httplib::Response& response)
                  { Delete(request, response); });
    _http->set_logger([this](const httplib::Request& request, const httplib::Response& response)
                      { Log(request, response); });
    // Both ways of binding end in one convention: the real port, or a value of 0 or less for
    // failure.
    _port = _options.port == 0 ? _http->bind_to_any_port(_options.listen)
                               : (_http->bind_to_port(_options.listen, _options.port) ? _options.port : -1);
    if (_port <= 0)
        throw std::runtime_error("the object store cannot listen on " + _options.listen + ":" +
                                 std::to_string(_options.port));
    // Started last, when the handlers and the port are set, because requests may arrive on it at
    // once.
    _serving = std::thread([this] { _http->listen_after_bind(); });
    // Connections wait in the bound socket's backlog meanwhile; the caller's first line comes once it serves.
    for (int waited = 0; !_http->is_running() && waited < 5000; ++waited)
    {
        // Polls for about 5 seconds at most, then the constructor returns in any case.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LocalObjectStore::~LocalObjectStore()
{
    _http->stop();
    // A std::thread destroyed while still joinable would terminate the program.
    if (_serving.joinable())
        _serving.join();
}

std::string LocalObjectStore::BaseUrl() const
{
    // Uses the port actually bound, which differs from the option when that is 0.
    return "http://" + _options.listen + ":" + std::to_string(_port);
}

void LocalObjectStore::Put(const httplib::Request& request, httplib::Response& response)
{
    // Cuts off the query; without a "?" find gives npos and substr takes the whole target.
    const std::optional<std::string> path = ObjectPath(request.target.substr(0, request.target.find('?')));
    if (!path)
    {
        response.status = 400;
        response.set_content("the object's path is refused", "text/plain");
        return;
    }
    // A body of exactly the limit is kept. The HTTP server admits one byte more, so with the
    // default limit a body of 33554433 bytes still arrives here and gets this message.
    if (static_cast<std::int64_t>(request.body.size()) > _options.maxObjectBytes)
    {
        response.status = 413;
        response.set_content("the object is over the store's size limit", "text/plain");
        return;
    }
    const std::string md5 = Platform::Serial::Md5::Base64Of(BytesOf(request.body));
    // The Base64 texts are compared exactly; a missing header is refused like a wrong one.
    if (!request.has_header(kMd5Header) || request.get_header_value(kMd5Header) != md5)
    {
        response.status = 400;
        response.set_content("the body does not match its Content-MD5", "text/plain");
        return;
    }
    std::lock_guard lock(_mutex);
    if (_options.folder)
    {
        try
        {
            // The object path has no leading slash; an absolute right-hand side would replace the
            // folder instead of extending it.
            const std::filesystem::path file = *_options.folder / *path;
            std::filesystem::create_directories(file.parent_path());
            Platform::AtomicFile::Write(file, BytesOf(request.body));
        }
        catch (const std::exception& error)
        {
            response.status = 503;
            response.set_content(std::string("the object could not be kept: ") + error.what(), "text/plain");
            return;
        }
    }
    else
    {
        // An object already kept under the path is replaced. The digest is stored with it, so Get
        // need not compute it again.
        _objects[*path] = Object{request.body, md5};
    }
    response.status = 201;
}

// Returns a copy, so the lock is released before the answer is built.
std::optional<LocalObjectStore::Object> LocalObjectStore::Find(const std::string& path) const
{
    std::lock_guard lock(_mutex);
    if (!_options.folder)
    {
        const auto found = _objects.find(path);
        if (found == _objects.end())
            return std::nullopt;
        return found->second;
    }
    const std::filesystem::path file = *_options.folder / path;
    std::error_code error;
    // False for a missing file and for a directory, so a path that is only the parent of other
    // objects counts as missing.
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    Object object;
    object.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Only the body is on disk, so the digest is computed from the bytes just read.
    object.md5 = Platform::Serial::Md5::Base64Of(BytesOf(object.body));
    return object;
}

void LocalObjectStore::Get(const httplib::Request& request, httplib::Response& response)
{
    const std::optional<std::string> path = ObjectPath(request.target.substr(0, request.target.find('?')));
    if (!path)
    {
        response.status = 400;
        return;
    }
    std::optional<Object> object = Find(*path);
    // A kept object takes precedence: a PUT to this path replaces the built-in status, and a
    // DELETE brings it back.
    if (!object && *path == ServerStatusPath)
    {
        const std::string open = OpenStatus();
        object = Object{open, Platform::Serial::Md5::Base64Of(BytesOf(open))};
    }
    if (!object)
    {
        response.status = 404;
        return;
    }
    response.status = 200;
    response.set_header(kMd5Header, object->md5);
    // A HEAD request is answered with the same headers, the length included, and no body.
    response.set_content(std::move(object->body),
                         path->ends_with(".json") ? "application/json" : "application/octet-stream");
}

void LocalObjectStore::Delete(const httplib::Request& request, httplib::Response& response)
{
    const std::optional<std::string> path = ObjectPath(request.target.substr(0, request.target.find('?')));
    if (!path)
    {
        response.status = 400;
        return;
    }
    std::lock_guard lock(_mutex);
    bool removed = false;
    if (_options.folder)
    {
        std::error_code error;
        // remove would also delete an empty directory, hence the test for a regular file first.
        removed = std::filesystem::is_regular_file(*_options.folder / *path, error) &&
                  std::filesystem::remove(*_options.folder / *path, error);
    }
    else
    {
        removed = _objects.erase(*path) > 0;
    }
    response.status = removed ? 204 : 404;
}

void LocalObjectStore::Log(const httplib::Request& request, const httplib::Response& response) const
{
    if (!_options.log)
        return;
    std::string shown;
    for (const char c : request.path)
    {
        // request.path is already decoded, so a "%0A" in it would break the log line in two;
        // control bytes are shown as "?".
        const auto byte = static_cast<unsigned char>(c);
        shown += (byte < 0x20 || byte == 0x7f) ? '?' : c;
    }
    _options.log("store " + request.method + " " + shown + " " + std::to_string(response.status));
}

} // namespace Vantrel::LocalServices
