#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/CombineInstance.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveType.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
class Material;
}

namespace Vantrel::Effects
{

// One ghost of an afterimage trail. When its object is switched on it freezes the current pose of SkinMesh
// (the world pose of every mesh renderer of that model, baked into the ghost's own mesh, which its mesh
// filter draws), then fades: the material float ValueName of each of its renderer's materials takes the
// values 0, ValueDetail, 2 x ValueDetail, ... below 1.1, one every ValueTimeDelay seconds, after which the
// ghost switches itself off and is free again. The baked mesh is made once and refilled at every placement,
// so a warm ghost places without allocating. A ghost holds the world pose it was placed at while it fades,
// so a trail carried on its moving model leaves its ghosts behind.
class MotionTrailRenderer : public Platform::Cloneable<MotionTrailRenderer>
{
public:
    MotionTrailRenderer() = default;
    MotionTrailRenderer(const MotionTrailRenderer& other);

    // The model whose pose is copied (our runners are rigid models: their mesh renderers are copied).
    Platform::Ref<Platform::Transform> SkinMesh;
    VANTREL_FIELD(MotionTrailRenderer, SkinMesh);
    std::string ValueName;
    VANTREL_FIELD(MotionTrailRenderer, ValueName);
    float ValueDetail = 0.1f;
    VANTREL_FIELD(MotionTrailRenderer, ValueDetail);
    float ValueTimeDelay = 0.1f;
    VANTREL_FIELD(MotionTrailRenderer, ValueTimeDelay);

    // The ghost's own mesh, made at its first placement.
    const std::shared_ptr<Platform::Mesh>& BakedMeshResult() const { return _baked; }
    // The fade value last written.
    float FadeValue() const { return _value; }
    bool IsFading() const { return _fading; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Bake();
    void CollectSources();
    std::shared_ptr<const Platform::Mesh> SourceMesh(const Platform::MeshRenderer& renderer);
    void WriteValue(float value);

    std::shared_ptr<Platform::Mesh> _baked;
    std::vector<Platform::Ref<Platform::MeshRenderer>> _sources;
    const Platform::Transform* _sourcesOf = nullptr;
    std::vector<Platform::CombineInstance> _entries;
    std::vector<Platform::Material*> _materials;
    // The built-in meshes the model's renderers draw, made once per ghost (one per primitive type).
    std::array<std::shared_ptr<const Platform::Mesh>, 4> _primitives;
    Platform::Vector3 _placedAt;
    Platform::Quaternion _placedRotation;
    float _value = 0.0f;
    float _waited = 0.0f;
    bool _fading = false;
};

} // namespace Vantrel::Effects
