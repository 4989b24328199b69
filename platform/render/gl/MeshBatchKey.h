#pragma once

#include "platform/render/PrimitiveType.h"

#include <GL/glcorearb.h>

namespace Vantrel::Platform
{

// What the instances of one draw call share.
struct MeshBatchKey
{
    PrimitiveType mesh = PrimitiveType::Cube;
    bool coarse = false;
    GLuint texture = 0;
    // Faces away from the camera are skipped: closed meshes; mirrored ones (negative scale) turn inside out.
    bool cull = false;
    bool mirrored = false;
    // An outline shell: only its inner faces are drawn, so the mesh in front of them hides all but the rim.
    bool outline = false;

    friend bool operator==(const MeshBatchKey&, const MeshBatchKey&) = default;
};

} // namespace Vantrel::Platform
