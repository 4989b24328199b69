/*
 * Gives a checkpoint its index, measures positions against its centre and compares its index with
 * the agent's target. The order tests treat the chain as a ring, whose length comes from the
 * manager.
 */
#include "hero/world/CheckPoint.h"

#include "hero/world/CheckPointManager.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"

#include <string>

namespace Vantrel::Engine
{

void CheckPoint::Initialization(std::int32_t index)
{
    _index = index;
    gameObject().SetName("CheckPoint_" + std::to_string(index));
    // The layer number is looked up once and shared by all checkpoints.
    static const int layer = Platform::LayerMask::NameToLayer("CheckPoint");
    gameObject().SetLayer(layer);
}

Platform::Vector3 CheckPoint::Center() const
{
    return transform().Position();
}

float CheckPoint::GetDistance(const Platform::Vector3& position) const
{
    return Platform::Vector3::Distance(Center(), position);
}

bool CheckPoint::IsReachedAt(const Platform::Vector3& position) const
{
    const float reach = ReachRadius();
    // Comparing squares avoids a root. With a size of 4 the reach is 3, and a position exactly 3
    // away is not reached (9 < 9 is false).
    return (position - Center()).SqrMagnitude() < reach * reach;
}

std::int32_t CheckPoint::ChainLength() const
{
    // Without a manager the checkpoint counts itself as the last of the chain.
    return _checkPointManager != nullptr ? _checkPointManager->CheckPointCount() : _index + 1;
}

bool CheckPoint::IsCorrectNextCheckPoint(const IAgent& agent) const
{
    const std::int32_t target = agent.CheckPointIndex();
    if (_index == target + 1)
    {
        return true;
    }
    // In a chain of five, target 4 is followed by checkpoint 0.
    return _index == 0 && (target == -1 || target == ChainLength() - 1);
}

bool CheckPoint::IsCorrectPrevCheckPoint(const IAgent& agent) const
{
    const std::int32_t target = agent.CheckPointIndex();
    if (target == _index + 1)
    {
        return true;
    }
    // The same wrap backwards: in a chain of five, checkpoint 4 comes before target 0. No
    // checkpoint comes before target -1.
    return _index == ChainLength() - 1 && target == 0;
}

} // namespace Vantrel::Engine
