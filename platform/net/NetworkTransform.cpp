#include "platform/net/NetworkTransform.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::Platform::Net
{

void NetworkTransform::Spawned()
{
    if (HasStateAuthority())
    {
        CopyFromEngine();
    }
    else
    {
        CopyToEngine(_position.Get(), _rotation.Get());
    }
}

void NetworkTransform::Teleport(const Vector3& position, std::optional<Quaternion> rotation)
{
    if (!HasStateAuthority())
    {
        Debug::LogError("NetworkTransform.Teleport: only the state authority moves the object");
        return;
    }
    CopyToEngine(position, rotation.value_or(transform().Rotation()));
    CopyFromEngine();
    _teleportCount = _teleportCount.Get() + 1;
}

void NetworkTransform::CopyFromEngine()
{
    const Vector3 position = transform().Position();
    const Quaternion rotation = transform().Rotation();
    _position = position;
    _rotation = rotation;
    const Vector3 roundedPosition = _position.Get();
    const Quaternion roundedRotation = _rotation.Get();
    // Exactly: the engine's own comparisons allow for rounding.
    const bool samePosition =
        roundedPosition.x == position.x && roundedPosition.y == position.y && roundedPosition.z == position.z;
    const bool sameRotation = roundedRotation.x == rotation.x && roundedRotation.y == rotation.y &&
                              roundedRotation.z == rotation.z && roundedRotation.w == rotation.w;
    if (!samePosition || !sameRotation)
    {
        // Not a copy from the state in the hooks' sense: the object stays where it is, to the state's
        // precision.
        transform().SetPositionAndRotation(roundedPosition, roundedRotation);
    }
}

void NetworkTransform::CopyToEngine(const Vector3& position, const Quaternion& rotation)
{
    OnBeforeCopyToEngine();
    transform().SetPositionAndRotation(position, rotation);
    OnAfterCopyToEngine();
}

void NetworkTransform::NetworkAfterTick()
{
    if (HasStateAuthority())
    {
        CopyFromEngine();
    }
}

void NetworkTransform::NetworkBeforeRender()
{
    if (HasStateAuthority())
    {
        return;
    }
    const std::uint32_t* from = nullptr;
    const std::uint32_t* to = nullptr;
    float alpha = 1.0f;
    if (!_interpolate || !TryGetRenderSnapshots(from, to, alpha) ||
        WordCodec<std::int32_t>::Read(from + _teleportCount.WordOffset()) !=
            WordCodec<std::int32_t>::Read(to + _teleportCount.WordOffset()))
    {
        CopyToEngine(_position.Get(), _rotation.Get());
        return;
    }
    const Vector3 a = FixedCodec<Vector3>::Read(from + _position.WordOffset());
    const Vector3 b = FixedCodec<Vector3>::Read(to + _position.WordOffset());
    const Quaternion ra = FixedCodec<Quaternion>::Read(from + _rotation.WordOffset());
    const Quaternion rb = FixedCodec<Quaternion>::Read(to + _rotation.WordOffset());
    if (alpha >= 1.0f)
    {
        CopyToEngine(b, rb); // the state's own values, not a renormalised blend
        return;
    }
    CopyToEngine(Vector3::LerpUnclamped(a, b, alpha), Quaternion::Slerp(ra, rb, alpha));
}

} // namespace Vantrel::Platform::Net
