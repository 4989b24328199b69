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
// shared timer and then calls onFinished.
class IInGameCountDownUI
{
public:
    virtual ~IInGameCountDownUI() = default;
    virtual float CountdownFrom() const = 0;
    virtual Platform::Task<void> Countdown(Platform::Net::NetworkRunner& runner,
                                           Platform::Net::TickTimer timer,
                                           std::function<void()> onFinished) = 0;
};

} // namespace Vantrel::UI
