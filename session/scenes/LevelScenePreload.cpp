/*
 * Fetches the match's level ahead of its use, as a routine that yields while it waits. Run passes
 * through fixed stages: the new-map flag, a spawned GameManager, a map name in the room info, a
 * local or downloaded file, and the level read from it. A stage that fails goes through Abort and
 * then ends Run. The level result is written in one place, the last statement, so after an early
 * end the caller finds it as it was. A headless server also reports Ready while it waits for a map
 * and Active once it has one.
 */
#include "session/scenes/LevelScenePreload.h"

#include "framework/tools/AnnouncementPopup.h"
#include "framework/tools/CommandLineUtils.h"
#include "framework/tools/ILifecycleReporter.h"
#include "framework/tools/UtilsDedicatedServer.h"
#include "framework/tools/UtilsFailure.h"
#include "level/MapUtils.h"
#include "level/UserLevelData.h"
#include "match/core/session/IGameSceneManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "session/game/GameManager.h"
#include "session/scenes/GameSceneManager.h"
#include "session/scenes/LevelSpawnableSceneBase.h"

#include <exception>
#include <filesystem>
#include <utility>

namespace Vantrel::Engine
{
namespace
{
using UserLevelEditor::MapUtils;

[[maybe_unused]] void ReportLifecycle(Core::DedicatedServerLifecycle lifecycle)
{
    // The search includes inactive objects; without a reporter nothing is sent.
    if (auto* reporter = Platform::Object::FindObjectOfType<Core::ILifecycleReporter>(true))
    {
        reporter->UpdateLifecycle(lifecycle);
    }
}

// The instance alone is not enough: its Object() must be there too, and Run reads RoomInfo only
// after both.
bool GameManagerSpawned()
{
    const GameManager* manager = GameManager::Instance();
    return manager != nullptr && manager->Object() != nullptr;
}

std::string DescribeFailure(const std::exception_ptr& failure)
{
    return Tools::Utils::DescribeFailure(failure);
}
} // namespace

// Logs on every peer; a headless one then yields a quit that is given the Failed lifecycle, while
// a client goes to the lobby and gets the popup, which is not waited for. Abort cannot end Run, so
// its callers follow it with co_return.
Platform::Routine LevelScenePreload::Abort(std::string error)
{
    Platform::Debug::LogError(error);
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        Platform::Task<void> quit = Tools::Utils::QuitAfterReporting(Core::DedicatedServerLifecycle::Failed);
        co_yield quit;
    }
    if (IGameSceneManager* scenes = IGameSceneManager::Instance())
    {
        scenes->SetGameScene(SceneType::LOBBY, "");
    }
    Tools::AnnouncementPopup::Open(kJoinFailedText).Forget();
}

