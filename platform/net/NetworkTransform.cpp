/*
 * Carries an object's pose between the engine transform and the networked words, in a direction
 * set by the peer's role and the phase. A tick on a simulating peer ends with the engine pose
 * written into the state, while rendering writes only the engine, so smoothed or interpolated
 * poses never feed back into the state. The two resimulation calls work as a pair: the first keeps
 * the old pose, the second hands the difference to the smoother.
 */
#include "platform/net/NetworkTransform.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/net/NetworkObject.h"

namespace Vantrel::Platform::Net
{

// Takes over only the interpolation setting from other; the networked properties are built by
// their own initialisers with this object as owner, and the smoother starts fresh.
NetworkTransform::NetworkTransform(const NetworkTransform& other)
    : Cloneable<NetworkTransform, NetworkBehaviour>(other), _interpolate(other._interpolate)
{
}

void NetworkTransform::Spawned()
{
    // The authority's engine pose becomes the first state; every other peer places its object
    // where the state says.
    if (HasStateAuthority())
    {
        CopyFromEngine();
    }
    else
    {
        CopyToEngine(_position.Get(), _rotation.Get());
    }
}

void NetworkTransform::Teleport(const Vector3& position, std::optional<Quaternion> rotation,
                                const Vector3& interpolationVelocity)
{
    if (Object() == nullptr || !Object()->IsSimulatedHere())
    {
        Debug::LogError("NetworkTransform.Teleport: only a peer that simulates the object moves it");
        return;
    }
    // The engine is moved first because CopyFromEngine reads the pose from there; it also leaves
    // both sides on the same rounded values.
    CopyToEngine(position, rotation.value_or(transform().Rotation()));
    CopyFromEngine();
    // Peers detect a jump by comparing this count between two states, so even a very short
    // teleport is recognised.
    _teleportCount = _teleportCount.Get() + 1;
    _teleportVelocity = interpolationVelocity;
}

void NetworkTransform::CopyFromEngine()
{
    const Vector3 position = transform().Position();
    const Quaternion rotation = transform().Rotation();
    _position = position;
    _rotation = rotation;
    // Reading back gives the value at the state's precision: an x of 1.2344 returns as about
    // 1.234, and the engine must then hold that too.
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

void NetworkTransform::NetworkBeforeTick()
{
    if (!HasStateAuthority())
    {
        // Rendering may have shown a smoothed pose: the tick starts from the networked one.
        CopyToEngine(_position.Get(), _rotation.Get());
    }
}

void NetworkTransform::NetworkAfterTick()
{
    if (Object() != nullptr && Object()->IsSimulatedHere())
    {
        CopyFromEngine();
    }
}

void NetworkTransform::NetworkBeforeResimulation()
{
    _positionBefore = _position.Get();
    _rotationBefore = _rotation.Get();
    _teleportsBefore = _teleportCount.Get();
}

void NetworkTransform::NetworkAfterResimulation()
{
    // A re-run that changes the number of teleports makes the old and new poses unrelated, so no
    // correction is recorded.
    if (_teleportCount.Get() != _teleportsBefore)
    {
        _smoother.Reset(); // never smoothed across a jump
        return;
    }
    _smoother.OnCorrection(_positionBefore, _position.Get(), _rotationBefore, _rotation.Get());
}

void NetworkTransform::NetworkBeforeRender()
{
    if (HasStateAuthority())
    {
        return;
    }
    if (Object() != nullptr && Object()->IsSimulatedHere())
    {
        _smoother.Advance(Time::DeltaTime());
        // The smoothed pose goes to the engine alone; NetworkBeforeTick puts the networked one
        // back before the next tick.
        CopyToEngine(_smoother.Apply(_position.Get()), _smoother.Apply(_rotation.Get()));
        return;
    }
    RenderInterpolated();
}

void NetworkTransform::RenderInterpolated()
{
    const std::uint32_t* from = nullptr;
    const std::uint32_t* to = nullptr;
    float alpha = 1.0f;
    float span = 0.0f;
    if (!_interpolate || !TryGetRenderSnapshots(from, to, alpha, &span))
    {
        CopyToEngine(_position.Get(), _rotation.Get());
        return;
    }
    // Both pointers address the words of a whole snapshot, so each property is read at its own
    // word offset.
    const Vector3 b = FixedCodec<Vector3>::Read(to + _position.WordOffset());
    const Quaternion rb = FixedCodec<Quaternion>::Read(to + _rotation.WordOffset());
    if (WordCodec<std::int32_t>::Read(from + _teleportCount.WordOffset()) !=
        WordCodec<std::int32_t>::Read(to + _teleportCount.WordOffset()))
    {
        // Onto the new place along the teleport's velocity, never from the old one.
        const Vector3 velocity = FixedCodec<Vector3>::Read(to + _teleportVelocity.WordOffset());
        // With velocity 10 along x, alpha 0.75 and span 0.1, the object is drawn 0.25 short of b
        // and reaches b at alpha 1. Zero velocity gives b at once.
        CopyToEngine(b - velocity * ((1.0f - alpha) * span), rb);
        return;
    }
    if (alpha >= 1.0f)
    {
        CopyToEngine(b, rb); // the state's own values, not a renormalised blend
        return;
    }
    const Vector3 a = FixedCodec<Vector3>::Read(from + _position.WordOffset());
    const Quaternion ra = FixedCodec<Quaternion>::Read(from + _rotation.WordOffset());
    CopyToEngine(Vector3::LerpUnclamped(a, b, alpha), Quaternion::Slerp(ra, rb, alpha));
}

} // namespace Vantrel::Platform::Net
