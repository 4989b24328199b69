/*
 * Builds a new mesh, so filters sharing the old one keep it.
 */
#include "platform/render/MeshFilter.h"

namespace Vantrel::Platform
{

void MeshFilter::SetPrimitive(PrimitiveType type)
{
    _mesh = std::make_shared<Mesh>(Mesh::FromPrimitive(type));
}

} // namespace Vantrel::Platform
