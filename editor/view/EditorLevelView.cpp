/*
 * Mirrors the level's registries as prefab instances under one root object, and shows a movable
 * ghost for a single object kind. Sync describes each registry entry as a Source plus a prefab
 * address, then walks the registry beside the instances from the previous call, so an entry whose
 * Source is unchanged keeps its object. Remake is the one place that spawns, for placed entries
 * and ghost alike, and Drop the one that destroys. Both sync methods do nothing once the root is
 * gone, and the lookups return what the last Sync left.
 */
#include "editor/view/EditorLevelView.h"

#include "editor/kinds/InteractionKindTemplates.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Transform.h"

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

enum RegistryKind : int
{
    TileRegistry = 1,
    WireRegistry = 2,
    ClimbRegistry = 3,
    ObjectRegistry = 4,
};

// An id outside the style list gives the empty address: with 3 styles, 0 to 2 are valid, while -1
// and 3 yield none. The static string keeps the returned reference valid after the call, which
// matters because Sync's describers store its address.
const std::string& StyleAddress(const UserBrush& brush, std::int32_t id)
{
    static const std::string none;
    if (id < 0 || static_cast<std::size_t>(id) >= brush.UserBrushStyles.size())
    {
        return none;
    }
    return brush.UserBrushStyles[static_cast<std::size_t>(id)].TargetObjectReference.RuntimeKey();
}

const std::string& KindAddress(const UserThemeData& theme, InteractionType type)
{
    static const std::string none;
    const InteractionData* entry = theme.FindInteraction(type);
    return entry != nullptr ? entry->EditorPrefabReference.RuntimeKey() : none;
}

} // namespace

EditorLevelView::EditorLevelView(Platform::GameObject& parent)
    : _root(Platform::GameObject::Create("EditorLevel"))
{
    _root.Get()->transform().SetParent(&parent.transform(), false);
}

void EditorLevelView::Sync(const EditorRegistries& registries, const UserThemeData& theme,
                           const EditorGrid& grid)
{
    if (!_root)
    {
        return;
    }
    SyncRegistry(
        _tiles, registries.Tiles,
        [&](const TileObjectInfo& tile, Source& from, const std::string*& address)
        {
            // The tile type plays no part in choosing the prefab; it is carried only in the
            // Source.
            from = {TileRegistry, tile.ID, static_cast<std::int32_t>(tile.TileType)};
            address = &StyleAddress(theme.TileBrush, tile.ID);
        },
        grid);
    SyncRegistry(
        _wires, registries.Wires,
        [&](const WireObjectInfo& wire, Source& from, const std::string*& address)
        {
            from = {WireRegistry, wire.ID, 0};
            address = &StyleAddress(theme.WireBrush, wire.ID);
        },
        grid);
    SyncRegistry(
        _climbs, registries.Climbs,
        [&](const ClimbObjectInfo& climb, Source& from, const std::string*& address)
        {
            from = {ClimbRegistry, climb.ID, static_cast<std::int32_t>(climb.Direction)};
            address = &StyleAddress(theme.ClimbBrush, climb.ID);
        },
        grid);
    SyncRegistry(
        _objects, registries.Interactions,
        [&](const InteractionInfo& info, Source& from, const std::string*& address)
        {
            // Without a placement the object counts as one cell, unrotated. Remake reads the
            // placement from this newly built Source, not from the one stored at an earlier sync.
            const InteractionLevelPlacement* placement = info.LevelPlacement.get();
            from = {ObjectRegistry,
                    static_cast<std::int32_t>(info.Type),
                    0,
                    placement,
                    placement != nullptr ? placement->GetSize() : Platform::Vector2Int{1, 1},
                    placement != nullptr ? placement->Angle().value_or(0.0f) : 0.0f};
            address = &KindAddress(theme, info.Type);
        },
        grid);
}

