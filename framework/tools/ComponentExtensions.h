#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Tools
{

class ComponentExtensions
{
public:
    ComponentExtensions() = delete;

    // Sets the active flag of the component's object, only when its own flag differs; nothing for a null or
    // destroyed component.
    static void SetActive(Platform::Component* component, bool value);
    template <class T> static void SetActive(const Platform::Ref<T>& component, bool value)
    {
        SetActive(static_cast<Platform::Component*>(component.Get()), value);
    }
};

} // namespace Vantrel::Tools
