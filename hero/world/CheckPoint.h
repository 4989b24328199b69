#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>

namespace Vantrel::Engine
{

class CheckPointManager;
class IAgent;

// One checkpoint of a race level's chain. A runner reaches it within 0.75 x ColliderSize.y of its centre, or
// when it passes over that circle (a jump carries runners far above it); entering its trigger volume changes
// nothing (the ranking decides by position).
class CheckPoint : public Platform::Cloneable<CheckPoint, Platform::Behaviour>
{
public:
    CheckPoint() = default;
    CheckPoint(const CheckPoint& other) = default;

    // Takes its place in the chain: names the object "CheckPoint_<index>" and puts it on "CheckPoint".
    void Initialization(std::int32_t index);
    std::int32_t Index() const { return _index; }

    // The checkpoint's size; level building sets (s, s, s) from the level's checkpoint size.
    const Platform::Vector3& ColliderSize() const { return _colliderSize; }
    void SetColliderSize(const Platform::Vector3& size) { _colliderSize = size; }
    // The radius within which a runner reaches it.
    float ReachRadius() const { return 0.75f * _colliderSize.y; }
    // The position lies strictly within the reach radius of the centre.
    bool IsReachedAt(const Platform::Vector3& position) const;

    Platform::Vector3 Center() const;
    float GetDistance(const Platform::Vector3& position) const;

    // This checkpoint follows the agent's target in the chain (0 after -1 or the last one).
    bool IsCorrectNextCheckPoint(const IAgent& agent) const;
    // The agent's target follows this checkpoint in the chain (0 after the last one).
    bool IsCorrectPrevCheckPoint(const IAgent& agent) const;

    CheckPointManager* Manager() const { return _checkPointManager; }
    void SetManager(CheckPointManager* manager) { _checkPointManager = manager; }

private:
    std::int32_t ChainLength() const;

    std::int32_t _index = 0;
    Platform::Vector3 _colliderSize{1.0f, 1.0f, 1.0f};
    CheckPointManager* _checkPointManager = nullptr;
};

} // namespace Vantrel::Engine
