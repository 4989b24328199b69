#pragma once

#include <cstdint>

namespace Vantrel::Engine
{

// When a motion effect starts: as its state is entered, or while the state updates once its time is reached.
enum class MotionEffectActiveType : std::int32_t
{
    OnEnter = 0,
    OnUpdate = 1,
};

} // namespace Vantrel::Engine
