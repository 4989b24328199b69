#pragma once

#include "platform/services/IPushMessaging.h"

#include <string>
#include <vector>

namespace Vantrel::Platform::Services
{

// Messaging where the platform has none (Linux): no token, no message ever arrives; topic subscriptions
// succeed at once and are listed.
class SilentPushMessaging final : public IPushMessaging
{
public:
    Event<const std::string&>& TokenReceived() override { return _tokenReceived; }
    Event<const std::string&, const std::string&>& MessageReceived() override { return _messageReceived; }
    Task<void> SubscribeAsync(const std::string& topic) override
    {
        _topics.push_back(topic);
        return Task<void>::CompletedTask();
    }

    const std::vector<std::string>& Topics() const { return _topics; }

private:
    Event<const std::string&> _tokenReceived;
    Event<const std::string&, const std::string&> _messageReceived;
    std::vector<std::string> _topics;
};

} // namespace Vantrel::Platform::Services
