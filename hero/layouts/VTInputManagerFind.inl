#pragma once

// Included at the end of VTInputManager.h.

namespace Vantrel::Engine
{

template <class T> T* VTInputManager::FindInSet(Platform::GameObject& set)
{
    return set.GetComponentInChildren<T>(true);
}

} // namespace Vantrel::Engine
