#pragma once

#include "tutorial/ingame/SpawnTarget.h"

namespace Vantrel::Engine::Tutorial::InGame
{

// The middle of the level's box obstacles nearest the source: the mean of up to `capacity` of them, nearest
// first (equal distances keep the level's order). With no box obstacle, or a capacity below 1, the source
// itself.
class NearestBoxObstacleTarget final : public SpawnTarget
{
public:
    static constexpr const char* BOX_OBSTACLE_ROOT_PATH = "InteractionPool";
    static constexpr const char* BOX_OBSTACLE_INSTANCE_NAME = "BoxObstacle(Clone)(Clone)";
    static constexpr const char* kLogTag = "NearestBoxObstacleTarget";

    NearestBoxObstacleTarget() = default;
    explicit NearestBoxObstacleTarget(int capacity) : _capacity(capacity) {}

    Platform::Vector3 GetTargetPosition(const Platform::Vector3& source) const override;

    int Capacity() const { return _capacity; }

private:
    int _capacity = 0;
};

} // namespace Vantrel::Engine::Tutorial::InGame
