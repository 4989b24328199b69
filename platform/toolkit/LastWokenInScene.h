#pragma once

#include "platform/engine/Ref.h"

namespace Vantrel::Platform
{

// Single-instance policy: one instance per scene; the one that woke last is the instance, and it is
// destroyed with its scene.
struct LastWokenInScene
{
    template <class T> static void OnWake(T& woken, Ref<T>& recorded) { recorded = &woken; }
};

} // namespace Vantrel::Platform
