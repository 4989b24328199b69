#pragma once

#include "hero/world/DeadZoneSettings.h"
#include "platform/engine/math/Vector2.h"

#include <cstdint>

namespace Vantrel::Engine
{

// The dead zone's size over time: from the full reference area it shrinks at the decrease speed down to the
// minimum, holds there for the last phase's start time, then shrinks to nothing at the last phase's speed.
// Heights shrink at the speed, widths 1920/1080 times as fast. Ticks are simulation ticks.
class DeadZoneShrink
{
public:
    enum class Step
    {
        None,
        DecreaseDeadZoneArea,
        DecreaseDeadZoneAreaToZero,
    };

    struct State
    {
        Step step = Step::None;
        // Shrinking began at this tick (0: not begun).
        std::int32_t startTick = 0;
        // The minimum was first reached at this tick (0: not yet).
        std::int32_t lastPhaseStartTick = 0;
        Platform::Vector2 mask{static_cast<float>(DeadZoneSettings::kAreaWidth),
                               static_cast<float>(DeadZoneSettings::kAreaHeight)};
    };

    // Runs the current step for the tick: updates the mask size, the last phase's start tick and the step.
    static void Run(State& state, std::int32_t tick, float tickDuration, const DeadZoneSettings& settings);
    // 0 at the full width, 1 at the minimum width: where the colour gradients are read.
    static float GradientTime(float maskWidth, const DeadZoneSettings& settings);

private:
    static void DecreaseArea(State& state, std::int32_t tick, float tickDuration,
                             const DeadZoneSettings& settings);
    static void DecreaseAreaToZero(State& state, std::int32_t tick, float tickDuration,
                                   const DeadZoneSettings& settings);
};

} // namespace Vantrel::Engine
