#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveType.h"

#include <memory>

namespace Vantrel::Platform
{

// The geometry a mesh renderer on the same object draws in place of its built-in mesh. The mesh is shared:
// copies of the object (the instances of one prefab) draw the same mesh, and a change to it shows in all of
// them. In a description, "mesh" names a built-in mesh ("Cube", "Quad", ...) that the filter takes as its
// own new mesh.
class MeshFilter : public Cloneable<MeshFilter, Component>
{
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) = default;

    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    void SetPrimitive(PrimitiveType type);
    VANTREL_SETTER_FIELD(MeshFilter, "mesh", SetPrimitive);

private:
    std::shared_ptr<Mesh> _mesh;
};

} // namespace Vantrel::Platform
