#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/Networked.h"

#include <cstdint>
#include <optional>

namespace Vantrel::Platform::Net
{

// The networked transform of an object: its world position and rotation, replicated from the state
// authority, which writes the object's transform into the state after every tick and then puts the rounded
// values back into its own transform, so that every peer (and a client running the object again from a
// snapshot) starts from exactly what the state holds. On the other peers the engine transform follows the
// state for rendering, interpolated between the two newest snapshots; a teleport is taken at once, without
// interpolation. Subclasses (a character's movement component) add their own networked properties after
// these and may act around the write into the engine.
//
// Networked state, in order: Position (3 fixed-point words), Rotation (4 fixed-point words, the quaternion's
// components), TeleportCount (int32). Fixed point: thousandths, see FixedPoint.
class NetworkTransform : public Cloneable<NetworkTransform, NetworkBehaviour>
{
public:
    NetworkTransform() = default;
    NetworkTransform(const NetworkTransform&) = default;

    // State authority: moves the object and tells the other peers not to interpolate towards the new place.
    void Teleport(const Vector3& position, std::optional<Quaternion> rotation = std::nullopt);
    // Interpolation on peers that follow snapshots (on by default).
    bool InterpolationEnabled() const { return _interpolate; }
    void SetInterpolationEnabled(bool enabled) { _interpolate = enabled; }

    // The replicated values (the newest state).
    Vector3 NetworkedPosition() const { return _position.Get(); }
    Quaternion NetworkedRotation() const { return _rotation.Get(); }

    void Spawned() override;

protected:
    // Around every write of the state into the engine transform (a character controller switches its collider
    // off for it).
    virtual void OnBeforeCopyToEngine() {}
    virtual void OnAfterCopyToEngine() {}

    void NetworkAfterTick() override;
    void NetworkBeforeRender() override;

private:
    void CopyToEngine(const Vector3& position, const Quaternion& rotation);
    // Writes the engine transform into the state and the state's rounded values back into the engine.
    void CopyFromEngine();

    Networked<Vector3> _position{this, "Position"};
    Networked<Quaternion, FixedCodec<Quaternion>> _rotation{this, "Rotation"};
    Networked<std::int32_t> _teleportCount{this, "TeleportCount"};
    bool _interpolate = true;
};

} // namespace Vantrel::Platform::Net
