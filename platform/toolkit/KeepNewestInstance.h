#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Platform
{

// Single-instance policy: the newest instance wins. The woken instance destroys the objects of every
// instance created before it ("before" by the engine's creation sequence, never a tie) and is kept across
// scene loads; when a newer one exists it destroys its own object instead.
struct KeepNewestInstance
{
    template <class T> static void OnWake(T& woken, Ref<T>& recorded)
    {
        bool newerExists = false;
        for (T* other : Object::FindObjectsOfType<T>(true))
        {
            if (other == &woken)
            {
                continue;
            }
            if (other->CreationSequence() < woken.CreationSequence())
            {
                Object::Destroy(other->gameObject());
            }
            else
            {
                newerExists = true;
            }
        }
        if (newerExists)
        {
            Object::Destroy(woken.gameObject());
            return;
        }
        Object::DontDestroyOnLoad(woken.gameObject());
        recorded = &woken;
    }
};

} // namespace Vantrel::Platform
