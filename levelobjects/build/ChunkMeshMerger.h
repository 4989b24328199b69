#pragma once

#include <array>
#include <memory>
#include <vector>

namespace Vantrel::Platform
{
class GameObject;
class Material;
class Mesh;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::Engine::UserLevelEditor
{

// Merges the tile meshes of one chunk into one mesh per material (a renderer's mesh filter's mesh, or its
// built-in mesh when it has no filter): collects the renderers of the placed
// tiles by shared material (in the order first met), then for each material builds "Combined Mesh ID
// <material>" under the pool on "Ground" with the merged mesh, and removes the objects that carried the
// meshes (the rest of a tile, its colliders among them, stays).
class ChunkMeshMerger
{
public:
    // Lists the mesh renderers on active objects of a placed tile's hierarchy under each of their materials.
    void Add(Platform::GameObject& tile);
    // Builds the merged objects under `pool` and removes the merged objects; returns the merged objects.
    std::vector<Platform::GameObject*> Merge(Platform::Transform& pool);

private:
    struct Entry
    {
        std::shared_ptr<Platform::Material> material;
        std::vector<Platform::GameObject*> objects;
    };

    std::vector<Entry> _entries;
    // The built-in meshes, made when first merged.
    std::array<std::shared_ptr<const Platform::Mesh>, 4> _builtIn;
};

} // namespace Vantrel::Engine::UserLevelEditor
