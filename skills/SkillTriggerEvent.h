#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{

// Starts the skill cool-downs of a round: raised when the running phase is entered and when the level
// editor spawns its test runner.
struct SkillTriggerEvent : Platform::BusEvent<SkillTriggerEvent>
{
    enum class E : std::int32_t
    {
        StartCoolTime = 0,
    };

    E EventType{};

    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(E eventType, const Platform::Net::NetworkRunner* source = nullptr)
    {
        SkillTriggerEvent& e = Instance();
        e.EventType = eventType;
        e.Source = source;
        Raise();
    }
};

} // namespace Vantrel::Engine
