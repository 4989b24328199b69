#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Vector3.h"
#include "platform/nav/NavMeshData.h"

#include <array>

namespace Vantrel::Platform
{

// Walks its object along the shortest path on the engine's navigation meshes to a destination, at `speed`
// metres a second of scaled game time, turning towards where it goes at `angularSpeed` degrees a second.
// It moves in its Update; it stops on arrival (the object then stands exactly on the path's end). A
// destination that cannot be reached is replaced by the reachable point nearest to it. A disabled agent
// keeps its path and goes on when enabled again. Prefab fields: "speed", "angularSpeed".
class NavMeshAgent : public Cloneable<NavMeshAgent>
{
public:
    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent& other);

    // Plans the walk from where the object stands; false, keeping the walk before, when the object or the
    // point is off every mesh.
    bool SetDestination(const Vector3& target);
    // Where the walk ends: the end of the path planned last (the object's position before any).
    Vector3 Destination() const { return _hasDestination ? _destination : transform().Position(); }
    // Whether the agent still has corners to walk to.
    bool HasPath() const { return _next < _cornerCount; }
    // The length of the walk left, along the path.
    float RemainingDistance() const;
    // Stops the walk where the object stands.
    void ResetPath();
    // Places the object at the point without walking, dropping the walk.
    void Warp(const Vector3& position);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }

protected:
    void Update() override;

private:
    // The agent's position counts as on a mesh within this distance.
    static constexpr float kReach = 2.0f;

    float _speed = 3.5f;
    VANTREL_FIELD(NavMeshAgent, _speed);
    float _angularSpeed = 360.0f;
    VANTREL_FIELD(NavMeshAgent, _angularSpeed);

    std::array<Vector3, NavMeshData::kMaxCorners> _corners{};
    int _cornerCount = 0;
    int _next = 0;
    Vector3 _destination;
    bool _hasDestination = false;
};

} // namespace Vantrel::Platform
