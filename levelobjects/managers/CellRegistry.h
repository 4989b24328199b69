#pragma once

#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2Int.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Vantrel::Engine::LevelObjects
{

// A level-object manager's objects keyed by the cell their level record names: one object per cell, walked
// in the order they were registered. Every peer builds the level from the same file, so a cell names the
// same object everywhere. Lookups of a cell no live object holds log an error and give null.
template <class T> class CellRegistry
{
public:
    using Cell = Platform::Vector2Int;

    explicit CellRegistry(std::string kind) : _kind(std::move(kind)) {}

    // False (with an error) when the cell already holds a live object.
    bool Register(T& object, Cell cell)
    {
        if (Contains(cell))
        {
            Platform::Debug::LogError(_kind + ": the cell " + Text(cell) + " already holds an object; " +
                                      "the second one is not registered");
            return false;
        }
        _objects[cell] = Platform::Ref<T>(object);
        _order.push_back(cell);
        return true;
    }

    void Remove(Cell cell)
    {
        if (_objects.erase(cell) == 0)
        {
            return;
        }
        std::erase(_order, cell);
    }

    void Clear()
    {
        _objects.clear();
        _order.clear();
    }

    bool Contains(Cell cell) const
    {
        const auto found = _objects.find(cell);
        return found != _objects.end() && found->second.Get() != nullptr;
    }

    // The live object of the cell; null with an error when there is none.
    T* Find(Cell cell) const
    {
        const auto found = _objects.find(cell);
        T* object = found == _objects.end() ? nullptr : found->second.Get();
        if (object == nullptr)
        {
            Platform::Debug::LogError(_kind + ": no object holds the cell " + Text(cell) +
                                      "; the call is ignored");
        }
        return object;
    }

    // Calls `visit(object)` for every live object in registration order.
    template <class Visit> void ForEach(Visit&& visit) const
    {
        for (const Cell& cell : _order)
        {
            const auto found = _objects.find(cell);
            if (found != _objects.end())
            {
                if (T* object = found->second.Get())
                {
                    visit(*object);
                }
            }
        }
    }

    std::size_t Count() const { return _order.size(); }

    static std::string Text(Cell cell)
    {
        return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
    }

private:
    std::string _kind;
    std::unordered_map<Cell, Platform::Ref<T>> _objects;
    std::vector<Cell> _order;
};

} // namespace Vantrel::Engine::LevelObjects
