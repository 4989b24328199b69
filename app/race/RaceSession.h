#pragma once

#include "data/tables/ModeType.h"
#include "platform/async/Task.h"
#include "platform/net/NetAddress.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Vantrel::Engine
{
class GameLauncher;
class GameSceneManager;
} // namespace Vantrel::Engine

namespace Vantrel::App
{

// The game's own single-player path on this process: the scene manager with the game's scenes and
// handlers, the game launcher with the world built from the data prefabs, the player's own session (a
// single-player session, so no port is opened) on the level in its mode, and, once the session's player
// record is there, the single-player game against three bots that switches to the match scene. The same
// scenes and launcher join a dedicated server's match as a client, or, on the dedicated server, open its
// session (the launcher does so at its start).
class RaceSession
{
public:
    static constexpr float StartSeconds = 60.0f;

    // Creates the scene manager and the launcher (persistent objects of the current engine).
    RaceSession();

    // Enters the own session on the installed level and starts the single-player game with bots; ends
    // once the match scene has been asked for. Throws std::runtime_error when the session does not start
    // or has no player record within StartSeconds of game time.
    Platform::Task<void> Start(std::string levelName, Engine::Data::ModeType mode, std::int32_t seed);

    // Joins the dedicated server at `server` (its session named `sessionName`; without an address, the
    // server the session directory of the connection settings gives for the name) as a client and switches
    // to the match scene, handing the server `uid` with the join; ends once the session shows its room.
    // Throws std::runtime_error, naming the cause, when no server answers, the host name does not resolve,
    // the name is not found, the server refuses the join (with its reason), or the room does not come
    // within the launcher's wait.
    Platform::Task<void> Join(std::optional<Platform::Net::NetAddress> server, std::string sessionName,
                              std::string uid);

private:
    Engine::GameSceneManager* _scenes = nullptr;
    Engine::GameLauncher* _launcher = nullptr;
};

} // namespace Vantrel::App
