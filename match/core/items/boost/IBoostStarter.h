#pragma once

#include "match/core/items/BoostKindType.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Engine
{
class IAgent;
}

namespace Vantrel::Engine::Item
{

// The one entry point of boosts as the status effects use it (the parry's boost). The boost service
// registers the process's one instance; without one no boost starts.
class IBoostStarter
{
public:
    virtual ~IBoostStarter() = default;

    virtual void StartBoost(IAgent& agent, BoostKindType kind, const Platform::Vector3& velocity,
                            float angle) = 0;

    static IBoostStarter* Instance() { return Slot(); }
    static void SetInstance(IBoostStarter* starter) { Slot() = starter; }

private:
    static IBoostStarter*& Slot()
    {
        static IBoostStarter* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine::Item
