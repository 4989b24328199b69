#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
class Transform;

// Combines the static meshes of one or more hierarchies into one mesh per material. Add lists the mesh
// renderers on active objects by shared material (in the order first met); Combine then builds, for each
// material, "Combined Mesh ID <material>" under a parent with a mesh filter holding the merged mesh (each
// renderer's filter mesh, or its built-in mesh when it has no filter, moved into the new object's space) and
// a renderer drawing it with that material, and takes the merged geometry off the scene.
//
// A renderer's material slot i draws sub-mesh i of its mesh (the last sub-mesh when the mesh has fewer).
class StaticMeshCombiner
{
public:
    // What leaves the scene once its geometry is merged.
    enum class Removal
    {
        // The objects that carried the meshes, with everything on and under them; a renderer is merged under
        // the first of its materials that is combined.
        Objects,
        // Only the mesh renderers and mesh filters; the objects, their other components and children stay.
        // Every material slot of a renderer is merged under its material.
        Renderers,
    };

    explicit StaticMeshCombiner(Removal removal = Removal::Renderers);

    // Lists the mesh renderers on active objects of `root`'s hierarchy, root included.
    void Add(GameObject& root);
    // Builds the combined objects under `parent` (on `layer` unless it is negative), removes the merged
    // geometry and forgets what was listed; returns the combined objects, one per material.
    std::vector<GameObject*> Combine(Transform& parent, int layer = -1);

    // Combines everything under `root` into combined objects placed under `root` itself.
    static std::vector<GameObject*> CombineUnder(GameObject& root);

private:
    struct Slot
    {
        MeshRenderer* renderer = nullptr;
        std::size_t index = 0;
    };
    struct Entry
    {
        std::shared_ptr<Material> material;
        std::vector<Slot> slots;
    };

    std::shared_ptr<const Mesh> MeshOf(MeshRenderer& renderer);

    Removal _removal;
    std::vector<Entry> _entries;
    // The built-in meshes, made when first merged.
    std::array<std::shared_ptr<const Mesh>, 4> _builtIn;
};

} // namespace Vantrel::Platform
