#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkRunner.h"

#include <functional>

namespace Vantrel::Engine::Testing
{

// Calls its hook after every tick its peer runs, forward or again; the newest run of a tick comes last.
class RunnerTickLog final : public Platform::Cloneable<RunnerTickLog, Platform::Net::NetworkBehaviour>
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
