#include "levelobjects/build/ChunkMeshMerger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace Vantrel::Engine::UserLevelEditor
{

using Platform::GameObject;

void ChunkMeshMerger::Add(GameObject& tile)
{
    for (auto* renderer : tile.GetComponentsInChildren<Platform::MeshRenderer>(false))
    {
        for (const auto& material : renderer->SharedMaterials())
        {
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
            found->objects.push_back(&renderer->gameObject());
        }
    }
}

std::vector<GameObject*> ChunkMeshMerger::Merge(Platform::Transform& pool)
{
    std::vector<GameObject*> merged;
    const int ground = Platform::LayerMask::NameToLayer("Ground");
    for (Entry& entry : _entries)
    {
        GameObject& combined = GameObject::Create("Combined Mesh ID " + entry.material->Name(), &pool);
        combined.SetActive(true);
        const Platform::Matrix4x4 toCombined = combined.transform().WorldToLocalMatrix();
        std::vector<Platform::CombineInstance> parts;
        std::vector<GameObject*> noted;
        for (GameObject* object : entry.objects)
        {
            // A renderer listed under an earlier material has gone with its object already.
            if (object->IsDestroyRequested())
            {
                continue;
            }
            // The tile's mesh is shared by every copy of its asset and never changed, so it is merged as it
            // is; the filter and the renderer leave with their object below. A renderer without a filter
            // draws its built-in mesh, which is merged instead.
            std::shared_ptr<const Platform::Mesh> mesh;
            if (auto* filter = object->GetComponent<Platform::MeshFilter>();
                filter != nullptr && filter->SharedMesh())
            {
                mesh = filter->SharedMesh();
            }
            else if (auto* renderer = object->GetComponent<Platform::MeshRenderer>())
            {
                auto& builtIn = _builtIn[static_cast<std::size_t>(renderer->Mesh())];
                if (!builtIn)
                {
                    builtIn =
                        std::make_shared<Platform::Mesh>(Platform::Mesh::FromPrimitive(renderer->Mesh()));
                }
                mesh = builtIn;
            }
            if (mesh)
            {
                parts.push_back(Platform::CombineInstance{
                    mesh, 0, toCombined * object->transform().LocalToWorldMatrix()});
            }
            noted.push_back(object);
        }
        auto mesh = std::make_shared<Platform::Mesh>("Combined Mesh ID " + entry.material->Name());
        mesh->CombineMeshes(parts, true);
        combined.AddComponent<Platform::MeshFilter>().SetSharedMesh(std::move(mesh));
        combined.AddComponent<Platform::MeshRenderer>().SetSharedMaterial(entry.material);
        if (ground >= 0)
        {
            combined.SetLayer(ground);
        }
        for (GameObject* object : noted)
        {
            if (!object->IsDestroyRequested())
            {
                // Gone from the scene at once; removed at the end of the frame.
                object->SetActive(false);
                Platform::Object::Destroy(object);
            }
        }
        merged.push_back(&combined);
    }
    _entries.clear();
    return merged;
}

} // namespace Vantrel::Engine::UserLevelEditor
