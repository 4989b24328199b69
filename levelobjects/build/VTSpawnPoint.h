#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"

#include <vector>

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::Engine::UserLevelEditor
{

// A built spawn point: its "ChildPoint" children in start-slot order, among which the mode rules place the
// players.
class VTSpawnPoint final : public Platform::Cloneable<VTSpawnPoint, Platform::Behaviour>
{
public:
    std::vector<Platform::Transform*> ChildPoints;
};

} // namespace Vantrel::Engine::UserLevelEditor
