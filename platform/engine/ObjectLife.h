#pragma once

namespace Vantrel::Platform
{

// The liveness flag shared between an engine object and the Ref<T> handles that point at it.
// The object clears it when it is removed at the end of the frame (or torn down with the engine).
struct ObjectLife
{
    bool alive = true;
};

} // namespace Vantrel::Platform
