#pragma once

#include "platform/engine/Ref.h"

#include <unordered_map>

namespace Vantrel::Platform
{

class Object;

// Maps the objects of an instantiated original (its GameObjects and components) to their copies, so that a
// cloned component can point its references at the copy instead of the original (Component::OnCloned).
class CloneMap
{
public:
    void Add(const Object& original, Object& copy) { _map[&original] = &copy; }

    // The copy of `original`, or `original` itself when it lies outside the copied tree.
    template <class T> T* Map(T* original) const
    {
        if (original == nullptr)
        {
            return nullptr;
        }
        auto it = _map.find(static_cast<const Object*>(original));
        if (it == _map.end())
        {
            return original;
        }
        return dynamic_cast<T*>(it->second);
    }
    template <class T> Ref<T> Map(const Ref<T>& original) const { return Ref<T>(Map(original.Get())); }

    std::size_t Size() const { return _map.size(); }

private:
    std::unordered_map<const Object*, Object*> _map;
};

} // namespace Vantrel::Platform
