#include "platform/net/SessionLookup.h"

#include "platform/net/SessionDirectoryClient.h"

namespace Vantrel::Platform::Net
{

SessionLookup::SessionLookup(const SessionDirectoryLink& link, const std::string& name,
                             std::chrono::milliseconds timeout)
{
    if (const auto entry = link.StaticEntries.find(name); entry != link.StaticEntries.end())
    {
        _where = "the static session entries";
        SessionDirectoryAnswer answer;
        answer.Answered = true;
        answer.Outcome = SessionDirectory::Outcome::Found;
        answer.Address = entry->second;
        _answer = std::move(answer);
        return;
    }
    if (!link.Directory)
    {
        _where = "the static session entries (there is no session directory)";
        SessionDirectoryAnswer answer;
        answer.Answered = true;
        answer.Outcome = SessionDirectory::Outcome::NotFound;
        _answer = std::move(answer);
        return;
    }
    _where = "the session directory at " + link.Directory->ToString();
    if (!SessionDirectory::IsValidName(name))
    {
        SessionDirectoryAnswer answer;
        answer.Answered = true;
        answer.Outcome = SessionDirectory::Outcome::NotFound;
        _answer = std::move(answer);
        return;
    }
    _pending = std::async(std::launch::async, [client = SessionDirectoryClient(*link.Directory, timeout),
                                               name] { return client.Find(name); });
}

SessionLookup::~SessionLookup()
{
    if (_pending.valid())
    {
        _pending.wait();
    }
}

std::optional<SessionDirectoryAnswer> SessionLookup::Poll()
{
    if (!_answer && _pending.valid() &&
        _pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    {
        _answer = _pending.get();
    }
    return _answer;
}

} // namespace Vantrel::Platform::Net
