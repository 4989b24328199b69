#pragma once

#include <cstdint>

namespace Vantrel::Engine
{

// What a platform's trigger reports: runners coming in, or runners going out.
enum class TriggerMode : std::int32_t
{
    Enter = 0,
    Exit = 1,
};

} // namespace Vantrel::Engine
