#pragma once

#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::LevelObjects
{

// A level-object manager's objects keyed by the order they were registered in (the order of their list in
// the level file, the same on every peer). Removing one renumbers those after it. Lookups of a negative,
// out-of-range or destroyed index log an error and give null.
template <class T> class IndexRegistry
{
public:
    explicit IndexRegistry(std::string kind) : _kind(std::move(kind)) {}

    // The object's index.
    int Register(T& object)
    {
        _objects.emplace_back(object);
        return static_cast<int>(_objects.size()) - 1;
    }

    void Remove(int index)
    {
        if (index >= 0 && index < Count())
        {
            _objects.erase(_objects.begin() + index);
        }
    }

    void Clear() { _objects.clear(); }

    int Count() const { return static_cast<int>(_objects.size()); }

    // The index of the object, or -1.
    int IndexOf(const T& object) const
    {
        for (int i = 0; i < Count(); ++i)
        {
            if (_objects[static_cast<std::size_t>(i)].Get() == &object)
            {
                return i;
            }
        }
        return -1;
    }

    // The live object of the index; null with an error when there is none.
    T* Find(int index) const
    {
        T* object = index >= 0 && index < Count() ? _objects[static_cast<std::size_t>(index)].Get() : nullptr;
        if (object == nullptr)
        {
            Platform::Debug::LogError(_kind + ": no object has the index " + std::to_string(index) +
                                      "; the call is ignored");
        }
        return object;
    }

    // Calls `visit(object, index)` for every live object in index order.
    template <class Visit> void ForEach(Visit&& visit) const
    {
        for (int i = 0; i < Count(); ++i)
        {
            if (T* object = _objects[static_cast<std::size_t>(i)].Get())
            {
                visit(*object, i);
            }
        }
    }

private:
    std::string _kind;
    std::vector<Platform::Ref<T>> _objects;
};

} // namespace Vantrel::Engine::LevelObjects
