#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/ObjectLife.h"

#include <memory>

namespace Vantrel::Platform::Net
{

// A non-owning pointer to something that implements an interface the runner calls (a callbacks listener, an
// object provider, a scene-manager hook). When the implementation is an engine object the pointer reads as
// null once that object has been removed; otherwise the owner must keep it alive while it is registered.
template <class T> class InterfaceRef
{
public:
    InterfaceRef() = default;
    InterfaceRef(T* target) : _target(target)
    {
        if (const auto* object = dynamic_cast<const Object*>(target))
        {
            _life = object->Life();
        }
    }

    T* Get() const
    {
        if (_life && !_life->alive)
        {
            return nullptr;
        }
        return _target;
    }
    // The same target, alive or not (for removal by identity).
    T* Raw() const { return _target; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _target = nullptr;
    std::shared_ptr<const ObjectLife> _life;
};

} // namespace Vantrel::Platform::Net
