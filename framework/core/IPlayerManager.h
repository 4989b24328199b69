/*
 * Declares a registry that players enter and leave by pointer, with one of them singled out as the
 * local player.
 */
#pragma once

namespace Vantrel::Engine
{
class IPlayer;
}

namespace Vantrel::Core
{

// The registry of the session's players.
class IPlayerManager
{
public:
    virtual ~IPlayerManager() = default;
    virtual Engine::IPlayer* Local() const = 0;
    virtual void SetLocal(Engine::IPlayer* player) = 0;
    virtual void RegisterPlayer(Engine::IPlayer* player) = 0;
    virtual void DeregisterPlayer(Engine::IPlayer* player) = 0;
};

} // namespace Vantrel::Core
