#pragma once

#include <vector>

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::Engine::UserLevelEditor
{

// The scene component that takes the level's checkpoints (the race's checkpoint manager): checkpoint i of
// the list becomes the race's checkpoint i.
class ILevelCheckPoints
{
public:
    virtual ~ILevelCheckPoints() = default;
    virtual void SetCheckPoints(const std::vector<Platform::Transform*>& checkPoints) = 0;
};

} // namespace Vantrel::Engine::UserLevelEditor
