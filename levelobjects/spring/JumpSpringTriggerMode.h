#pragma once

#include <cstdint>

namespace Vantrel::Engine
{

// A spring's two areas: the outer one registers runners (and launches those arriving grounded), the one on
// its surface launches registered runners arriving in the air.
enum class JumpSpringTriggerMode : std::int32_t
{
    Register = 0,
    Touch = 1,
};

} // namespace Vantrel::Engine
