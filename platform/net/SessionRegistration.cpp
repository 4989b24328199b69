/*
 * Keeps one name registered in the directory. The constructor makes the first request itself, then
 * a thread repeats it until the destructor sets `_stopping`, wakes and joins it, and removes the
 * entry. `_mutex` guards `_stopping` and `_renewals`.
 */
#include "platform/net/SessionRegistration.h"

#include "platform/engine/Debug.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace Vantrel::Platform::Net
{

namespace
{

// Four 32-bit draws of eight hex digits each, zero-padded, so the key always has 32 characters;
// `part` has a ninth place for the terminator.
std::string RandomOwnerKey()
{
    std::random_device device;
    std::string key;
    for (int i = 0; i < 4; ++i)
    {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
        key += part;
    }
    return key;
}

} // namespace

SessionRegistration::SessionRegistration(SessionDirectoryClient client, std::string name, NetAddress address)
    : _client(std::move(client)), _name(std::move(name)), _address(std::move(address)),
      _owner(RandomOwnerKey())
{
    _first = _client.Register(_name, _address, _owner);
    if (_first.Is(SessionDirectory::Outcome::Held))
    {
        // Another server holds the name: nothing of ours to renew or remove.
        return;
    }
    if (!_first.Answered)
    {
        Debug::LogWarning("Session directory: " + _first.Error + "; the registration of '" + _name +
                          "' is tried again");
    }
    _thread = std::thread([this] { RenewUntilStopped(); });
}

SessionRegistration::~SessionRegistration()
{
    // No thread means the name was held by another server at the start, so there is no entry to
    // remove.
    if (!_thread.joinable())
    {
        return;
    }
    {
        // Released before the join: the thread needs this mutex to wake and leave its loop.
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
    // Only after the join, or a renewal still under way could register the name again.
    const SessionDirectoryAnswer removed = _client.Remove(_name, _owner);
    if (!removed.Answered)
    {
        Debug::LogWarning("Session directory: " + removed.Error + "; the entry of '" + _name + "' lapses");
    }
}

int SessionRegistration::Renewals() const
{
    const std::lock_guard lock(_mutex);
    return _renewals;
}

std::chrono::milliseconds SessionRegistration::NextWait(const SessionDirectoryAnswer& answer) const
{
    using std::chrono::milliseconds;
    if (!answer.Answered || answer.Lease <= milliseconds(0))
    {
        return milliseconds(1000);
    }
    // A lease of 15000 ms gives a wait of 5000; 20 ms gives 6, raised to 10; 300000 ms gives
    // 100000, cut to 60000.
    return std::clamp(answer.Lease / 3, milliseconds(10), milliseconds(1000 * 60));
}

void SessionRegistration::RenewUntilStopped()
{
    SessionDirectoryAnswer last = _first;
    std::unique_lock lock(_mutex);
    // wait_for returns false when the time runs out, which means renew, and true once `_stopping`
    // is set. It tests the flag before sleeping, so a stop set during a request is not missed.
    while (!_wake.wait_for(lock, NextWait(last), [this] { return _stopping; }))
    {
        // The request runs unlocked, so Renewals() and the destructor's flag do not wait on the
        // network.
        lock.unlock();
        const bool answeredBefore = last.Answered;
        const bool heldBefore = last.Is(SessionDirectory::Outcome::Held);
        last = _client.Register(_name, _address, _owner);
        // Said once per change: a directory that stays away does not fill the log.
        if (last.Is(SessionDirectory::Outcome::Held) && !heldBefore)
        {
            Debug::LogError("Session directory: '" + _name + "' is held by another server now");
        }
        else if (!last.Answered && answeredBefore)
        {
            Debug::LogWarning("Session directory: " + last.Error);
        }
        else if (last.Answered && !answeredBefore)
        {
            Debug::Log("Session directory: '" + _name + "' registered at " + _address.ToString());
        }
        lock.lock();
        if (last.Answered)
        {
            ++_renewals;
        }
    }
}

} // namespace Vantrel::Platform::Net
