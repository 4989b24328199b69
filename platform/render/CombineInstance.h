#pragma once

#include "platform/engine/math/Matrix4x4.h"

#include <memory>

namespace Vantrel::Platform
{

class Mesh;

// One entry of a mesh merge: a sub-mesh of a mesh, moved by a matrix into the merged mesh's space.
struct CombineInstance
{
    std::shared_ptr<const Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform = Matrix4x4::Identity();
};

} // namespace Vantrel::Platform
