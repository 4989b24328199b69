#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>
#include <tuple>

namespace Vantrel::Engine::LevelObjects
{

// The local player took an orb: the HUD shows the gauge it refilled at the orb's place for a while.
struct OrbAcquireEffectUIEvent : Platform::BusEvent<OrbAcquireEffectUIEvent>
{
    enum class E : std::int32_t
    {
        SkillGaugeRecovered = 0,
        LifeGaugeRecovered = 1,
    };

    E EventType{};
    Platform::Vector3 WorldPosition;
    float Duration = 0.0f;

    static void Trigger(E type, const Platform::Vector3& position, float duration)
    {
        OrbAcquireEffectUIEvent& e = Instance();
        e.EventType = type;
        e.WorldPosition = position;
        e.Duration = duration;
        Raise();
    }

    std::tuple<E, Platform::Vector3, float> Deconstruct() const
    {
        return {EventType, WorldPosition, Duration};
    }
};

} // namespace Vantrel::Engine::LevelObjects
