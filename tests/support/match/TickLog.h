#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkRunner.h"

#include <functional>

namespace Vantrel::Engine::Testing
{

// A networked object's behaviour that calls its hook after every tick its peer runs, forward or again; the
// newest run of a tick comes last, so a log keyed by tick keeps the peer's final word on each tick.
class TickLog final : public Platform::Cloneable<TickLog, Platform::Net::NetworkBehaviour>
{
public:
    std::function<void(Platform::Net::NetworkRunner&)> onTick;

protected:
    void NetworkAfterTick() override
    {
        if (onTick)
        {
            onTick(*Runner());
        }
    }
};

} // namespace Vantrel::Engine::Testing
