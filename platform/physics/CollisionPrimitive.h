#pragma once

#include "platform/engine/FieldEnumNames.h"

namespace Vantrel::Platform
{

// The built-in shapes a MeshCollider can take by name, one unit across at scale 1 like the renderer's
// meshes of the same names: "Cube", a cube around the origin, and "Quad", a square in the x-y plane facing
// -z. "None" is no mesh.
enum class CollisionPrimitive
{
    None = 0,
    Cube = 1,
    Quad = 2,
};

} // namespace Vantrel::Platform

VANTREL_ENUM_FIELD_NAMES(Vantrel::Platform::CollisionPrimitive,
                         {"None", Vantrel::Platform::CollisionPrimitive::None},
                         {"Cube", Vantrel::Platform::CollisionPrimitive::Cube},
                         {"Quad", Vantrel::Platform::CollisionPrimitive::Quad});
