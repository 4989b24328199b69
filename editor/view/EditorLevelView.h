#pragma once

#include "editor/grid/CellOrder.h"
#include "editor/grid/EditorGrid.h"
#include "editor/registry/EditorRegistries.h"
#include "level/UserThemeData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2Int.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// The level being edited as engine objects under one root object of its own: every tile, wire and climb is
// an instance of its theme style's template, every level object an instance of its kind's editor template
// (the theme entry's EditorPrefabReference), centred on its footprint and turned about the view axis by its
// angle. Sync walks each registry beside the
// objects it made from it before (both in cell order) and makes again only what changed (a style, a shape, a
// kind, a move, a turn), so an unchanged frame costs one walk and no allocation. A template that is not
// registered leaves its cell without an object. The root and everything under it go with the root's parent:
// the view only destroys what Sync replaces, and does nothing once the root is gone.
class EditorLevelView
{
public:
    explicit EditorLevelView(Platform::GameObject& parent);

    EditorLevelView(const EditorLevelView&) = delete;
    EditorLevelView& operator=(const EditorLevelView&) = delete;

    void Sync(const EditorRegistries& registries, const UserThemeData& theme, const EditorGrid& grid);

    // Null once the parent is gone.
    Platform::GameObject* Root() const { return _root.Get(); }
    // The instance of the tile, wire or climb on the cell, or null.
    Platform::GameObject* PieceAt(Platform::Vector2Int cell) const;
    // The instance of the level object anchored on the cell, or null.
    Platform::GameObject* ObjectAt(Platform::Vector2Int cell) const;

    // The ghost of a placement: an instance of the kind's editor template on the footprint anchored at the
    // cell, made again only when the kind changes; none (hidden) for no kind.
    void SyncGhost(const UserThemeData& theme, const EditorGrid& grid, std::optional<InteractionType> kind,
                   Platform::Vector2Int anchor);
    // The ghost's instance, or null; inactive while hidden.
    Platform::GameObject* Ghost() const { return _ghost.Object.Get(); }

private:
    // What a cell's instance was made from: the registry (tile, wire, climb or object), the style index or
    // kind, the shape or direction, the placement and its footprint.
    struct Source
    {
        int Registry = 0;
        std::int32_t Id = 0;
        std::int32_t Shape = 0;
        const InteractionLevelPlacement* Placement = nullptr;
        Platform::Vector2Int Size{1, 1};
        float Angle = 0.0f;

        bool operator==(const Source&) const = default;
    };
    struct Instance
    {
        Source From;
        Platform::Ref<Platform::GameObject> Object;
    };
    using Instances = std::map<Platform::Vector2Int, Instance, CellOrder>;

    // Brings the instances of one registry up to it; `describe(entry, source, address)` tells what an entry
    // is made from.
    template <class Registry, class Describe>
    void SyncRegistry(Instances& instances, const Registry& registry, Describe describe,
                      const EditorGrid& grid);
    // Destroys the instance's object and makes the one the source calls for.
    void Remake(Instance& instance, Platform::Vector2Int cell, const Source& from, const std::string& address,
                const EditorGrid& grid);
    static void Drop(Instance& instance);

    Platform::Ref<Platform::GameObject> _root;
    Instances _tiles;
    Instances _wires;
    Instances _climbs;
    Instances _objects;
    Instance _ghost;
};

} // namespace Vantrel::Engine::UserLevelEditor
