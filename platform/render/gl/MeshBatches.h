#pragma once

#include "platform/render/gl/MeshBatch.h"

#include <cstddef>
#include <vector>

namespace Vantrel::Platform
{

// Collects a camera's meshes into draw calls in the order they must be drawn:
// 1. opaque meshes, one call per key;
// 2. the outlines of opaque meshes (after the meshes, so a mesh hides the inner side of its shell);
// 3. transparent meshes by render queue, then farthest first, each followed by its outline; neighbours of
//    the same key share a call.
// The lists are kept from frame to frame, so a steady scene allocates nothing once warm.
class MeshBatches
{
public:
    void Clear();
    // An opaque mesh, or the outline of one when the key says so.
    void AddOpaque(const MeshBatchKey& key, const MeshInstance& instance);
    // A transparent mesh at `depth` along the view; `outline` (under `outlineKey`) is drawn right after it
    // when its extrude is above 0.
    void AddTransparent(int queue, float depth, const MeshBatchKey& key, const MeshInstance& instance,
                        const MeshBatchKey& outlineKey, const MeshInstance& outline);

    // The batches in drawing order (valid until the next Clear or Add).
    const std::vector<const MeshBatch*>& Ordered();
    std::size_t InstanceCount() const;

private:
    struct Transparent
    {
        int queue;
        float depth;
        MeshBatchKey key;
        MeshInstance instance;
        MeshBatchKey outlineKey;
        MeshInstance outline;
    };

    static MeshBatch& Find(std::vector<MeshBatch>& batches, const MeshBatchKey& key);
    void AppendTransparent(const MeshBatchKey& key, const MeshInstance& instance);

    std::vector<MeshBatch> _opaque;
    std::vector<MeshBatch> _outlines;
    std::vector<Transparent> _transparent;
    std::vector<MeshBatch> _transparentBatches;
    std::size_t _transparentUsed = 0;
    std::vector<const MeshBatch*> _ordered;
};

} // namespace Vantrel::Platform
