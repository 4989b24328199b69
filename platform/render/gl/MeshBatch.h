#pragma once

#include "platform/render/gl/MeshBatchKey.h"
#include "platform/render/gl/MeshInstance.h"

#include <vector>

namespace Vantrel::Platform
{

// The instances drawn by one call.
struct MeshBatch
{
    MeshBatchKey key;
    std::vector<MeshInstance> instances;
};

} // namespace Vantrel::Platform
