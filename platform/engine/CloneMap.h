#pragma once

#include "platform/engine/Ref.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{

class Object;

// Maps the objects of an instantiated original (its GameObjects and components) to their copies, so that a
// cloned component can point its references at the copy instead of the original (Component::OnCloned).
// The pairs are kept in the order they were added (a later pair of the same original replaces the earlier);
// the first look-up sorts them, so a copy of a small tree costs no more than a few pointer comparisons.
class CloneMap
{
public:
    void Add(const Object& original, Object& copy)
    {
        _pairs.emplace_back(&original, &copy);
        _sorted = false;
    }

    // The copy of `original`, or `original` itself when it lies outside the copied tree.
    template <class T> T* Map(T* original) const
    {
        if (original == nullptr)
        {
            return nullptr;
        }
        Object* copy = Find(static_cast<const Object*>(original));
        if (copy == nullptr)
        {
            return original;
        }
        return dynamic_cast<T*>(copy);
    }
    template <class T> Ref<T> Map(const Ref<T>& original) const { return Ref<T>(Map(original.Get())); }

    std::size_t Size() const
    {
        Sort();
        return _pairs.size();
    }

private:
    using Pair = std::pair<const Object*, Object*>;

    Object* Find(const Object* original) const
    {
        Sort();
        auto found = std::lower_bound(_pairs.begin(), _pairs.end(), original,
                                      [](const Pair& pair, const Object* key)
                                      { return std::less<const Object*>()(pair.first, key); });
        return found != _pairs.end() && found->first == original ? found->second : nullptr;
    }

    // Orders the pairs by original, keeping the last pair added of each.
    void Sort() const
    {
        if (_sorted)
        {
            return;
        }
        std::stable_sort(_pairs.begin(), _pairs.end(),
                         [](const Pair& a, const Pair& b)
                         { return std::less<const Object*>()(a.first, b.first); });
        std::vector<Pair> unique;
        unique.reserve(_pairs.size());
        for (std::size_t i = 0; i < _pairs.size(); ++i)
        {
            if (i + 1 < _pairs.size() && _pairs[i + 1].first == _pairs[i].first)
            {
                continue;
            }
            unique.push_back(_pairs[i]);
        }
        _pairs = std::move(unique);
        _sorted = true;
    }

    mutable std::vector<Pair> _pairs;
    mutable bool _sorted = true;
};

} // namespace Vantrel::Platform
