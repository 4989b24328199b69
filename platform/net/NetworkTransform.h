#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/CorrectionSmoother.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/Networked.h"

#include <cstdint>
#include <optional>

namespace Vantrel::Platform::Net
{

// The networked transform of an object: its world position and rotation, written into the state after every
// tick by each peer that simulates the object (the state authority, and a client that predicts it), which
// then puts the rounded values back into its own transform; before each tick there the state is put back
// into the engine transform. So every tick, and a client's re-run from a snapshot, starts from exactly what
// the state holds.
//
// Rendering: a predicting client shows its newest predicted tick, and a correction from the server is
// smoothed out over a short time (CorrectionSmoother) rather than shown as a jump. The other peers
// interpolate between the two newest snapshots (while InterpolationEnabled). A teleport is never smoothed or
// interpolated across: peers that interpolate show the new place at once or, when the teleport carried an
// interpolation velocity, move onto it along that velocity. Subclasses (a character's movement component)
// add their own networked properties after these and may act around the write into the engine.
//
// Networked state, in order: Position (3 fixed-point words), Rotation (4 fixed-point words, the quaternion's
// components), TeleportCount (int32), TeleportVelocity (3 fixed-point words). Fixed point: thousandths, see
// FixedPoint.
class NetworkTransform : public Cloneable<NetworkTransform, NetworkBehaviour>
{
public:
    NetworkTransform() = default;
    NetworkTransform(const NetworkTransform& other);

    // Where the object is simulated (the state authority, or a predicting client within a tick): moves the
    // object and tells the other peers not to interpolate towards the new place; they move onto it along
    // `interpolationVelocity` (units per second) or show it at once when that is zero.
    void Teleport(const Vector3& position, std::optional<Quaternion> rotation = std::nullopt,
                  const Vector3& interpolationVelocity = Vector3());
    // Interpolation on peers that follow snapshots (on by default).
    bool InterpolationEnabled() const { return _interpolate; }
    void SetInterpolationEnabled(bool enabled) { _interpolate = enabled; }
    VANTREL_SETTER_FIELD(NetworkTransform, "interpolationEnabled", SetInterpolationEnabled);

    // The replicated values (the newest state).
    Vector3 NetworkedPosition() const { return _position.Get(); }
    Quaternion NetworkedRotation() const { return _rotation.Get(); }
    std::int32_t TeleportCount() const { return _teleportCount.Get(); }
    // A predicting client: what is still hidden of the last corrections.
    const CorrectionSmoother& Smoother() const { return _smoother; }

    void Spawned() override;

protected:
    // Around every write of the state into the engine transform (a character controller switches its collider
    // off for it).
    virtual void OnBeforeCopyToEngine() {}
    virtual void OnAfterCopyToEngine() {}

    void NetworkBeforeTick() override;
    void NetworkAfterTick() override;
    void NetworkBeforeResimulation() override;
    void NetworkAfterResimulation() override;
    void NetworkBeforeRender() override;

private:
    void CopyToEngine(const Vector3& position, const Quaternion& rotation);
    // Writes the engine transform into the state and the state's rounded values back into the engine.
    void CopyFromEngine();
    void RenderInterpolated();

    Networked<Vector3> _position{this, "Position"};
    Networked<Quaternion, FixedCodec<Quaternion>> _rotation{this, "Rotation"};
    Networked<std::int32_t> _teleportCount{this, "TeleportCount"};
    Networked<Vector3> _teleportVelocity{this, "TeleportVelocity"};
    bool _interpolate = true;
    CorrectionSmoother _smoother;
    Vector3 _positionBefore;
    Quaternion _rotationBefore = Quaternion::Identity();
    std::int32_t _teleportsBefore = 0;
};

} // namespace Vantrel::Platform::Net
