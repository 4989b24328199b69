#pragma once

#include <cstdint>

namespace Vantrel::Engine
{

// The tutorial steps.
enum class TutorialStep : std::int32_t
{
    InGameControl = 1,
};

} // namespace Vantrel::Engine
