#include "platform/render/StaticMeshCombiner.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <iterator>

namespace Vantrel::Platform
{

StaticMeshCombiner::StaticMeshCombiner(Removal removal) : _removal(removal) {}

void StaticMeshCombiner::Add(GameObject& root)
{
    for (auto* renderer : root.GetComponentsInChildren<MeshRenderer>(false))
    {
        const auto& materials = renderer->SharedMaterials();
        for (std::size_t i = 0; i < materials.size(); ++i)
        {
            const auto& material = materials[i];
            if (!material)
            {
                continue;
            }
            auto found = std::find_if(_entries.begin(), _entries.end(),
                                      [&](const Entry& entry) { return entry.material == material; });
            if (found == _entries.end())
            {
                _entries.push_back(Entry{material, {}});
                found = std::prev(_entries.end());
            }
            found->slots.push_back(Slot{renderer, i});
        }
    }
}

std::shared_ptr<const Mesh> StaticMeshCombiner::MeshOf(MeshRenderer& renderer)
{
    // A filter's mesh is shared by every copy of its asset and never changed, so it is merged as it is. A
    // renderer without a filter draws its built-in mesh, which is merged instead.
    if (auto* filter = renderer.gameObject().GetComponent<MeshFilter>();
        filter != nullptr && filter->SharedMesh())
    {
        return filter->SharedMesh();
    }
    auto& builtIn = _builtIn[static_cast<std::size_t>(renderer.Mesh())];
    if (!builtIn)
    {
        builtIn = std::make_shared<Mesh>(Mesh::FromPrimitive(renderer.Mesh()));
    }
    return builtIn;
}

std::vector<GameObject*> StaticMeshCombiner::Combine(Transform& parent, int layer)
{
    std::vector<GameObject*> combinedObjects;
    std::vector<MeshRenderer*> mergedRenderers;
    for (Entry& entry : _entries)
    {
        const std::string name = "Combined Mesh ID " + entry.material->Name();
        GameObject& combined = GameObject::Create(name, &parent);
        combined.SetActive(true);
        const Matrix4x4 toCombined = combined.transform().WorldToLocalMatrix();
        std::vector<CombineInstance> parts;
        std::vector<GameObject*> carriers;
        for (const Slot& slot : entry.slots)
        {
            GameObject& object = slot.renderer->gameObject();
            // A carrier merged under an earlier material has gone with its object already.
            if (_removal == Removal::Objects && object.IsDestroyRequested())
            {
                continue;
            }
            std::shared_ptr<const Mesh> mesh = MeshOf(*slot.renderer);
            if (mesh->SubMeshCount() > 0)
            {
                const std::size_t subMesh = std::min(slot.index, mesh->SubMeshCount() - 1);
                parts.push_back(CombineInstance{mesh, static_cast<int>(subMesh),
                                                toCombined * object.transform().LocalToWorldMatrix()});
            }
            carriers.push_back(&object);
            if (_removal == Removal::Renderers && std::find(mergedRenderers.begin(), mergedRenderers.end(),
                                                            slot.renderer) == mergedRenderers.end())
            {
                mergedRenderers.push_back(slot.renderer);
            }
        }
        auto mesh = std::make_shared<Mesh>(name);
        mesh->CombineMeshes(parts, true);
        combined.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
        combined.AddComponent<MeshRenderer>().SetSharedMaterial(entry.material);
        if (layer >= 0)
        {
            combined.SetLayer(layer);
        }
        if (_removal == Removal::Objects)
        {
            for (GameObject* object : carriers)
            {
                if (!object->IsDestroyRequested())
                {
                    // Gone from the scene at once; removed at the end of the frame.
                    object->SetActive(false);
                    Object::Destroy(object);
                }
            }
        }
        combinedObjects.push_back(&combined);
    }
    // Every slot of a renderer is merged before the renderer goes; it stops drawing at once and leaves with
    // its filter at the end of the frame.
    for (MeshRenderer* renderer : mergedRenderers)
    {
        renderer->SetEnabled(false);
        if (auto* filter = renderer->gameObject().GetComponent<MeshFilter>())
        {
            Object::Destroy(filter);
        }
        Object::Destroy(renderer);
    }
    _entries.clear();
    return combinedObjects;
}

std::vector<GameObject*> StaticMeshCombiner::CombineUnder(GameObject& root)
{
    StaticMeshCombiner combiner(Removal::Renderers);
    combiner.Add(root);
    return combiner.Combine(root.transform());
}

} // namespace Vantrel::Platform
