/*
 * Turns each call into one HTTP request to the directory and its reply into a
 * SessionDirectoryAnswer. Exchange does the sending and uses OutcomeOf to judge the status and
 * body; the methods then read the extra fields they need. A failed connection or a reply that
 * makes no sense comes back as Answered false with an Error. The methods change no member, so
 * calls share only the address and the time-out.
 */
#include "platform/net/SessionDirectoryClient.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>

namespace Vantrel::Platform::Net
{

namespace
{

using Outcome = SessionDirectory::Outcome;

std::optional<Outcome> OutcomeOf(int status, const nlohmann::json& body)
{
    // The type is checked before the read because nlohmann's get throws on a wrong type, and
    // operator[] on a const object needs the key to exist.
    const std::string text = body.is_object() && body.contains("outcome") && body["outcome"].is_string()
                                 ? body["outcome"].get<std::string>()
                                 : std::string();
    // Only status 200 needs the body's word to tell outcomes apart. The others are settled by the
    // status alone, so a 409 with an empty body is still Held.
    switch (status)
    {
    case 200:
        if (text == "registered")
        {
            return Outcome::Registered;
        }
        if (text == "renewed")
        {
            return Outcome::Renewed;
        }
        if (text == "removed")
        {
            return Outcome::Removed;
        }
        if (text == "found")
        {
            return Outcome::Found;
        }
        return std::nullopt;
    case 404:
        return Outcome::NotFound;
    case 409:
        return Outcome::Held;
    case 503:
        return Outcome::Full;
    default:
        return std::nullopt;
    }
}

} // namespace

// A time-out of zero or less becomes 1 ms.
SessionDirectoryClient::SessionDirectoryClient(NetAddress directory, std::chrono::milliseconds timeout)
    : _directory(std::move(directory)), _timeout(std::max(timeout, std::chrono::milliseconds(1)))
{
}

namespace
{

// Sends one request and reads the answer's outcome and body; `answer.Answered` stays false when none came.
template <class Send>
nlohmann::json Exchange(const NetAddress& directory, std::chrono::milliseconds timeout, Send send,
                        SessionDirectoryAnswer& answer)
{
    httplib::Client client(directory.Host, directory.Port);
    // The limit applies to connecting, reading and writing separately, so with 500 ms a call that
    // connects in 400 and waits 400 for the answer still succeeds after 800.
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);
    client.set_keep_alive(false);
    const httplib::Result result = send(client);
    // False only when no HTTP response came; an error status such as 500 is a result and is judged
    // below.
    if (!result)
    {
        answer.Error = "the session directory at " + directory.ToString() +
                       " did not answer: " + httplib::to_string(result.error());
        return {};
    }
    // With exceptions off, a body that is not JSON parses to a discarded value, which fails the
    // is_object tests instead of throwing.
    nlohmann::json body = nlohmann::json::parse(result->body, nullptr, false);
    const std::optional<Outcome> outcome = OutcomeOf(result->status, body);
    if (!outcome)
    {
        answer.Error = "the session directory at " + directory.ToString() + " answered status " +
                       std::to_string(result->status);
        if (body.is_object() && body.contains("error") && body["error"].is_string())
        {
            answer.Error += ": " + body["error"].get<std::string>();
        }
        // The caller gets a null value here and must look at Answered before reading from it.
        return {};
    }
    answer.Answered = true;
    answer.Outcome = *outcome;
    return body;
}

} // namespace

SessionDirectoryAnswer SessionDirectoryClient::Register(const std::string& name, const NetAddress& address,
                                                        const std::string& owner) const
{
    SessionDirectoryAnswer answer;
    const std::string request = nlohmann::json{
        {"name", name},
        {"owner", owner},
        {"host", address.Host},
        {"port", address.Port}}.dump();
    const nlohmann::json body = Exchange(
        _directory, _timeout,
        [&](httplib::Client& client) { return client.Post("/register", request, "application/json"); },
        answer);
    // contains is false on anything but an object, so a body of another shape just leaves the
    // lease at 0.
    if (answer.Answered && body.contains("leaseMs") && body["leaseMs"].is_number_integer())
    {
        // A negative lease is raised to 0.
        answer.Lease =
            std::chrono::milliseconds(std::max<std::int64_t>(0, body["leaseMs"].get<std::int64_t>()));
    }
    return answer;
}

SessionDirectoryAnswer SessionDirectoryClient::Remove(const std::string& name, const std::string& owner) const
{
    SessionDirectoryAnswer answer;
    const std::string request = nlohmann::json{{"name", name}, {"owner", owner}}.dump();
    // The outcome already in the answer is all a removal needs, so the body is ignored.
    Exchange(
        _directory, _timeout,
        [&](httplib::Client& client) { return client.Post("/remove", request, "application/json"); }, answer);
    return answer;
}

SessionDirectoryAnswer SessionDirectoryClient::Find(const std::string& name) const
{
    SessionDirectoryAnswer answer;
    const nlohmann::json body = Exchange(
        _directory, _timeout,
        [&](httplib::Client& client) {
            // Passing the name as a parameter lets httplib escape characters such as '&' that a
            // valid name may hold.
            return client.Get("/find", httplib::Params{{"name", name}}, httplib::Headers{});
        },
        answer);
    if (answer.Is(Outcome::Found))
    {
        // Each type test stands before the read that relies on it. The port is compared as 64 bits
        // before it is narrowed, so 65537 is refused instead of turning into 1.
        const bool readable = body.is_object() && body.contains("host") && body["host"].is_string() &&
                              SessionDirectory::IsValidHost(body["host"].get<std::string>()) &&
                              body.contains("port") && body["port"].is_number_integer() &&
                              body["port"].get<std::int64_t>() >= 1 &&
                              body["port"].get<std::int64_t>() <= 65535;
        if (!readable)
        {
            // Outcome stays Found, but with Answered false Is(Found) no longer holds, so callers
            // do not go looking for an address.
            answer.Answered = false;
            answer.Error =
                "the session directory at " + _directory.ToString() + " sent an entry that does not read";
            return answer;
        }
        answer.Address = NetAddress{body["host"].get<std::string>(),
                                    static_cast<std::uint16_t>(body["port"].get<std::int64_t>())};
    }
    return answer;
}

} // namespace Vantrel::Platform::Net
