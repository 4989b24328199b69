/*
 * Averages the positions of the box obstacles closest to a point. Each call searches the level's
 * object tree anew, so it works from where the boxes are at that moment. With no capacity, level,
 * root or box the answer is the source itself.
 */
#include "tutorial/ingame/NearestBoxObstacleTarget.h"

#include "framework/debug/DebugPrint.h"
#include "levelobjects/build/LevelSpawner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vantrel::Engine::Tutorial::InGame
{

Platform::Vector3 NearestBoxObstacleTarget::GetTargetPosition(const Platform::Vector3& source) const
{
    // Below 1 there is nothing to average: 0 would divide by zero, and a negative value would turn
    // huge in the cast to size_t.
    if (_capacity < 1)
    {
        Core::DebugPrint::LogWarning(kLogTag,
                                     "capacity " + std::to_string(_capacity) + " takes no box obstacle");
        return source;
    }
    const UserLevelEditor::LevelSpawner* level = Platform::FindObjectOfType<UserLevelEditor::LevelSpawner>();
    const Platform::Transform* root =
        level != nullptr ? level->transform().Find(BOX_OBSTACLE_ROOT_PATH) : nullptr;
    std::vector<Platform::Vector3> boxes;
    if (root != nullptr)
    {
        for (const Platform::Transform* child : root->Children())
        {
            if (child->gameObject().Name() == BOX_OBSTACLE_INSTANCE_NAME)
            {
                boxes.push_back(child->Position());
            }
        }
    }
    if (boxes.empty())
    {
        Core::DebugPrint::LogWarning(kLogTag, "no box obstacle in the level");
        return source;
    }
    // Squared distances sort the same as real ones; boxes equally far away keep their order under
    // the root.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [&source](const Platform::Vector3& a, const Platform::Vector3& b)
                     { return (a - source).SqrMagnitude() < (b - source).SqrMagnitude(); });
    // With a capacity of 2 and boxes 10, 2 and 4 to the right of the source, those at 2 and 4 are
    // taken and the result lies 3 to the right.
    const std::size_t taken = std::min(boxes.size(), static_cast<std::size_t>(_capacity));
    Platform::Vector3 sum;
    for (std::size_t i = 0; i < taken; ++i)
    {
        sum = sum + boxes[i];
    }
    return sum / static_cast<float>(taken);
}

} // namespace Vantrel::Engine::Tutorial::InGame
