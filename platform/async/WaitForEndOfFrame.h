#pragma once

namespace Vantrel::Platform
{

// Yielded by a Routine (`co_yield WaitForEndOfFrame{};`) to resume at the end of the current frame, after
// rendering and before deferred destruction.
struct WaitForEndOfFrame
{
};

} // namespace Vantrel::Platform
