/*
 * Plans a path once, in SetDestination, and then follows its stored corners a little each frame in
 * Update. _next is the corner being walked to, and the walk is over when it reaches _cornerCount;
 * HasPath, RemainingDistance and ResetPath all rest on that pair.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/nav/NavMeshWorld.h"

#include <span>

namespace Vantrel::Platform
{

// The copy takes the tuning but not the walk: the path members keep their initial values, so a
// clone stands still until it is given a destination of its own.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Cloneable<NavMeshAgent>(other), _speed(other._speed), _angularSpeed(other._angularSpeed)
{
}

bool NavMeshAgent::SetDestination(const Vector3& target)
{
    const NavMeshWorld* world = NavMeshWorld::Current();
    const Vector3 from = transform().Position();
    const NavMeshData* mesh = world != nullptr ? world->MeshNear(from, kReach) : nullptr;
    if (mesh == nullptr)
    {
        return false;
    }
    // The path is planned into a local array, so a failure leaves the walk under way untouched;
    // the members change only once a path is found.
    std::array<Vector3, NavMeshData::kMaxCorners> corners{};
    const int count = mesh->FindPath(from, target, std::span<Vector3>(corners));
    if (count == 0)
    {
        return false;
    }
    _corners = corners;
    _cornerCount = count;
    // The first corner is the start's point on the mesh: the walk heads for the next one.
    _next = count > 1 ? 1 : 0;
    // This is the path's last corner and not `target`, which may lie off the mesh or out of reach.
    _destination = corners[static_cast<std::size_t>(count - 1)];
    _hasDestination = true;
    return true;
}

float NavMeshAgent::RemainingDistance() const
{
    if (!HasPath())
    {
        return 0.0f;
    }
    // The straight line to the next corner comes first, then the legs between the corners after
    // it.
    float distance = Vector3::Distance(transform().Position(), _corners[static_cast<std::size_t>(_next)]);
    for (int i = _next; i + 1 < _cornerCount; ++i)
    {
        distance += Vector3::Distance(_corners[static_cast<std::size_t>(i)],
                                      _corners[static_cast<std::size_t>(i + 1)]);
    }
    return distance;
}

void NavMeshAgent::ResetPath()
{
    _cornerCount = 0;
    _next = 0;
    _destination = transform().Position();
}

void NavMeshAgent::Warp(const Vector3& position)
{
    transform().SetPosition(position);
    ResetPath();
}

void NavMeshAgent::Update()
{
    if (!HasPath() || _speed <= 0.0f)
    {
        return;
    }
    Transform& self = transform();
    Vector3 position = self.Position();
    float step = _speed * Time::DeltaTime();
    Vector3 heading;
    // One frame's step may pass several corners. At speed 3.5 and 0.1 seconds the step is 0.35: a
    // corner 0.2 away is reached, and the remaining 0.15 goes towards the next one, so corners
    // cost no speed.
    while (step > 0.0f && HasPath())
    {
        const Vector3& corner = _corners[static_cast<std::size_t>(_next)];
        const Vector3 towards = corner - position;
        const float distance = towards.Magnitude();
        // A corner at the object's own position gives no direction, so the heading of the leg
        // before is kept.
        if (distance > 0.0f)
        {
            heading = towards;
        }
        if (distance <= step)
        {
            position = corner;
            step -= distance;
            ++_next;
        }
        else
        {
            // Here distance is greater than step, which is above 0, so the division cannot be by
            // zero.
            position = position + towards * (step / distance);
            step = 0.0f;
        }
    }
    self.SetPosition(position);
    // Height is left out so that the object stays upright on slopes. A heading that is almost zero
    // is skipped, as it gives no direction to face.
    const Vector3 flat(heading.x, 0.0f, heading.z);
    if (flat.SqrMagnitude() > 1e-8f)
    {
        self.SetRotation(Quaternion::RotateTowards(self.Rotation(), Quaternion::LookRotation(flat),
                                                   _angularSpeed * Time::DeltaTime()));
    }
}

} // namespace Vantrel::Platform
