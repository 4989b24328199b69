#pragma once

namespace Vantrel::Platform
{

// One drawn copy of a built-in mesh, as the world shader reads it per instance.
struct MeshInstance
{
    float model[16];
    float color[4];
    float uvRect[4];
    // Mixed over the lit colour by its alpha.
    float tint[4];
    float lit;
    // Above 0: the outline shell, the mesh pushed outwards by this many world units.
    float extrude;
};

} // namespace Vantrel::Platform
