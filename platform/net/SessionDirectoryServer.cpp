/*
 * Runs the session directory behind an HTTP server. The constructor sets the routes, binds the
 * port and starts one thread for the accept loop, which runs until the destructor stops it. Each
 * handler checks its request first, then takes `_mutex` for its call into the directory, passes
 * the time from `_options.Now()`, and turns the result into a status and a JSON body. httplib
 * calls handlers from its worker threads, so that mutex is what keeps them apart from each other
 * and from Size().
 */
#include "platform/net/SessionDirectoryServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace Vantrel::Platform::Net
{

namespace
{

// Applied twice: as httplib's own payload limit and again in Body().
constexpr std::size_t MaxBodyBytes = 4096;

using Outcome = SessionDirectory::Outcome;

// These words are sent to clients as the "outcome" member, so changing one changes the protocol.
const char* OutcomeText(Outcome outcome)
{
    switch (outcome)
    {
    case Outcome::Registered:
        return "registered";
    case Outcome::Renewed:
        return "renewed";
    case Outcome::Held:
        return "held";
    case Outcome::Removed:
        return "removed";
    case Outcome::NotFound:
        return "not found";
    case Outcome::Full:
        return "full";
    case Outcome::Found:
        return "found";
    }
    return "?";
}

// The default covers Registered, Renewed, Removed and Found; an outcome added later is sent as 200
// until it gets a case here.
int StatusOf(Outcome outcome)
{
    switch (outcome)
    {
    case Outcome::Held:
        return 409;
    case Outcome::NotFound:
        return 404;
    case Outcome::Full:
        return 503;
    default:
        return 200;
    }
}

void Answer(httplib::Response& response, int status, const nlohmann::json& body)
{
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void Refuse(httplib::Response& response, const std::string& why)
{
    Answer(response, 400, {{"error", why}});
}

// The request's JSON object, or none (the response then says why).
std::optional<nlohmann::json> Body(const httplib::Request& request, httplib::Response& response)
{
    if (request.body.size() > MaxBodyBytes)
    {
        Refuse(response, "the body is too long");
        return std::nullopt;
    }
    // With exceptions turned off, malformed text gives a discarded value instead of a throw. That
    // value is not an object, so the one test below turns away both broken JSON and well-formed
    // JSON of another kind, such as [1].
    nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object())
    {
        Refuse(response, "the body is not a JSON object");
        return std::nullopt;
    }
    return body;
}

// A text member the check takes, or none.
std::optional<std::string> Text(const nlohmann::json& body, const char* member,
                                bool (*check)(std::string_view))
{
    const auto found = body.find(member);
    // The order matters: the iterator is read only once the member is known to exist, and the
    // string only once its type is known, since get_ref throws on a mismatch.
    if (found == body.end() || !found->is_string() || !check(found->get_ref<const std::string&>()))
    {
        return std::nullopt;
    }
    return found->get<std::string>();
}

} // namespace

SessionDirectoryServer::SessionDirectoryServer(Options options)
    : _options(std::move(options)), _directory(_options.Lease), _server(std::make_unique<httplib::Server>())
{
    _server->set_payload_max_length(MaxBodyBytes);
    // Routes are in place before the server listens, so the first request already finds its
    // handler.
    Route();
    // Both ways of binding end in one number: bind_to_any_port returns the port it got or a
    // negative value, and the yes or no of bind_to_port becomes the requested port or -1.
    const int port = _options.Port == 0
                         ? _server->bind_to_any_port(_options.Host)
                         : (_server->bind_to_port(_options.Host, _options.Port) ? _options.Port : -1);
    // Thrown before the thread starts: a constructor that throws gets no destructor call, so a
    // running thread would have nobody to join it.
    if (port <= 0)
    {
        throw std::runtime_error("the session directory cannot listen on " + _options.Host + ":" +
                                 std::to_string(_options.Port));
    }
    _port = static_cast<std::uint16_t>(port);
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A stop before the accept loop runs would be lost: the destructor could wait on it for ever.
    while (!_server->is_running())
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

SessionDirectoryServer::~SessionDirectoryServer()
{
    // stop() makes listen_after_bind return, which lets the join finish. The join must come before
    // the members go, because the handlers use them through `this`.
    _server->stop();
    if (_thread.joinable())
    {
        _thread.join();
    }
}

std::size_t SessionDirectoryServer::Size()
{
    // The lock also covers the call to the clock, here and in the handlers, so a clock passed in
    // through the options must not call back into this server.
    const std::lock_guard lock(_mutex);
    return _directory.Size(_options.Now());
}

void SessionDirectoryServer::Route()
{
    _server->Post("/register",
                  [this](const httplib::Request& request, httplib::Response& response)
                  {
                      const std::optional<nlohmann::json> body = Body(request, response);
                      if (!body)
                      {
                          return;
                      }
                      const auto name = Text(*body, "name", SessionDirectory::IsValidName);
                      const auto owner = Text(*body, "owner", SessionDirectory::IsValidName);
                      const auto host = Text(*body, "host", SessionDirectory::IsValidHost);
                      const auto port = body->find("port");
                      // The port is compared as 64 bits before it is narrowed below: 65537 cast
                      // straight to 16 bits would become port 1. A port sent as "7777" or 7777.5
                      // is refused too, as it is no JSON integer.
                      if (!name || !owner || !host || port == body->end() || !port->is_number_integer() ||
                          port->get<std::int64_t>() < 1 || port->get<std::int64_t>() > 65535)
                      {
                          Refuse(response, "a registration needs a name, an owner, a host and a port");
                          return;
                      }
                      const NetAddress address{*host, static_cast<std::uint16_t>(port->get<std::int64_t>())};
                      // Taken only after the checks, so a refused request never waits for the
                      // directory.
                      const std::lock_guard lock(_mutex);
                      const Outcome outcome = _directory.Register(*name, address, *owner, _options.Now());
                      // The lease goes out with every outcome, a 409 or 503 included; a
                      // registering server can take its renewal pace from it.
                      Answer(response, StatusOf(outcome),
                             {{"outcome", OutcomeText(outcome)}, {"leaseMs", _directory.Lease().count()}});
                  });
    _server->Post("/remove",
                  [this](const httplib::Request& request, httplib::Response& response)
                  {
                      const std::optional<nlohmann::json> body = Body(request, response);
                      if (!body)
                      {
                          return;
                      }
                      const auto name = Text(*body, "name", SessionDirectory::IsValidName);
                      const auto owner = Text(*body, "owner", SessionDirectory::IsValidName);
                      if (!name || !owner)
                      {
                          Refuse(response, "a removal needs a name and an owner");
                          return;
                      }
                      const std::lock_guard lock(_mutex);
                      // The owner goes along with the name, so the directory can answer Held
                      // instead of removing another owner's entry.
                      const Outcome outcome = _directory.Remove(*name, *owner, _options.Now());
                      Answer(response, StatusOf(outcome), {{"outcome", OutcomeText(outcome)}});
                  });
    _server->Get(
        "/find",
        [this](const httplib::Request& request, httplib::Response& response)
        {
            // A missing parameter reads as an empty string, so it needs no test of its own before
            // the name check.
            const std::string name = request.get_param_value("name");
            if (!SessionDirectory::IsValidName(name))
            {
                Refuse(response, "a lookup needs a session name");
                return;
            }
            const std::lock_guard lock(_mutex);
            const std::optional<NetAddress> found = _directory.Find(name, _options.Now());
            if (!found)
            {
                Answer(response, 404, {{"outcome", OutcomeText(Outcome::NotFound)}});
                return;
            }
            Answer(response, 200,
                   {{"outcome", OutcomeText(Outcome::Found)}, {"host", found->Host}, {"port", found->Port}});
        });
}

} // namespace Vantrel::Platform::Net
