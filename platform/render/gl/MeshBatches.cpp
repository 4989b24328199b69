/*
 * Sorts mesh instances into batches and lists them in drawing order. Opaque meshes and outlines
 * are grouped by key as they are added, while transparent ones are kept singly until Ordered sorts
 * and merges them. A frame runs Clear, the Add calls, then Ordered, whose result points into the
 * lists held here.
 */
#include "platform/render/gl/MeshBatches.h"

#include <algorithm>

namespace Vantrel::Platform
{

// Empties the opaque and outline batches but keeps them with their keys and storage for the next
// frame; those left unused are skipped by Ordered.
void MeshBatches::Clear()
{
    for (MeshBatch& batch : _opaque)
    {
        batch.instances.clear();
    }
    for (MeshBatch& batch : _outlines)
    {
        batch.instances.clear();
    }
    _transparent.clear();
}

// A linear search by key. The reference is good only until the next new key, as growing the vector
// may move its batches.
MeshBatch& MeshBatches::Find(std::vector<MeshBatch>& batches, const MeshBatchKey& key)
{
    for (MeshBatch& batch : batches)
    {
        if (batch.key == key)
        {
            return batch;
        }
    }
    batches.push_back(MeshBatch{key, {}});
    return batches.back();
}

void MeshBatches::AddOpaque(const MeshBatchKey& key, const MeshInstance& instance)
{
    if (key.outline)
    {
        Find(_outlines, key).instances.push_back(instance);
        return;
    }
    Find(_opaque, key).instances.push_back(instance);
}

void MeshBatches::AddTransparent(int queue, float depth, const MeshBatchKey& key,
                                 const MeshInstance& instance, const MeshBatchKey& outlineKey,
                                 const MeshInstance& outline)
{
    _transparent.push_back(Transparent{queue, depth, key, instance, outlineKey, outline});
}

void MeshBatches::AppendTransparent(const MeshBatchKey& key, const MeshInstance& instance)
{
    // Only the last batch may be joined, since joining an earlier one would break the depth order:
    // keys A, A, B, A give three batches, not two.
    if (_transparentUsed > 0 && _transparentBatches[_transparentUsed - 1].key == key)
    {
        _transparentBatches[_transparentUsed - 1].instances.push_back(instance);
        return;
    }
    if (_transparentUsed == _transparentBatches.size())
    {
        _transparentBatches.emplace_back();
    }
    MeshBatch& batch = _transparentBatches[_transparentUsed++];
    // A reused slot still holds the key and instances of an earlier call, so both are replaced.
    batch.key = key;
    batch.instances.clear();
    batch.instances.push_back(instance);
}

const std::vector<const MeshBatch*>& MeshBatches::Ordered()
{
    _ordered.clear();
    for (const MeshBatch& batch : _opaque)
    {
        if (!batch.instances.empty())
        {
            _ordered.push_back(&batch);
        }
    }
    for (const MeshBatch& batch : _outlines)
    {
        if (!batch.instances.empty())
        {
            _ordered.push_back(&batch);
        }
    }
    // Lower queues come first, then greater depths; entries equal in both keep the order they were
    // added in.
    std::stable_sort(_transparent.begin(), _transparent.end(),
                     [](const Transparent& a, const Transparent& b)
                     { return a.queue != b.queue ? a.queue < b.queue : a.depth > b.depth; });
    _transparentUsed = 0;
    for (const Transparent& entry : _transparent)
    {
        AppendTransparent(entry.key, entry.instance);
        if (entry.outline.extrude > 0.0f)
        {
            AppendTransparent(entry.outlineKey, entry.outline);
        }
    }
    // Pointers are taken only after all batches are built, because adding one may reallocate the
    // vector and leave earlier pointers dangling.
    for (std::size_t i = 0; i < _transparentUsed; ++i)
    {
        _ordered.push_back(&_transparentBatches[i]);
    }
    return _ordered;
}

std::size_t MeshBatches::InstanceCount() const
{
    std::size_t count = 0;
    for (const auto* list : {&_opaque, &_outlines})
    {
        for (const MeshBatch& batch : *list)
        {
            count += batch.instances.size();
        }
    }
    for (const Transparent& entry : _transparent)
    {
        // A transparent mesh with an outline counts as two, matching what Ordered emits for it.
        count += entry.outline.extrude > 0.0f ? 2 : 1;
    }
    return count;
}

} // namespace Vantrel::Platform
