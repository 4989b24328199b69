/*
 * Stores position, rotation and scale relative to the parent and derives world values by walking
 * up the parent chain. A transform without a parent is a root, ordered by SceneSystem; children
 * are ordered in their parent's _children. MarkChanged stamps a whole subtree, and
 * LocalToWorldMatrix compares that stamp to decide whether its cached matrix still holds, so code
 * that alters a local value or the parent must end in MarkChanged. SetParent joins these parts: it
 * detaches, attaches, restores the world values, stamps, and refreshes activation.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/World.h"

#include <algorithm>

namespace Vantrel::Platform
{

namespace
{
// Keeps a zero parent scale from giving infinity or NaN: 6 and 2 give 3, while 6 and 0 give 6
// back.
float SafeDivide(float a, float b)
{
    return b == 0.0f ? a : a / b;
}

World* CurrentWorld()
{
    Engine* engine = Engine::Current();
    return engine != nullptr ? engine->TryWorld() : nullptr;
}
} // namespace

Transform::Transform() : _world(CurrentWorld())
{
    MarkChanged();
}

// Takes over the local values but not the parent, the children or the cached matrix, and belongs
// to the current world, not to that of the source.
Transform::Transform(const Transform& other)
    : Component(other), _world(CurrentWorld()), _localPosition(other._localPosition),
      _localRotation(other._localRotation), _localScale(other._localScale)
{
    MarkChanged();
}

Transform::~Transform() = default;

std::unique_ptr<Component> Transform::Clone() const
{
    return std::unique_ptr<Component>(new Transform(*this));
}

// ---- changes
// -----------------------------------------------------------------------------------------------

void Transform::MarkChanged()
{
    // Without a world, stamps can repeat: with a parent at 4 and its child at 5, a change of the
    // parent stamps both with 5 and the child looks unchanged.
    StampSubtree(_world != nullptr ? _world->NextTransformStamp() : _changeStamp + 1);
}

// Descendants are stamped too, because their world matrices depend on this node and each compares
// its own stamp.
void Transform::StampSubtree(std::uint64_t stamp)
{
    _changeStamp = stamp;
    for (Transform* child : _children)
    {
        child->StampSubtree(stamp);
    }
}

// ---- hierarchy --------------------------------------------------------------------------------------------

void Transform::AttachTo(Transform* parent, int siblingIndex)
{
    // Expects a detached transform: it clears neither an old list entry nor _parent. Stamping and
    // activation are left to the caller.
    GameObject& object = gameObject();
    SceneSystem& scenes = Engine::Require().Scenes();
    if (parent == nullptr)
    {
        scenes.AddRoot(object._scene, object);
        if (siblingIndex >= 0)
        {
            scenes.SetRootIndex(object, siblingIndex);
        }
        return;
    }
    _parent = parent;
    auto& siblings = parent->_children;
    // A negative index, or one at or beyond the sibling count, appends.
    if (siblingIndex < 0 || static_cast<std::size_t>(siblingIndex) >= siblings.size())
    {
        siblings.push_back(this);
    }
    else
    {
        siblings.insert(siblings.begin() + siblingIndex, this);
    }
    // Children are in no root list, so joining another scene only means rewriting _scene through
    // the tree.
    const int scene = parent->gameObject()._scene;
    if (object._scene != scene)
    {
        std::vector<GameObject*> tree;
        object.CollectHierarchy(tree, true);
        for (GameObject* o : tree)
        {
            o->_scene = scene;
        }
    }
}

// Leaves _scene as it is, so a following AttachTo with no parent makes the object a root of the
// same scene.
void Transform::DetachFromParent()
{
    if (_parent == nullptr)
    {
        Engine::Require().Scenes().RemoveRoot(gameObject());
        return;
    }
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    GameObject& object = gameObject();
    if (parent == _parent)
    {
        return;
    }
    if (object.IsBeingDestroyed())
    {
        Debug::LogError("Cannot change the parent of '" + object.Name() + "' while it is being destroyed");
        return;
    }
    // IsChildOf also counts the transform itself, so this refuses self-parenting as well as longer
    // cycles.
    if (parent != nullptr && parent->IsChildOf(*this))
    {
        Debug::LogError("Cannot make '" + parent->gameObject().Name() + "' the parent of its own ancestor '" +
                        object.Name() + "'");
        return;
    }
    if (parent != nullptr && parent->gameObject().IsBeingDestroyed())
    {
        Debug::LogError("Cannot move '" + object.Name() + "' under an object that is being destroyed");
        return;
    }
    Vector3 position;
    Quaternion rotation;
    Vector3 lossy;
    // Read before detaching, as these values depend on the old parent chain.
    if (worldPositionStays)
    {
        position = Position();
        rotation = Rotation();
        lossy = LossyScale();
    }
    DetachFromParent();
    AttachTo(parent, -1);
    if (worldPositionStays)
    {
        SetPositionAndRotation(position, rotation);
        // Divides the parent's scale out per axis: a world scale of 6 under a parent scaled by 2
        // becomes a local 3.
        const Vector3 parentLossy = parent != nullptr ? parent->LossyScale() : Vector3::One();
        _localScale = {SafeDivide(lossy.x, parentLossy.x), SafeDivide(lossy.y, parentLossy.y),
                       SafeDivide(lossy.z, parentLossy.z)};
    }
    // Needed even when the local values are kept, since the new parent changes the world matrices
    // of the whole subtree.
    MarkChanged();
    World::Current().RefreshActivation(object);
}

Transform& Transform::Root()
{
    Transform* t = this;
    while (t->_parent != nullptr)
    {
        t = t->_parent;
    }
    return *t;
}

int Transform::GetSiblingIndex() const
{
    if (_parent == nullptr)
    {
        return Engine::Require().Scenes().RootIndex(gameObject());
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (index < 0)
    {
        index = 0;
    }
    if (_parent == nullptr)
    {
        Engine::Require().Scenes().SetRootIndex(gameObject(), index);
        return;
    }
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // As with roots, the index counts the siblings without this one, and larger values are clamped
    // to the end.
    const auto at = std::min(static_cast<std::size_t>(index), siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling()
{
    // Relies on the clamping in SetSiblingIndex; the number only has to exceed the sibling count
    // and fit an int.
    SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t != nullptr; t = t->_parent)
    {
        if (t == &ancestor)
        {
            return true;
        }
    }
    return false;
}

// Descends one name per level and skips empty segments, so "Arm//Hand/" is read as "Arm/Hand".
Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty())
    {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (segment.empty())
        {
            continue;
        }
        const Transform* next = nullptr;
        for (const Transform* child : current->_children)
        {
            if (child->gameObject().Name() == segment)
            {
                next = child;
                // The first match is final: if two children are named "A" and only the second has
                // a "B", "A/B" finds nothing.
                break;
            }
        }
        if (next == nullptr)
        {
            return nullptr;
        }
        current = next;
    }
    // An empty path, or one of slashes only, never leaves this transform and gives null.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

void Transform::DetachChildren()
{
    // Copied because SetParent takes each child out of _children during the loop.
    const std::vector<Transform*> children = _children;
    for (Transform* child : children)
    {
        child->SetParent(nullptr, true);
    }
}

// ---- world values -----------------------------------------------------------------------------------------

Matrix4x4 Transform::LocalToWorldMatrix() const
{
    // The stamp covers changes here and in the ancestors; the parent pointer catches a
    // reattachment that has not been stamped yet.
    if (_worldMatrixKnown && _worldMatrixStamp == _changeStamp && _worldMatrixParent == _parent)
    {
        return _worldMatrix;
    }
    const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    const Matrix4x4 world = _parent != nullptr ? _parent->LocalToWorldMatrix() * local : local;
    // Without a world the stamps are not unique, so nothing is kept.
    if (_world != nullptr)
    {
        _worldMatrix = world;
        _worldMatrixStamp = _changeStamp;
        _worldMatrixParent = _parent;
        _worldMatrixKnown = true;
    }
    return world;
}

Matrix4x4 Transform::WorldToLocalMatrix() const
{
    return LocalToWorldMatrix().Inverse();
}

Vector3 Transform::Position() const
{
    // The local position is given in the parent's space, so the parent's matrix applies, not this
    // transform's own.
    return _parent != nullptr ? _parent->LocalToWorldMatrix().MultiplyPoint3x4(_localPosition)
                              : _localPosition;
}

void Transform::SetPosition(const Vector3& position)
{
    _localPosition = _parent != nullptr ? _parent->WorldToLocalMatrix().MultiplyPoint3x4(position) : position;
    MarkChanged();
}

Quaternion Transform::Rotation() const
{
    // Composed from rotations alone, so scale in the chain cannot distort it.
    return _parent != nullptr ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quaternion& rotation)
{
    // Solves parent * local = rotation for local, so the inverse has to stand on the left.
    _localRotation = _parent != nullptr ? Quaternion::Inverse(_parent->Rotation()) * rotation : rotation;
    MarkChanged();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

// Multiplies per axis and ignores rotation, so it is only an approximation for a rotated child
// under a parent with uneven scale.
Vector3 Transform::LossyScale() const
{
    return _parent != nullptr ? Vector3::Scale(_parent->LossyScale(), _localScale) : _localScale;
}

Vector3 Transform::TransformPoint(const Vector3& point) const
{
    return LocalToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const
{
    return WorldToLocalMatrix().MultiplyPoint3x4(point);
}

// Undoes rotation only and keeps the length; InverseTransformVector also undoes scale.
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const
{
    return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const
{
    return LocalToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const
{
    return WorldToLocalMatrix().MultiplyVector(vector);
}

void Transform::Translate(const Vector3& translation, Space relativeTo)
{
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerAngles, Space relativeTo)
{
    // Multiplied on the right, the delta turns about the object's own axes; on the left, about the
    // world axes.
    const Quaternion delta = Quaternion::Euler(eulerAngles);
    if (relativeTo == Space::Self)
    {
        SetLocalRotation(_localRotation * delta);
    }
    else
    {
        SetRotation(delta * Rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo)
{
    const Quaternion delta = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self)
    {
        SetLocalRotation(_localRotation * delta);
    }
    else
    {
        SetRotation(delta * Rotation());
    }
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp)
{
    const Vector3 forward = worldPosition - Position();
    // A target at (almost) the same position gives no direction, so the rotation stays. Both sides
    // are squared to avoid a square root.
    if (forward.SqrMagnitude() > Vector3::kEpsilon * Vector3::kEpsilon)
    {
        SetRotation(Quaternion::LookRotation(forward, worldUp));
    }
}

} // namespace Vantrel::Platform
