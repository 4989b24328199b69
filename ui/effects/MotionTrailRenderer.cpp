/*
 * Freezes a model's pose into one mesh and fades it out. OnEnable records the ghost's world pose,
 * bakes the mesh and writes the first fade value; Update steps that value and finally switches the
 * object off, while LateUpdate keeps the ghost at its recorded pose. SkinMesh and the Value fields
 * have to be set before the object is switched on, as MotionTrail::Place does, because OnEnable
 * bakes at once and starts no fade without a model. Source renderers, materials and primitive
 * meshes are cached between placements.
 */
#include "ui/effects/MotionTrailRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace Vantrel::Effects
{
namespace
{
// The fade ends once its value reaches this.
constexpr float kFadeEnd = 1.1f;
} // namespace

// Only the settings are copied. The baked mesh and the caches start empty, so a ghost cloned from
// another bakes into a mesh of its own and does not overwrite the other's pose.
MotionTrailRenderer::MotionTrailRenderer(const MotionTrailRenderer& other)
    : Cloneable(other), SkinMesh(other.SkinMesh), ValueName(other.ValueName), ValueDetail(other.ValueDetail),
      ValueTimeDelay(other.ValueTimeDelay)
{
}

void MotionTrailRenderer::OnEnable()
{
    _fading = false;
    if (SkinMesh.Get() == nullptr)
    {
        return;
    }
    _placedAt = transform().Position();
    _placedRotation = transform().Rotation();
    Bake();
    _value = 0.0f;
    _waited = 0.0f;
    _fading = true;
    WriteValue(_value);
}

void MotionTrailRenderer::OnDisable()
{
    _fading = false;
}

void MotionTrailRenderer::Update()
{
    if (!_fading)
    {
        return;
    }
    _waited += Platform::Time::DeltaTime();
    // A delay of 0 or less steps once a frame, as a wait of no time resumes at the next frame.
    while (_fading && (ValueTimeDelay <= 0.0f || _waited >= ValueTimeDelay))
    {
        // Time left over is carried on: with a delay of 0.1 and a frame of 0.25 seconds, two steps
        // run and about 0.05 stays in _waited.
        _waited = ValueTimeDelay <= 0.0f ? 0.0f : _waited - ValueTimeDelay;
        _value += ValueDetail;
        // With a ValueDetail of 0.25 the values 0.25, 0.5, 0.75 and 1.0 are written here; the
        // next, 1.25, is past the end and switches the ghost off unwritten.
        if (_value < kFadeEnd)
        {
            WriteValue(_value);
            if (ValueTimeDelay <= 0.0f)
            {
                break;
            }
            continue;
        }
        _fading = false;
        gameObject().SetActive(false);
    }
}

void MotionTrailRenderer::LateUpdate()
{
    if (_fading)
    {
        transform().SetPositionAndRotation(_placedAt, _placedRotation);
    }
}

void MotionTrailRenderer::WriteValue(float value)
{
    auto* renderer = GetComponent<Platform::MeshRenderer>();
    if (renderer == nullptr || ValueName.empty())
    {
        return;
    }
    // The ghost's own copies of its materials, taken once: they stay while the renderer keeps its materials.
    bool current = _materials.size() == renderer->SharedMaterials().size();
    // The sizes are compared first so that no index runs past the renderer's materials; one
    // differing slot is enough to fetch the whole list again.
    for (std::size_t i = 0; current && i < _materials.size(); ++i)
    {
        current = renderer->MaterialForDrawing(i) == _materials[i];
    }
    if (!current)
    {
        _materials = renderer->GetMaterials();
    }
    for (Platform::Material* material : _materials)
    {
        material->SetFloat(ValueName, value);
    }
}

void MotionTrailRenderer::CollectSources()
{
    // The model is searched again only when SkinMesh points to another model or a cached renderer
    // is gone. That check is also why Bake can use each source without a null test.
    bool stale = _sourcesOf != SkinMesh.Get();
    for (const auto& source : _sources)
    {
        stale = stale || source.Get() == nullptr;
    }
    if (!stale)
    {
        return;
    }
    _sources.clear();
    for (Platform::MeshRenderer* renderer :
         SkinMesh->gameObject().GetComponentsInChildren<Platform::MeshRenderer>())
    {
        // A trail carried under the model does not copy its own ghosts.
        if (renderer->GetComponent<MotionTrailRenderer>() == nullptr)
        {
            _sources.emplace_back(renderer);
        }
    }
    _sourcesOf = SkinMesh.Get();
}

// A mesh set on the renderer's mesh filter wins; otherwise the renderer's primitive type picks a
// built-in mesh, made at first use. A type outside the four slots gives null, which Bake skips.
std::shared_ptr<const Platform::Mesh> MotionTrailRenderer::SourceMesh(const Platform::MeshRenderer& renderer)
{
    if (const auto* filter = renderer.GetComponent<Platform::MeshFilter>();
        filter != nullptr && filter->SharedMesh())
    {
        return filter->SharedMesh();
    }
    const auto type = static_cast<std::size_t>(renderer.Mesh());
    if (type >= _primitives.size())
    {
        return nullptr;
    }
    if (!_primitives[type])
    {
        _primitives[type] =
            std::make_shared<const Platform::Mesh>(Platform::Mesh::FromPrimitive(renderer.Mesh()));
    }
    return _primitives[type];
}

void MotionTrailRenderer::Bake()
{
    if (!_baked)
    {
        _baked = std::make_shared<Platform::Mesh>("MotionTrailBake");
    }
    CollectSources();
    const Platform::Matrix4x4 toGhost = transform().WorldToLocalMatrix();
    _entries.clear();
    for (const auto& source : _sources)
    {
        Platform::MeshRenderer* renderer = source.Get();
        if (!renderer->IsActiveAndEnabled())
        {
            continue;
        }
        std::shared_ptr<const Platform::Mesh> mesh = SourceMesh(*renderer);
        if (!mesh || mesh->SubMeshCount() == 0)
        {
            continue;
        }
        // Takes the part from its own space to the world and then into the ghost's space, so
        // drawing the ghost puts it back where it stood. Without rotation or scale, a ghost at x =
        // 5 and a part at x = 7 give an offset of 2.
        const Platform::Matrix4x4 pose = toGhost * renderer->transform().LocalToWorldMatrix();
        for (std::size_t subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh)
        {
            _entries.push_back(Platform::CombineInstance{mesh, static_cast<int>(subMesh), pose});
        }
    }
    _baked->CombineMeshes(_entries);
    // The same mesh object is refilled each time, so the filter needs it only once.
    if (auto* filter = GetComponent<Platform::MeshFilter>();
        filter != nullptr && filter->SharedMesh() != _baked)
    {
        filter->SetSharedMesh(_baked);
    }
}

} // namespace Vantrel::Effects
