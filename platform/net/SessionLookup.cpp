/*
 * Resolves a session name from the static entries or, failing those, from the directory on a
 * detached thread. The constructor either stores a final answer or starts that thread, and Poll()
 * later collects its result from the shared slot.
 */
#include "platform/net/SessionLookup.h"

#include "platform/net/SessionDirectoryClient.h"

#include <mutex>
#include <thread>

namespace Vantrel::Platform::Net
{

// Where the asking thread leaves the directory's answer.
struct SessionLookup::Slot
{
    std::mutex Mutex;
    std::optional<SessionDirectoryAnswer> Answer;
};

SessionLookup::SessionLookup(const SessionDirectoryLink& link, const std::string& name,
                             std::chrono::milliseconds timeout)
{
    // Static names skip IsValidName, so an entry may have a name the directory would not take.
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
    // An invalid name is answered as NotFound here, without a request.
    if (!SessionDirectory::IsValidName(name))
    {
        SessionDirectoryAnswer answer;
        answer.Answered = true;
        answer.Outcome = SessionDirectory::Outcome::NotFound;
        _answer = std::move(answer);
        return;
    }
    // The thread holds its own reference and copies, so the slot outlives a destroyed lookup.
    _pending = std::make_shared<Slot>();
    std::thread(
        [slot = _pending, client = SessionDirectoryClient(*link.Directory, timeout), name]
        {
            SessionDirectoryAnswer answer = client.Find(name);
            const std::lock_guard lock(slot->Mutex);
            slot->Answer = std::move(answer);
        })
        .detach();
}

std::optional<SessionDirectoryAnswer> SessionLookup::Poll()
{
    if (!_answer && _pending)
    {
        // Waits briefly at most: the thread locks only to store its answer, not during the
        // request.
        const std::lock_guard lock(_pending->Mutex);
        _answer = std::move(_pending->Answer);
    }
    return _answer;
}

} // namespace Vantrel::Platform::Net
