#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialFieldCodec.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Vantrel::Platform
{

// The base of the components that draw their object (mesh and line renderers): its materials, its
// enabled flag (a disabled renderer draws nothing) and the layer of its object, which cameras cull by.
//
// Shared materials may be used by many renderers (the instances of one prefab share its materials). The
// first call of GetMaterial / GetMaterials gives the renderer its own copy of each and keeps it from then
// on, so writes change this renderer only; SharedMaterial then reads that copy too. Instantiating a
// renderer shares its shared materials and copies its own ones.
class Renderer : public Behaviour
{
public:
    Renderer() = default;
    Renderer(const Renderer& other);

    int Layer() const;

    // The first material (null when there is none).
    const std::shared_ptr<Material>& SharedMaterial() const;
    // Replaces the first material (adding one when there is none) with a shared one.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    VANTREL_SETTER_FIELD(Renderer, "materials", SetSharedMaterials);

    // The renderer's own copy of its first material, made on first use (from a "Standard" material when
    // the renderer has none).
    Material& GetMaterial();
    // The renderer's own copies of every material.
    std::vector<Material*> GetMaterials();
    // Whether the material at `index` is the renderer's own copy.
    bool IsInstance(std::size_t index) const { return index < _own.size() && _own[index]; }

    // What the renderer draws with at `index` (its own copy or the shared one), or null.
    const Material* MaterialForDrawing(std::size_t index = 0) const;

private:
    Material& Own(std::size_t index);

    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<bool> _own;
};

} // namespace Vantrel::Platform
