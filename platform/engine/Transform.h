#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

enum class Space
{
    World,
    Self,
};

// Position, rotation and scale of a GameObject and its place in the hierarchy: a parent and ordered children.
// Local values are stored; world values are derived through the parents (y up, left-handed, degrees).
//
// Changes: every write to the local or world position, rotation or scale and every change of parent gives the
// transform and all its descendants (whose world pose follows it) a new change stamp, drawn from one counter
// per engine. A reader that keeps the stamp it saw last knows whether the pose changed since, without
// disturbing other readers; HasChanged is the one shared flag on top of it, cleared by whoever reads it.
class World;

class Transform : public Component
{
public:
    Transform();
    ~Transform() override;

    // ---- hierarchy
    Transform* Parent() const { return _parent; }
    // Moves this transform under `parent` (to the scene root when null), as the last child. With
    // worldPositionStays the world position, rotation and scale are kept, otherwise the local ones.
    // Refused (error log) when `parent` is this transform or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    std::size_t ChildCount() const { return _children.size(); }
    Transform& GetChild(std::size_t index) const { return *_children.at(index); }
    const std::vector<Transform*>& Children() const { return _children; }
    // Index among the parent's children (among the scene's roots for a root).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // A descendant by relative path of child names ("Child/Leaf"), inactive ones included; null when absent.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    // ---- local values
    const Vector3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position)
    {
        _localPosition = position;
        MarkChanged();
    }
    const Quaternion& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation)
    {
        _localRotation = rotation;
        MarkChanged();
    }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale)
    {
        _localScale = scale;
        MarkChanged();
    }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }

    // ---- changes
    // The stamp of the last change of this transform's world pose (its own writes and parent changes and
    // those of its ancestors); a new transform starts with a fresh one. Stamps only grow.
    std::uint64_t ChangeStamp() const { return _changeStamp; }
    // Whether the pose changed since the flag was last cleared; true for a new transform.
    bool HasChanged() const { return _changeStamp > _flagClearedAt; }
    // False clears the flag; true sets it until the next clear.
    void SetHasChanged(bool changed) { _flagClearedAt = changed ? 0 : _changeStamp; }

    // ---- world values
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // The product of the scales down the hierarchy (exact without rotated non-uniform parents).
    Vector3 LossyScale() const;
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    void SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerAngles, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::Up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::Up())
    {
        LookAt(target.Position(), worldUp);
    }

protected:
    Transform(const Transform& other);
    std::unique_ptr<Component> Clone() const override;

private:
    friend class World;
    friend class GameObject;
    friend class SceneSystem;

    void AttachTo(Transform* parent, int siblingIndex);
    void DetachFromParent();
    // Gives this transform and its descendants a new change stamp.
    void MarkChanged();
    void StampSubtree(std::uint64_t stamp);

    World* _world = nullptr;
    std::uint64_t _changeStamp = 0;
    std::uint64_t _flagClearedAt = 0;

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition = Vector3::Zero();
    Quaternion _localRotation = Quaternion::Identity();
    Vector3 _localScale = Vector3::One();
    // The last local-to-world matrix worked out, good while the change stamp and the parent are the ones it
    // was worked out for (a change of this transform or of an ancestor restamps it). Kept only in a world.
    mutable Matrix4x4 _worldMatrix;
    mutable std::uint64_t _worldMatrixStamp = 0;
    mutable const Transform* _worldMatrixParent = nullptr;
    mutable bool _worldMatrixKnown = false;
};

} // namespace Vantrel::Platform
