#pragma once

#include "framework/debugtools/DebugSceneType.h"
#include "framework/debugtools/PlayerPing.h"

#include <memory>
#include <optional>
#include <vector>

namespace Vantrel::Tools
{

class IPerformanceStatus;

// What the overlay texts need of the session layer: the persistent scene manager's scene type and the
// session's active players. The session layer installs it with DebugToolServices::Set; without it the tools
// answer as when no scene manager exists.
class IDebugToolServices
{
public:
    virtual ~IDebugToolServices() = default;
    // The current scene type, none when the persistent scene manager does not exist.
    virtual std::optional<DebugSceneType> CurrentSceneType() const = 0;
    // The active players of the player registry, in its order.
    virtual std::vector<PlayerPing> ActivePlayers() const = 0;
    // The device's performance-status service, null without one.
    virtual std::shared_ptr<IPerformanceStatus> PerformanceStatus() const { return nullptr; }
};

// The installed services (none by default).
class DebugToolServices
{
public:
    DebugToolServices() = delete;
    static void Set(std::shared_ptr<IDebugToolServices> services);
    static IDebugToolServices* Get();
};

} // namespace Vantrel::Tools
