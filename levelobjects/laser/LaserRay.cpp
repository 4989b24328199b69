/*
 * Finds what stops a laser by casting into a fixed buffer and walking the results until one
 * counts, passing over agents that belong to a different session.
 */
#include "levelobjects/laser/LaserRay.h"

#include "match/core/hero/AgentSession.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include <array>

namespace Vantrel::Engine::LevelObjects
{

// Writes hit only when it returns true, so callers must test the result before reading it.
bool LaserRay::Cast(const Platform::Vector3& origin, const Platform::Vector3& direction, float length,
                    int mask, const Platform::Net::NetworkRunner* session, Platform::RaycastHit& hit)
{
    std::array<Platform::RaycastHit, MaxHits> hits{};
    const int count =
        Platform::Physics::RaycastNonAlloc(origin, direction, std::span<Platform::RaycastHit>(hits), length,
                                           mask, Platform::QueryTriggerInteraction::Ignore);
    for (int i = 0; i < count; ++i)
    {
        Platform::Collider* collider = hits[static_cast<std::size_t>(i)].collider.Get();
        if (collider == nullptr)
        {
            continue;
        }
        const auto* runner = collider->GetComponentInParent<IAgent>(true);
        // Colliders without an agent, such as ground, stop the ray for every session. With a null
        // session no agent is filtered out.
        if (runner != nullptr && session != nullptr && SessionOf(*runner) != session)
        {
            continue;
        }
        hit = hits[static_cast<std::size_t>(i)];
        return true;
    }
    return false;
}

} // namespace Vantrel::Engine::LevelObjects
