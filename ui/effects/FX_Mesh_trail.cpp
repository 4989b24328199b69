/*
 * Leaves fading copies of the object's meshes behind while a trail is active. Space starts a
 * trail; Update then calls LeaveCopies at intervals until the active time is used up. Each copy is
 * a separate object with its own baked mesh and material, recorded in `_copies` so that FadeCopies
 * can lower its shader value step by step. Fading runs before the trail checks, so copies go on
 * fading after the trail has ended.
 */
#include "ui/effects/FX_Mesh_trail.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace Vantrel::Effects
{

// Only settings are copied; the running trail, the found renderers and the copies left behind stay
// with the original.
FX_Mesh_trail::FX_Mesh_trail(const FX_Mesh_trail& other)
    : Cloneable(other), activeTime(other.activeTime), meshRefreshRate(other.meshRefreshRate),
      meshDestroyDelay(other.meshDestroyDelay), positionToSpawn(other.positionToSpawn), mat(other.mat),
      shaderVarRef(other.shaderVarRef), shaderVarRate(other.shaderVarRate),
      shaderVarRefreshRate(other.shaderVarRefreshRate)
{
}

void FX_Mesh_trail::Update()
{
    const float delta = Platform::Time::DeltaTime();
    FadeCopies(delta);
    if (!isTrailActive && Platform::Input::GetKeyDown(Platform::KeyCode::Space))
    {
        isTrailActive = true;
        _timeLeft = activeTime;
        // Zero makes the first set of copies appear in this same update.
        _untilNext = 0.0f;
    }
    if (!isTrailActive)
    {
        return;
    }
    _untilNext -= delta;
    if (_untilNext > 0.0f)
    {
        return;
    }
    if (_timeLeft <= 0.0f)
    {
        isTrailActive = false;
        return;
    }
    // Time is charged per set, not per frame, so the frame rate does not change the count: an
    // active time of 2 with a refresh rate of 0.5 leaves 4 sets.
    _timeLeft -= meshRefreshRate;
    LeaveCopies();
    _untilNext = meshRefreshRate;
}

void FX_Mesh_trail::LeaveCopies()
{
    if (!_searched)
    {
        for (Platform::MeshRenderer* renderer : GetComponentsInChildren<Platform::MeshRenderer>())
        {
            skinnedMeshRenderers.emplace_back(renderer);
        }
        // The search runs once, so renderers added to the object later leave no copies.
        _searched = true;
    }
    const Platform::Transform* spawn = positionToSpawn.Get();
    for (const auto& source : skinnedMeshRenderers)
    {
        const Platform::MeshRenderer* renderer = source.Get();
        if (renderer == nullptr || spawn == nullptr)
        {
            continue;
        }
        Platform::GameObject& copy = Platform::GameObject::Create(gameObject().Name() + " trail");
        copy.transform().SetPositionAndRotation(spawn->Position(), spawn->Rotation());
        auto baked = std::make_shared<Platform::Mesh>("FX_Mesh_trail");
        std::shared_ptr<const Platform::Mesh> sourceMesh;
        if (const auto* filter = renderer->GetComponent<Platform::MeshFilter>(); filter != nullptr)
        {
            sourceMesh = filter->SharedMesh();
        }
        // Without a mesh from a filter, the renderer's primitive shape is turned into a mesh
        // instead.
        if (!sourceMesh)
        {
            sourceMesh =
                std::make_shared<const Platform::Mesh>(Platform::Mesh::FromPrimitive(renderer->Mesh()));
        }
        // Takes vertices from the source's space to world space and then into the copy's, so the
        // baked mesh keeps the source's place in the world. The copy must already be positioned.
        const Platform::Matrix4x4 pose =
            copy.transform().WorldToLocalMatrix() * renderer->transform().LocalToWorldMatrix();
        std::vector<Platform::CombineInstance> entries;
        for (std::size_t subMesh = 0; subMesh < sourceMesh->SubMeshCount(); ++subMesh)
        {
            entries.push_back(Platform::CombineInstance{sourceMesh, static_cast<int>(subMesh), pose});
        }
        baked->CombineMeshes(entries);
        copy.AddComponent<Platform::MeshFilter>().SetSharedMesh(baked);
        auto& drawn = copy.AddComponent<Platform::MeshRenderer>();
        // At least one slot, so a source without materials still gets one.
        const std::size_t slots = std::max<std::size_t>(1, renderer->SharedMaterials().size());
        // Each copy fades on its own, so it draws its own copy of `mat`.
        auto own = std::make_shared<Platform::Material>(mat ? *mat : Platform::Material());
        drawn.SetSharedMaterials(std::vector<std::shared_ptr<Platform::Material>>(slots, own));
        _copies.push_back(Copy{Platform::Ref<Platform::GameObject>(copy), own, shaderVarRefreshRate});
        Platform::Object::Destroy(&copy, meshDestroyDelay);
    }
}

void FX_Mesh_trail::FadeCopies(float delta)
{
    for (Copy& copy : _copies)
    {
        copy.untilStep -= delta;
        // A long frame takes several steps: with a refresh rate of 0.1, a first frame of 0.25
        // leaves -0.15, and two steps bring it to 0.05.
        while (copy.untilStep <= 0.0f && copy.material->GetFloat(shaderVarRef) > 0.0f)
        {
            copy.material->SetFloat(shaderVarRef, copy.material->GetFloat(shaderVarRef) - shaderVarRate);
            // The floor keeps the timer advancing when the refresh rate is zero or negative.
            copy.untilStep += std::max(shaderVarRefreshRate, 1e-6f);
        }
    }
    // This drops only the record; the faded object itself goes when its delayed Destroy falls due.
    std::erase_if(_copies, [this](const Copy& copy)
                  { return copy.object.Get() == nullptr || copy.material->GetFloat(shaderVarRef) <= 0.0f; });
}

} // namespace Vantrel::Effects
