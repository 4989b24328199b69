/*
 * Answers from live physics overlaps whether an item put at a given position would touch ground,
 * without moving the item itself. It keeps no state, so flight code can ask about a place it has
 * not reached yet.
 */
#include "items/kinds/ItemGroundProbe.h"

#include "platform/engine/Component.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

#include <array>

namespace Vantrel::Engine::Item
{

bool ItemGroundProbe::IsGroundOnPosition(const Platform::Component& effect, const Platform::Vector3& position)
{
    const int ground = Platform::LayerMask::GetMask({"Ground"});
    // Only whether the count is above zero matters, so these ten slots are scratch space and their
    // contents are never read.
    std::array<Platform::Collider*, 10> found{};
    // A box wins over a sphere when the effect has both.
    if (const auto* box = effect.GetComponentInChildren<Platform::BoxCollider>(true))
    {
        return Platform::Physics::OverlapBoxNonAlloc(position + box->Center(), box->Size() * 0.5f, found,
                                                     Platform::Quaternion::Identity(), ground) > 0;
    }
    if (const auto* sphere = effect.GetComponentInChildren<Platform::SphereCollider>(true))
    {
        return Platform::Physics::OverlapSphereNonAlloc(position + sphere->Center(), sphere->Radius(), found,
                                                        ground) > 0;
    }
    return false;
}

} // namespace Vantrel::Engine::Item
