#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/Networked.h"

#include <cstdint>
#include <optional>

namespace Vantrel::Platform::Net
{

// The networked transform of an object: its world position and rotation, replicated from the state
// authority, which writes the object's transform into the state after every tick. On the other peers the
// engine transform follows the state for rendering, interpolated between the two newest snapshots; a
// teleport is taken at once, without interpolation. Subclasses (a character's movement component) add their
// own networked properties after these and may act around the write into the engine.
//
// Networked state, in order: Position (3 raw floats), Rotation (4 raw floats), TeleportCount (int32).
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
    VANTREL_SETTER_FIELD(NetworkTransform, "interpolationEnabled", SetInterpolationEnabled);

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
    void CopyFromEngine();

    Networked<Vector3, RawCodec<Vector3>> _position{this, "Position"};
    Networked<Quaternion> _rotation{this, "Rotation"};
    Networked<std::int32_t> _teleportCount{this, "TeleportCount"};
    bool _interpolate = true;
};

} // namespace Vantrel::Platform::Net
