#pragma once

#include "level/Grid.h"
#include "level/RailObjectMode.h"

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::Engine::LevelObjects
{

// The rails' manager as the level's rail links use it: sets an object riding the rail whose centre cell is
// `cell`; false when no rail has that centre cell.
class IRailRiders
{
public:
    virtual ~IRailRiders() = default;
    virtual bool TryAddStartObject(const UserLevelEditor::Grid& cell, RailObjectMode mode,
                                   Platform::GameObject& object) = 0;
};

} // namespace Vantrel::Engine::LevelObjects
