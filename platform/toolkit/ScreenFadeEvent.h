#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/toolkit/BusEvent.h"
#include "platform/toolkit/TweenCurve.h"

#include <cstdint>

namespace Vantrel::Platform
{

// Asks the screen faders of an id to cover the screen (FadeIn: from their inactive to their active opacity)
// or to uncover it (FadeOut: back to the inactive opacity) over a duration along a tween curve, in scaled or
// unscaled time. The world position is the place a fader may centre its look on; a full-screen fader
// ignores it.
struct ScreenFadeEvent : BusEvent<ScreenFadeEvent>
{
    enum class E : std::int32_t
    {
        FadeIn = 0,
        FadeOut = 1,
    };

    E EventType = E::FadeIn;
    float Duration = 0.0f;
    TweenCurve Curve = TweenCurve::Linear;
    int FaderId = 0;
    bool IgnoreTimeScale = false;
    Vector3 WorldPosition;

    static void Trigger(E eventType, float duration, TweenCurve curve, int faderId, bool ignoreTimeScale,
                        const Vector3& worldPosition = Vector3())
    {
        ScreenFadeEvent& e = Instance();
        e.EventType = eventType;
        e.Duration = duration;
        e.Curve = curve;
        e.FaderId = faderId;
        e.IgnoreTimeScale = ignoreTimeScale;
        e.WorldPosition = worldPosition;
        Raise();
    }
};

} // namespace Vantrel::Platform
