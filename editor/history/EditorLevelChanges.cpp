/*
 * Works out what differs between two level snapshots and how many entries that takes. Between
 * sends each cell map through a side-by-side walk that yields one change per differing cell, while
 * the link and checkpoint lists are compared and kept whole. Each change it keeps holds at least
 * one entry, which is why IsEmpty can rely on the count alone.
 */
#include "editor/history/EditorLevelChanges.h"

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

// Walks two maps of one order side by side and keeps every cell whose content differs.
template <class T>
std::vector<CellChange<T>> CellsChanged(const EditorRegistries::CellMap<T>& before,
                                        const EditorRegistries::CellMap<T>& after)
{
    std::vector<CellChange<T>> changes;
    const CellOrder less;
    auto b = before.begin();
    auto a = after.begin();
    // With cells (0,0) and (2,0) before, and (0,0) and (1,0) after, the walk compares (0,0), then
    // records (1,0) as added and (2,0) as removed.
    while (b != before.end() || a != after.end())
    {
        // The end tests come first so that neither iterator is dereferenced past its map. The
        // smaller cell is taken first, because the other map has already moved beyond it and
        // cannot hold it.
        if (a == after.end() || (b != before.end() && less(b->first, a->first)))
        {
            changes.push_back({b->first, b->second, std::nullopt});
            ++b;
        }
        else if (b == before.end() || less(a->first, b->first))
        {
            changes.push_back({a->first, std::nullopt, a->second});
            ++a;
        }
        else
        {
            // Neither cell sorts before the other, so both sides hold the same cell and only the
            // contents are left to compare.
            if (!(b->second == a->second))
            {
                changes.push_back({b->first, b->second, a->second});
            }
            ++b;
            ++a;
        }
    }
    return changes;
}

template <class T>
std::optional<ListChange<T>> ListChanged(const std::vector<T>& before, const std::vector<T>& after)
{
    // Order counts: the same entries in another sequence are a change.
    if (before == after)
    {
        return std::nullopt;
    }
    return ListChange<T>{before, after};
}

template <class T> std::size_t ListEntries(const std::optional<ListChange<T>>& change)
{
    // Both full copies count, so a list growing from 3 entries to 4 adds 7.
    return change ? change->Before.size() + change->After.size() : 0;
}

template <class T> std::size_t CellEntries(const std::vector<CellChange<T>>& changes)
{
    std::size_t count = 0;
    for (const auto& change : changes)
    {
        // An added or removed cell counts 1, an altered one 2.
        count += (change.Before ? 1 : 0) + (change.After ? 1 : 0);
    }
    return count;
}

} // namespace

EditorLevelChanges EditorLevelChanges::Between(const EditorLevelSnapshot& before,
                                               const EditorLevelSnapshot& after)
{
    EditorLevelChanges changes;
    changes.Tiles = CellsChanged(before.Tiles, after.Tiles);
    changes.Wires = CellsChanged(before.Wires, after.Wires);
    changes.Climbs = CellsChanged(before.Climbs, after.Climbs);
    changes.Interactions = CellsChanged(before.Interactions, after.Interactions);
    changes.RailConnections = CellsChanged(before.RailConnections, after.RailConnections);
    changes.PathBlockerConnections = ListChanged(before.PathBlockerConnections, after.PathBlockerConnections);
    changes.TeleportAreaConnections =
        ListChanged(before.TeleportAreaConnections, after.TeleportAreaConnections);
    changes.CheckPoints = ListChanged(before.CheckPoints, after.CheckPoints);
    changes.Decorations = CellsChanged(before.Decorations, after.Decorations);
    return changes;
}

bool EditorLevelChanges::IsEmpty() const
{
    return EntryCount() == 0;
}

std::size_t EditorLevelChanges::EntryCount() const
{
    return CellEntries(Tiles) + CellEntries(Wires) + CellEntries(Climbs) + CellEntries(Interactions) +
           CellEntries(RailConnections) + ListEntries(PathBlockerConnections) +
           ListEntries(TeleportAreaConnections) + ListEntries(CheckPoints) + CellEntries(Decorations);
}

} // namespace Vantrel::Engine::UserLevelEditor
