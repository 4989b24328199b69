#pragma once

#include "platform/engine/Ref.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkId.h"
#include "platform/net/NetworkObject.h"

#include <cstddef>
#include <stdexcept>
#include <type_traits>

namespace Vantrel::Platform::Net
{

// A weak handle to a networked object's behaviour (or an interface a networked behaviour implements, found
// with dynamic_cast; or the NetworkObject itself). It reads as null from the moment the object is despawned,
// and stays null when a pooled instance is spawned again as another object, when it is destroyed or when it
// was given one that is not spawned. Hold an object that may go before you by this handle, never by a raw
// pointer.
template <class T> class NetworkRef
{
public:
    NetworkRef() = default;
    NetworkRef(std::nullptr_t) {}
    NetworkRef(T* target) { Bind(target); }
    NetworkRef(T& target) { Bind(&target); }

    // The target, or null when none was given or its object is no longer the spawned one it was given in.
    T* Get() const
    {
        T* target = _target.Get();
        const NetworkObject* object = _object.Get();
        return target != nullptr && object != nullptr && object->IsSpawned() && object->Id() == _id ? target
                                                                                                    : nullptr;
    }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    // A target was given and it has gone since (false for a handle that never had one).
    bool IsGone() const { return _bound && Get() == nullptr; }
    // The network id the target had when it was given (none for an empty handle).
    NetworkId Id() const { return _id; }

    void Reset() { *this = NetworkRef(); }

    friend bool operator==(const NetworkRef& a, std::nullptr_t) { return a.Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(const NetworkRef& other) const { return Get() == other.Get(); }

private:
    static NetworkObject* ObjectOf(T* target)
    {
        if constexpr (std::is_base_of_v<NetworkObject, T>)
        {
            return target;
        }
        else if constexpr (std::is_base_of_v<NetworkBehaviour, T>)
        {
            return target->Object();
        }
        else
        {
            static_assert(std::is_polymorphic_v<T>,
                          "NetworkRef<T> needs a networked behaviour or a polymorphic interface");
            auto* behaviour = dynamic_cast<NetworkBehaviour*>(target);
            return behaviour != nullptr ? behaviour->Object() : nullptr;
        }
    }

    void Bind(T* target)
    {
        NetworkObject* object = target != nullptr ? ObjectOf(target) : nullptr;
        if (object == nullptr || !object->IsSpawned())
        {
            return;
        }
        _target = Ref<T>(target);
        _object = Ref<NetworkObject>(object);
        _id = object->Id();
        _bound = true;
    }

    T& Checked() const
    {
        T* target = Get();
        if (target == nullptr)
        {
            throw std::logic_error("NetworkRef: the object is null or no longer spawned");
        }
        return *target;
    }

    Ref<T> _target;
    Ref<NetworkObject> _object;
    NetworkId _id;
    bool _bound = false;
};

} // namespace Vantrel::Platform::Net
