#pragma once

#include "platform/async/Routine.h"

#include <memory>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{
class UserLevelData;
}

namespace Vantrel::Engine
{

// The level scenes' preload: the editor's new-level flag, the wait for the session's game manager (60 s at
// most) and for the room's level name, then the level file: an official level read from local storage, a
// user level downloaded first (skipped when the local copy matches the stored one). A creator id or level
// name that cannot stand in a path, a download that fails or a wait that runs out sends a client back to
// the lobby with the join-failure popup; a dedicated server reports Failed and quits. A dedicated server
// waits for the level name without a limit, for as long as its session lasts.
class LevelScenePreload
{
public:
    static constexpr float kGameManagerWaitSeconds = 60.0f;
    static constexpr float kMapNameWaitSeconds = 60.0f;
    static constexpr float kWaitLogIntervalSeconds = 2.0f;
    static constexpr const char* kJoinFailedText = "Failed to join the match. Please try again.";

    using Result = std::shared_ptr<UserLevelEditor::UserLevelData>;

    LevelScenePreload() = delete;

    // Runs the preload; `level` is replaced only when a level file was read (with null when it could not
    // be read). `level` must outlive the routine (the scene handlers live for the whole process).
    static Platform::Routine Run(Result& level);

    // The exits: back to the lobby with the popup, after reporting Failed and quitting on a server.
    static Platform::Routine Abort(std::string error);
};

} // namespace Vantrel::Engine
