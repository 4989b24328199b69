#pragma once

#include <cstdint>

namespace Vantrel::UI::Tutorial
{

// Whether a dialog blocks touches below it: while shown, until its lines are done, or never.
enum class BlockRaycastType : std::int32_t
{
    Block = 0,
    BlockExceptLast = 1,
    None = 2,
};

} // namespace Vantrel::UI::Tutorial
