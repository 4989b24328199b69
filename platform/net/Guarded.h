#pragma once

#include "platform/engine/Debug.h"

#include <exception>

namespace Vantrel::Platform::Net
{

// Runs game code called by the runner (callbacks, behaviours, providers): an exception is logged and the
// runner goes on.
template <class Function> void Guarded(Function&& function)
{
    try
    {
        function();
    }
    catch (const std::exception& e)
    {
        Debug::LogException(e);
    }
}

} // namespace Vantrel::Platform::Net