Platform::Routine LevelScenePreload::Run(Result& level)
{
    const int flag = Platform::PlayerPrefs::GetInt(LevelSpawnableSceneBase::kCreateNewMapKey, 0);
    // Deleted right after the read, so the flag holds for one preload only. A value of 1 ends the
    // routine with no level fetched; a missing key reads as 0 and goes on to the room's map.
    Platform::PlayerPrefs::DeleteKey(LevelSpawnableSceneBase::kCreateNewMapKey);
    if (flag == 1)
    {
        co_return;
    }

    const float startTime = Platform::Time::GetTime();
    float lastTime = startTime;
    // Remembers which of the two waits was logged last, so a message appears when the situation
    // changes and not on each pass. An instance that vanishes again is logged anew.
    std::uint8_t state = LevelSpawnableSceneBase::GM_STATE_NONE;
    while (!GameManagerSpawned())
    {
        const bool missing = GameManager::Instance() == nullptr;
        if (missing && state != LevelSpawnableSceneBase::GM_STATE_INSTANCE)
        {
            Platform::Debug::Log("Waiting for GameManager instance");
            state = LevelSpawnableSceneBase::GM_STATE_INSTANCE;
        }
        else if (!missing && state != LevelSpawnableSceneBase::GM_STATE_OBJECT)
        {
            Platform::Debug::Log("Waiting for GameManager object");
            state = LevelSpawnableSceneBase::GM_STATE_OBJECT;
        }
        const float now = Platform::Time::GetTime();
        // This limit holds for servers and clients alike, unlike the one on the map wait below.
        if (now > startTime + kGameManagerWaitSeconds)
        {
            Platform::Routine toLobby = Abort("GameManager never found; aborting");
            co_yield std::move(toLobby);
            co_return;
        }
        if (now - lastTime > kWaitLogIntervalSeconds)
        {
            Platform::Debug::Log("Waiting for GameManager");
            lastTime = now;
        }
        co_yield nullptr;
    }

    Platform::Debug::Log("Wait until map is set");
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        // Reported before the wait, since a server may stay in it without a time limit until the
        // room gets a map.
        ReportLifecycle(Core::DedicatedServerLifecycle::Ready);
    }
    const float mapWaitStart = Platform::Time::GetTime();
    while (true)
    {
        // Fetched anew on each pass, because the manager can go away between two yields.
        const GameManager* manager = GameManager::Instance();
        if (manager == nullptr)
        {
            // The session ended while the room had no level.
            Platform::Routine toLobby = Abort("The session ended before a map was set; aborting");
            co_yield std::move(toLobby);
            co_return;
        }
        if (!manager->RoomInfo.Get().MapName.ToString().empty())
        {
            break;
        }
        // Only clients time out; a headless server keeps waiting for as long as the manager
        // exists.
        if (!Core::CommandLineUtils::IsHeadlessMode() &&
            Platform::Time::GetTime() > mapWaitStart + kMapNameWaitSeconds)
        {
            Platform::Routine toLobby = Abort("No map was set within 60 seconds; aborting");
            co_yield std::move(toLobby);
            co_return;
        }
        co_yield nullptr;
    }

    // No yield lies between the loop's break and this line, so the instance tested there is used
    // without another test; a yield added in between would need one. The code below reads the
    // local room, so its waits do not depend on the manager.
    const NetworkRoomInfo room = GameManager::Instance()->RoomInfo.Get();
    const std::string creatorId = room.MapCreatorId.ToString();
    const std::string mapName = room.MapName.ToString();
    Platform::Debug::Log("Continue with map '" + creatorId + "/" + mapName + "'");
    if (GameSceneManager* scenes = GameSceneManager::Current())
    {
        scenes->SetReady(true);
    }
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        Platform::Debug::LogWarning("GameManager found; updating server lifecycle to active");
        ReportLifecycle(Core::DedicatedServerLifecycle::Active);
    }
    if (mapName.empty())
    {
        Platform::Routine toLobby = Abort("No map was set; aborting");
        co_yield std::move(toLobby);
        co_return;
    }
    // Both names come from the room info and become parts of file and download paths, so they are
    // checked before the first path is built.
    if (!MapUtils::IsSafePathComponent(creatorId) || !MapUtils::IsSafePathComponent(mapName))
    {
        Platform::Routine toLobby =
            Abort("Refused map '" + creatorId + "/" + mapName + "': not a valid creator id and map name");
        co_yield std::move(toLobby);
        co_return;
    }

    std::string mapPath;
    if (room.IsOfficial())
    {
        // For map "m" the official branch asks for "m.km" among the local maps and downloads
        // nothing; the other branch takes its path from the download's result.
        mapPath = MapUtils::MapLocalPath(creatorId, mapName + ".km");
    }
    else
    {
        Platform::Debug::Log("Downloading remote map " + creatorId + " " + mapName);
        Platform::Task<std::string> download = MapUtils::DownloadMap(
            MapUtils::MapRemotePath(creatorId, mapName), MapUtils::MapLocalPath(creatorId, mapName), "km");
        // Polled once per yield instead of awaited, so a failure can be turned into Abort with a
        // message. IsFaulted has to be tested before GetResult is read.
        while (!download.IsCompleted())
        {
            co_yield nullptr;
        }
        if (download.IsFaulted())
        {
            Platform::Routine toLobby = Abort("Downloading map '" + creatorId + "/" + mapName +
                                              "' failed: " + DescribeFailure(download.Exception()));
            co_yield std::move(toLobby);
            co_return;
        }
        mapPath = download.GetResult();
    }

    std::error_code ignored;
    // The error_code overload answers false on trouble instead of throwing. The answer serves the
    // log line only; the read below decides whether the file can be used.
    const bool exists = std::filesystem::exists(mapPath, ignored);
    Platform::Debug::Log("Read file " + mapPath + " | Exists: " + (exists ? "True" : "False"));
    Platform::Task<std::shared_ptr<UserLevelEditor::UserLevelData>> read =
        MapUtils::LoadLocalMapFile(mapPath);
    while (!read.IsCompleted())
    {
        co_yield nullptr;
    }
    if (read.IsFaulted())
    {
        // A match without its level cannot be played: a dedicated server fails it (and reports so), a
        // client leaves it, as when the download fails.
        Platform::Routine toLobby =
            Abort("Reading map file " + mapPath + " failed: " + DescribeFailure(read.Exception()));
        co_yield std::move(toLobby);
        co_return;
    }
    // A read that did not fail can still give null, so the result gets a test of its own before
    // level is set.
    std::shared_ptr<UserLevelEditor::UserLevelData> readLevel = read.GetResult();
    if (readLevel == nullptr)
    {
        // No file at the path (an official level this installation does not have) reads as no level.
        Platform::Routine toLobby = Abort("The map file " + mapPath + " holds no level");
        co_yield std::move(toLobby);
        co_return;
    }
    level = std::move(readLevel);
}

} // namespace Vantrel::Engine
