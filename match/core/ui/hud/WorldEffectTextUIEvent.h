#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>
#include <string>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::UI
{

// A floating text over the world (Show), or every such text hidden (HideAll).
struct WorldEffectTextUIEvent : Platform::BusEvent<WorldEffectTextUIEvent>
{
    enum class E : std::int32_t
    {
        Show = 0,
        HideAll = 1,
    };

    E EventType{};
    Platform::Vector3 WorldPosition;
    std::string Text;
    Platform::Color Colour;
    float Duration = 0.0f;
    // The peer that raised it (none when the raiser has no peer at hand).
    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(E eventType, const Platform::Vector3& worldPosition, const std::string& text,
                        const Platform::Color& colour, float duration,
                        const Platform::Net::NetworkRunner* source = nullptr)
    {
        WorldEffectTextUIEvent& e = Instance();
        e.EventType = eventType;
        e.WorldPosition = worldPosition;
        e.Text = text;
        e.Colour = colour;
        e.Duration = duration;
        e.Source = source;
        Raise();
    }
    static void Trigger(E eventType, const Platform::Net::NetworkRunner* source = nullptr)
    {
        Trigger(eventType, {}, {}, {}, 0.0f, source);
    }
};

} // namespace Vantrel::UI
