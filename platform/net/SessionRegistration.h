#pragma once

#include "platform/net/NetAddress.h"
#include "platform/net/SessionDirectoryAnswer.h"
#include "platform/net/SessionDirectoryClient.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace Vantrel::Platform::Net
{

// A server's entry in the session directory for as long as the object lives: registered when made, renewed
// on a thread of its own at a third of the lease the directory gives (retried at that pace, and at least once
// a second, while the directory does not answer), removed when destroyed. A process that dies without the
// destructor leaves an entry that lapses with its lease. The owner key is drawn at random, so no other
// registration can renew or remove this one.
class SessionRegistration
{
public:
    // Registers at once (blocking up to the client's time-out) and starts the renewals.
    SessionRegistration(SessionDirectoryClient client, std::string name, NetAddress address);
    ~SessionRegistration();
    SessionRegistration(const SessionRegistration&) = delete;
    SessionRegistration& operator=(const SessionRegistration&) = delete;

    // The answer of the first registration (Registered, or Held when another server holds the name).
    const SessionDirectoryAnswer& First() const { return _first; }
    const std::string& Name() const { return _name; }
    // The renewals answered so far.
    int Renewals() const;

private:
    void RenewUntilStopped();
    std::chrono::milliseconds NextWait(const SessionDirectoryAnswer& answer) const;

    SessionDirectoryClient _client;
    std::string _name;
    NetAddress _address;
    std::string _owner;
    SessionDirectoryAnswer _first;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    int _renewals = 0;
    std::thread _thread;
};

} // namespace Vantrel::Platform::Net
