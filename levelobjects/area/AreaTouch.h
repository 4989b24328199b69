#pragma once

namespace Vantrel::Platform
{
class Collider;
namespace Net
{
class NetworkRunner;
}
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{
struct GamePhaseChangedEvent;
class IAgent;
class VTNetworkObjectController;
} // namespace Vantrel::Engine

namespace Vantrel::Engine::LevelObjects
{

// What the touch areas of a level (dead, goal, boost, teleport and wire areas) ask about a contact: the
// runner behind a collider, the server test, the running phase, and whose phase a phase event announces.
// Peers that share a process share one physics world, so a contact counts only for a runner of the area's
// own session.
class AreaTouch
{
public:
    AreaTouch() = delete;

    // The runner of `session` whose own collider this is (not one of its children's); null otherwise.
    static VTNetworkObjectController* RunnerOf(const Platform::Collider& collider,
                                               const Platform::Net::NetworkRunner* session);
    // The same runner, as the agent the other subsystems see.
    static IAgent* AgentOf(const Platform::Collider& collider, const Platform::Net::NetworkRunner* session);
    // The session is the server (the host of a hosted session or the dedicated server).
    static bool IsServer(const Platform::Net::NetworkRunner* session);
    // The match's phase manager exists, its object is valid, and the race is running.
    static bool IsRunning();
    // The phase event is the session's own (or the level editor's, which has no session).
    static bool Concerns(const GamePhaseChangedEvent& event, const Platform::Net::NetworkRunner* session);
    // The collider's object is on the engine layer of the name.
    static bool IsOnLayer(const Platform::Collider& collider, const char* layerName);
};

} // namespace Vantrel::Engine::LevelObjects
