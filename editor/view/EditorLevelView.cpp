#include "editor/view/EditorLevelView.h"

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
    for (const auto& [cell, tile] : registries.Tiles)
    {
        const Source from{TileRegistry, tile.ID, static_cast<std::int32_t>(tile.TileType)};
        Place(_pieces, cell, from, StyleAddress(theme.TileBrush, tile.ID), grid);
    }
    for (const auto& [cell, wire] : registries.Wires)
    {
        const Source from{WireRegistry, wire.ID, 0};
        Place(_pieces, cell, from, StyleAddress(theme.WireBrush, wire.ID), grid);
    }
    for (const auto& [cell, climb] : registries.Climbs)
    {
        const Source from{ClimbRegistry, climb.ID, static_cast<std::int32_t>(climb.Direction)};
        Place(_pieces, cell, from, StyleAddress(theme.ClimbBrush, climb.ID), grid);
    }
    for (const auto& [cell, info] : registries.Interactions)
    {
        const InteractionLevelPlacement* placement = info.LevelPlacement.get();
        const Source from{ObjectRegistry, static_cast<std::int32_t>(info.Type), 0, placement,
                          placement != nullptr ? placement->GetSize() : Platform::Vector2Int{1, 1}};
        Place(_objects, cell, from, KindAddress(theme, info.Type), grid);
    }
    DropUnseen(_pieces);
    DropUnseen(_objects);
}

void EditorLevelView::Place(Instances& instances, Platform::Vector2Int cell, const Source& from,
                            const std::string& address, const EditorGrid& grid)
{
    auto [at, added] = instances.try_emplace(cell);
    Instance& instance = at->second;
    instance.Seen = true;
    if (!added && instance.From == from)
    {
        return;
    }
    if (Platform::GameObject* old = instance.Object.Get())
    {
        Platform::Object::Destroy(*old);
    }
    instance.Object = nullptr;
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
        instance.Object = made;
    }
}

void EditorLevelView::DropUnseen(Instances& instances)
{
    for (auto at = instances.begin(); at != instances.end();)
    {
        if (!at->second.Seen)
        {
            if (Platform::GameObject* old = at->second.Object.Get())
            {
                Platform::Object::Destroy(*old);
            }
            at = instances.erase(at);
        }
        else
        {
            at->second.Seen = false;
            ++at;
        }
    }
}

Platform::GameObject* EditorLevelView::PieceAt(Platform::Vector2Int cell) const
{
    const auto at = _pieces.find(cell);
    return at != _pieces.end() ? at->second.Object.Get() : nullptr;
}

Platform::GameObject* EditorLevelView::ObjectAt(Platform::Vector2Int cell) const
{
    const auto at = _objects.find(cell);
    return at != _objects.end() ? at->second.Object.Get() : nullptr;
}

} // namespace Vantrel::Engine::UserLevelEditor
