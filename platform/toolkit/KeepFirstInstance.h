#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Platform
{

// Single-instance policy: the first instance to wake is kept across scene loads; a later duplicate destroys
// its own object.
struct KeepFirstInstance
{
    template <class T> static void OnWake(T& woken, Ref<T>& recorded)
    {
        T* current = recorded.Get();
        if (current == nullptr || current == &woken)
        {
            recorded = &woken;
            Object::DontDestroyOnLoad(woken.gameObject());
        }
        else
        {
            Object::Destroy(woken.gameObject());
        }
    }
};

} // namespace Vantrel::Platform
