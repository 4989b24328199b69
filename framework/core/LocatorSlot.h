#pragma once

#include "platform/engine/Ref.h"

#include <memory>
#include <type_traits>

namespace Vantrel::Core
{

// One entry of the service locator. It keeps its last assignment until the next one, but holds the object
// weakly: once the object behind it is destroyed (an engine object removed, or a plain registry released by
// its owner) the entry reads null, so nothing can reach a destroyed manager through the locator.
template <class I> class LocatorSlot
{
public:
    LocatorSlot() = default;

    // The manager, or null when none was assigned or the last one assigned is gone.
    I* Get() const
    {
        if (_isEngineObject)
        {
            return _engineObject.Get();
        }
        return _plain.lock().get();
    }

    // An engine object (a component implementing the interface).
    void Set(I* engineObject)
    {
        _plain.reset();
        _engineObject = Platform::Ref<I>(engineObject);
        _isEngineObject = true;
        _assigned = engineObject != nullptr;
    }

    // A plain object shared with its owner.
    void Set(const std::shared_ptr<I>& plain)
    {
        _engineObject.Reset();
        _plain = plain;
        _isEngineObject = false;
        _assigned = plain != nullptr;
    }

    // True once something was assigned, also after that object is gone.
    bool WasAssigned() const { return _assigned; }

private:
    Platform::Ref<I> _engineObject;
    std::weak_ptr<I> _plain;
    bool _isEngineObject = false;
    bool _assigned = false;
};

} // namespace Vantrel::Core
