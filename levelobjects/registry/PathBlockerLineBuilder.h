#pragma once

#include "platform/async/Task.h"

#include <memory>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine::UserLevelEditor
{
class UserLevelData;
} // namespace Vantrel::Engine::UserLevelEditor

namespace Vantrel::Engine::LevelObjects
{

class IInteractionBuildSite;

// The level's path-blocker lines, built once every level object is placed: one copy of the theme's
// path-blocker line asset per connection, in list order, under "InteractionPool" at the centre of the
// connection's start cell. Each line keeps the session, registers with the scene's group manager
// (IGroupReceivers), takes the group id and signal type of the path-blocker point filed under the start
// cell and the centre of the end cell, and is then a receiver of that group id and of no other. The asset
// is instantiated once (not through the template cache) and given back when the lines are made; the
// template cache is cleared at the end. Nothing happens without connections.
//
// Fails (the task throws, naming the connection) when the theme names no line asset or it does not load,
// when a connection lacks a cell, when no object is filed under its start cell or that object is no
// path-blocker point, when the asset has no IPathBlockerLine, or when the scene has no group manager. The
// lines made before stay. Main thread.
class PathBlockerLineBuilder
{
public:
    PathBlockerLineBuilder() = delete;

    static Platform::Task<void> Build(IInteractionBuildSite& spawner,
                                      std::shared_ptr<const UserLevelEditor::UserLevelData> level,
                                      Platform::Net::NetworkRunner* session);
};

} // namespace Vantrel::Engine::LevelObjects
