#pragma once

#include <memory>

namespace Vantrel::Engine::UserLevelEditor
{
class UserLevelData;
} // namespace Vantrel::Engine::UserLevelEditor

namespace Vantrel::Engine::LevelObjects
{

class IInteractionBuildSite;

// The links a level file stores apart from its objects, made once every object is placed: teleport links
// (the start area sends to the centre of its footprint at the end cell, the end area becomes an exit) and
// rail riders (the object on a rail's centre cell rides it and registers as a platform object, in list
// order); the path-blocker lines come before them (PathBlockerLineBuilder). A teleport link whose cells
// hold no object fails the step naming the link; a rail link that finds no object, no rail or no platform
// logs its warning (tag "LevelSpawner") and is skipped.
class InteractionConnector
{
public:
    InteractionConnector() = delete;

    static void Connect(IInteractionBuildSite& spawner, const UserLevelEditor::UserLevelData& level);
};

} // namespace Vantrel::Engine::LevelObjects
