#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/ObjectLife.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Vantrel::Platform
{

// A weak handle to an engine object (a GameObject or any Component). It reads as null once its target has
// been removed: Object::Destroy only marks the target, which is removed at the end of the frame, so the
// handle keeps reading the object until then (use Object::IsDestroyRequested() to tell). T may also be an
// interface that engine components implement; the handle then finds the object with dynamic_cast.
template <class T> class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Bind(target); }
    Ref(T& target) { Bind(&target); }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other._target), _life(other._life)
    {
    }

    // The object, or null when none was given or it has been removed.
    T* Get() const { return (_life && _life->alive) ? _target : nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    // True when a target was given and it has been removed since (false for a handle that never had one).
    bool IsDestroyed() const { return _life && !_life->alive; }

    void Reset()
    {
        _target = nullptr;
        _life.reset();
    }

    // A handle of another type to the same object, null when the object is not a U.
    template <class U> Ref<U> As() const
    {
        T* t = Get();
        if constexpr (std::is_convertible_v<T*, U*>)
        {
            return Ref<U>(static_cast<U*>(t));
        }
        else
        {
            return Ref<U>(dynamic_cast<U*>(t));
        }
    }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    template <class U> bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U> friend class Ref;

    static const Object* ToObject(T* target)
    {
        if constexpr (std::is_base_of_v<Object, T>)
        {
            return static_cast<const Object*>(target);
        }
        else
        {
            static_assert(std::is_polymorphic_v<T>,
                          "Ref<T> needs an engine object type or a polymorphic interface");
            return dynamic_cast<const Object*>(target);
        }
    }

    void Bind(T* target)
    {
        if (target == nullptr)
        {
            return;
        }
        const Object* object = ToObject(target);
        if (object == nullptr)
        {
            return;
        }
        _target = target;
        _life = object->Life();
    }

    T& Checked() const
    {
        T* t = Get();
        if (t == nullptr)
        {
            throw std::logic_error("Ref: the object is null or has been destroyed");
        }
        return *t;
    }

    T* _target = nullptr;
    std::shared_ptr<const ObjectLife> _life;
};

} // namespace Vantrel::Platform

template <class T> struct std::hash<Vantrel::Platform::Ref<T>>
{
    std::size_t operator()(const Vantrel::Platform::Ref<T>& r) const noexcept
    {
        return std::hash<T*>()(r.Get());
    }
};