// A merge of two sequences, so the registry must iterate in CellOrder just as the instances do.
// With instances at cells A and C and a registry holding B and C, A is dropped, B is made before
// C, and C is only compared. The cell is the key and not part of the Source, so a moved entry is
// dropped at its old cell and made anew at the other.
template <class Registry, class Describe>
void EditorLevelView::SyncRegistry(Instances& instances, const Registry& registry, Describe describe,
                                   const EditorGrid& grid)
{
    const CellOrder before;
    auto next = instances.begin();
    for (const auto& [cell, entry] : registry)
    {
        while (next != instances.end() && before(next->first, cell))
        {
            Drop(next->second);
            next = instances.erase(next);
        }
        Source from;
        const std::string* address = nullptr;
        describe(entry, from, address);
        if (next != instances.end() && next->first == cell)
        {
            if (!(next->second.From == from))
            {
                Remake(next->second, cell, from, *address, grid);
            }
            ++next;
        }
        else
        {
            // The insertion lands before next, which stays on the instance still to be matched
            // with a later cell.
            auto made = instances.emplace_hint(next, cell, Instance{});
            Remake(made->second, cell, from, *address, grid);
        }
    }
    while (next != instances.end())
    {
        Drop(next->second);
        next = instances.erase(next);
    }
}

void EditorLevelView::Remake(Instance& instance, Platform::Vector2Int cell, const Source& from,
                             const std::string& address, const EditorGrid& grid)
{
    Drop(instance);
    // Stored before the address check, so an entry without a prefab keeps an empty instance and
    // Sync does not try it again while its Source stays equal.
    instance.From = from;
    if (address.empty() || !Platform::PrefabRegistry::Contains(address))
    {
        return;
    }
    Platform::GameObject* made =
        Platform::PrefabRegistry::Instantiate(address, &_root.Get()->transform(), false);
    if (made != nullptr)
    {
        const Platform::Vector2Int anchor =
            from.Placement != nullptr ? from.Placement->GetStartPoint(cell) : cell;
        made->transform().SetLocalPosition(grid.GetCellCenter(anchor, from.Size));
        // The object is newly spawned, so a zero angle has no earlier rotation to undo.
        if (from.Angle != 0.0f)
        {
            made->transform().SetLocalRotation(Platform::Quaternion::Euler(0.0f, 0.0f, from.Angle));
        }
        instance.Object = made;
    }
}

void EditorLevelView::Drop(Instance& instance)
{
    if (Platform::GameObject* old = instance.Object.Get())
    {
        Platform::Object::Destroy(*old);
    }
    instance.Object = nullptr;
}

void EditorLevelView::SyncGhost(const UserThemeData& theme, const EditorGrid& grid,
                                std::optional<InteractionType> kind, Platform::Vector2Int anchor)
{
    if (!_root)
    {
        return;
    }
    // Without a kind the ghost is hidden, not destroyed, so the same kind can reuse it later.
    if (!kind)
    {
        if (Platform::GameObject* ghost = _ghost.Object.Get(); ghost != nullptr && ghost->ActiveSelf())
        {
            ghost->SetActive(false);
        }
        return;
    }
    const auto kindTemplate = InteractionKindTemplates::TemplateOf(*kind);
    const Source from{ObjectRegistry, static_cast<std::int32_t>(*kind), 0, nullptr,
                      kindTemplate ? kindTemplate->Size : Platform::Vector2Int{1, 1}};
    // The second test covers a ghost that has no object although its Source matches; such a kind
    // is tried again on each call.
    if (!(_ghost.From == from) || !_ghost.Object)
    {
        Remake(_ghost, anchor, from, KindAddress(theme, *kind), grid);
    }
    if (Platform::GameObject* ghost = _ghost.Object.Get())
    {
        // The anchor is not in the Source, so a reused ghost has to be moved here on every call.
        ghost->transform().SetLocalPosition(grid.GetCellCenter(anchor, from.Size));
        if (!ghost->ActiveSelf())
        {
            ghost->SetActive(true);
        }
    }
}

// Tiles come before wires and wires before climbs. The first map holding the cell decides, even
// when its instance has no object and the result is null.
Platform::GameObject* EditorLevelView::PieceAt(Platform::Vector2Int cell) const
{
    for (const Instances* instances : {&_tiles, &_wires, &_climbs})
    {
        const auto at = instances->find(cell);
        if (at != instances->end())
        {
            return at->second.Object.Get();
        }
    }
    return nullptr;
}

Platform::GameObject* EditorLevelView::ObjectAt(Platform::Vector2Int cell) const
{
    const auto at = _objects.find(cell);
    return at != _objects.end() ? at->second.Object.Get() : nullptr;
}

} // namespace Vantrel::Engine::UserLevelEditor
