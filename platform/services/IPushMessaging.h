#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Event.h"

#include <string>

namespace Vantrel::Platform::Services
{

// The messaging service: a registration token for this installation, messages sent to it, and topics.
class IPushMessaging
{
public:
    virtual ~IPushMessaging() = default;

    // The registration token (a secret: never logged).
    virtual Event<const std::string&>& TokenReceived() = 0;
    // A message's sender and id.
    virtual Event<const std::string&, const std::string&>& MessageReceived() = 0;
    virtual Task<void> SubscribeAsync(const std::string& topic) = 0;
};

} // namespace Vantrel::Platform::Services
