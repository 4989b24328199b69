#pragma once

#include "platform/async/Task.h"
#include "platform/net/TickTimer.h"

#include <functional>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::UI
{

// The match's count-down screen: how long its display lasts, and the display itself, which ends on the
// shared timer and then calls onFinished. A countdown sync manager without a screen set takes the loaded
// screen that serves its peer.
class IInGameCountDownUI
{
public:
    virtual ~IInGameCountDownUI() = default;
    virtual float CountdownFrom() const = 0;
    virtual Platform::Task<void> Countdown(Platform::Net::NetworkRunner& runner,
                                           Platform::Net::TickTimer timer,
                                           std::function<void()> onFinished) = 0;
    // Whether the screen is the one of the peer's countdown (one of no peer in particular serves every peer).
    virtual bool Serves(const Platform::Net::NetworkRunner* peer) const
    {
        (void)peer;
        return true;
    }
};

} // namespace Vantrel::UI
