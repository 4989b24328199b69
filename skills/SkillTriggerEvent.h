#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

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

    static void Trigger(E eventType)
    {
        SkillTriggerEvent& e = Instance();
        e.EventType = eventType;
        Raise();
    }
};

} // namespace Vantrel::Engine
