#pragma once

#include "match/core/modes/bots/BotData.h"
#include "match/core/session/records/LobbySessionState.h"

namespace Vantrel::Platform
{
class Transform;
}
namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{

// What the session code needs of the persistent game launcher. The launcher registers itself as the
// process's one instance.
class IGameLauncher
{
public:
    virtual ~IGameLauncher() = default;

    virtual Engine::LobbySessionState LobbySessionState() const = 0;
    // The object under which a session's world managers and participant records are parented.
    virtual Platform::Transform* SessionObjectsRoot() = 0;
    // State authority: enters a bot among the session's participants and spawns its record and runner.
    // False, adding nothing, when the participant list is full.
    virtual bool AddBot(Platform::Net::NetworkRunner& runner, const BotData& bot) = 0;

    static IGameLauncher* Instance() { return Slot(); }
    static void SetInstance(IGameLauncher* launcher) { Slot() = launcher; }

private:
    static IGameLauncher*& Slot()
    {
        static IGameLauncher* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
