/*
 * Computes the mask size from the ticks elapsed since a stored start tick, not by subtracting a
 * little per call, so running a tick again from the same state gives the same size. Run dispatches
 * on the step: DecreaseArea hands over to DecreaseAreaToZero when the hold ends, and that returns
 * the step to None. The caller has to set the first step and startTick.
 */
#include "hero/world/DeadZoneShrink.h"

#include <algorithm>

namespace Vantrel::Engine
{

void DeadZoneShrink::Run(State& state, std::int32_t tick, float tickDuration,
                         const DeadZoneSettings& settings)
{
    switch (state.step)
    {
    case Step::DecreaseDeadZoneArea:
        DecreaseArea(state, tick, tickDuration, settings);
        break;
    case Step::DecreaseDeadZoneAreaToZero:
        DecreaseAreaToZero(state, tick, tickDuration, settings);
        break;
    case Step::None:
        break;
    }
}

float DeadZoneShrink::GradientTime(float maskWidth, const DeadZoneSettings& settings)
{
    const float span = static_cast<float>(DeadZoneSettings::kAreaWidth) - settings.MinimumWidth;
    if (span <= 0.0f)
    {
        return 1.0f;
    }
    // Clamped below but not above: with a minimum width of 320, a mask 1120 wide gives 0.5 and one
    // 0 wide gives 1.2.
    return std::max(0.0f, 1.0f - (maskWidth - settings.MinimumWidth) / span);
}

void DeadZoneShrink::DecreaseArea(State& state, std::int32_t tick, float tickDuration,
                                  const DeadZoneSettings& settings)
{
    if (state.startTick == 0)
    {
        return;
    }
    // With a speed of 10, 30 seconds give t = 300: the height is 780 and the width about 1386.7,
    // unless a minimum stops them earlier.
    const float t = static_cast<float>(tick - state.startTick) * tickDuration * settings.DecreaseSpeed;
    state.mask.x =
        std::max(static_cast<float>(DeadZoneSettings::kAreaWidth) - t * DeadZoneSettings::kAreaRatio,
                 settings.MinimumWidth);
    state.mask.y = std::max(static_cast<float>(DeadZoneSettings::kAreaHeight) - t, settings.MinimumHeight);
    if (state.mask.x <= settings.MinimumWidth && state.mask.y <= settings.MinimumHeight)
    {
        // Set once, so the hold is timed from the first tick at the minimum. A state reused for
        // another shrink needs this back at 0.
        if (state.lastPhaseStartTick == 0)
        {
            state.lastPhaseStartTick = tick;
        }
        if (static_cast<float>(tick - state.lastPhaseStartTick) * tickDuration >= settings.LastPhaseStartTime)
        {
            state.step = Step::DecreaseDeadZoneAreaToZero;
        }
    }
}

void DeadZoneShrink::DecreaseAreaToZero(State& state, std::int32_t tick, float tickDuration,
                                        const DeadZoneSettings& settings)
{
    if (state.lastPhaseStartTick == 0)
    {
        return;
    }
    // Taking off the hold time makes t start near 0, so the size carries on from the minimum
    // without a jump.
    const float t =
        (static_cast<float>(tick - state.lastPhaseStartTick) * tickDuration - settings.LastPhaseStartTime) *
        settings.LastPhaseSpeed;
    state.mask.x = std::max(settings.MinimumWidth - t * DeadZoneSettings::kAreaRatio, 0.0f);
    state.mask.y = std::max(settings.MinimumHeight - t, 0.0f);
    if (state.mask.x <= 0.0f && state.mask.y <= 0.0f)
    {
        state.step = Step::None;
    }
}

} // namespace Vantrel::Engine
