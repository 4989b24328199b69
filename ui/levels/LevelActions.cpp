/*
 * Deletes one of the player's own levels, or opens it in the editor, under the loading overlay. A
 * delete goes through LevelDataContainer to the backend, then to the local files and last to the
 * cloud objects; a step that throws ends the chain, and the outcome decides on log, message and
 * list rebuild. An edit writes the preferences first and enters the room after, since the editor
 * reads them. Both coroutines carry a caught error past the try block and report it there.
 */
#include "ui/levels/LevelActions.h"

#include "data/localization/LocalizationManager.h"
#include "framework/debug/DebugPrint.h"
#include "level/MapUtils.h"
#include "match/core/session/SceneType.h"
#include "match/core/session/records/NetworkRoomInfo.h"
#include "platform/async/WhenAll.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/net/GameMode.h"
#include "platform/services/CloudStorageException.h"
#include "platform/services/IAnalytics.h"
#include "session/launcher/GameLauncher.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonDialogUI.h"
#include "ui/CommonLoadingUI.h"
#include "ui/levels/LevelDataContainer.h"
#include "ui/levels/LevelSlotData.h"

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::UI
{

namespace
{

using Engine::Data::LocalizationKey;
using Engine::UserLevelEditor::MapUtils;

constexpr const char* kLevelExtensions[] = {".km", ".kmmeta", ".png"};

// How a delete ended. Refused means LevelDataContainer::DeleteMap answered false and no file was
// touched; NotFound means cloud storage reported a missing object, which shows neither an error
// nor a success message.
enum class DeleteOutcome
{
    Deleted,
    Refused,
    NotFound,
    Failed,
};

// Build loads only lists that are empty, so the own list is cleared first to have it fetched
// again; lists that still hold records are left as they are.
Platform::Task<void> RebuildMyLevels(bool skipOnDataCleared)
{
    LevelDataContainer::ClearMyLevelList(skipOnDataCleared);
    Platform::Task<std::shared_ptr<LevelDataContainer>> build = LevelDataContainer::Build();
    (void)co_await build;
}

} // namespace

bool LevelActions::IsPublishedOrFeatured(Engine::LevelPublishStatus status)
{
    return status == Engine::LevelPublishStatus::Published || status == Engine::LevelPublishStatus::Featured;
}

void LevelActions::ShowMessage(LocalizationKey key)
{
    AnnouncementUI::Open(Engine::Data::LocalizationManager::Instance().Get(key)).Forget();
}

void LevelActions::ConfirmDelete(std::function<void()> onConfirm)
{
    CommonDialogUI::Open(
        Engine::Data::LocalizationManager::Instance().Get(LocalizationKey::DIALOG_DELETE_CUSTOM_LEVEL),
        std::move(onConfirm), [] {});
}

// The level is taken by value: the backend step empties the own list, and this shared_ptr keeps
// the record alive for the path lookups that follow. A null or published level returns before the
// overlay opens, so neither path has to close it.
Platform::Task<void> LevelActions::DeleteMap(std::shared_ptr<LevelSlotData> level, DeleteOrigin origin,
                                             std::function<void()> closeDetails)
{
    if (level == nullptr)
    {
        co_return;
    }
    if (IsPublishedOrFeatured(level->PublishStatus()))
    {
        ShowMessage(LocalizationKey::ERROR_MSG_ALREADY_PUBLISHED);
        co_return;
    }
    const bool fromRow = origin == DeleteOrigin::Row;
    CommonLoadingUI::Open();
    DeleteOutcome outcome = DeleteOutcome::Failed;
    std::string failure;
    try
    {
        // A delete from a row passes true here, so the own list is replaced without a
        // LevelDataClearedEvent.
        Platform::Task<bool> removed = LevelDataContainer::DeleteMap(level->MapName, fromRow);
        if (!co_await removed)
        {
            outcome = DeleteOutcome::Refused;
        }
        else
        {
            // The local files only once the backend has let the level go, the cloud objects after them.
            const std::string localPath = MapUtils::MapLocalPath(level->CreatorId, level->MapName);
            for (const char* extension : kLevelExtensions)
            {
                std::error_code ignored;
                const std::filesystem::path file = localPath + extension;
                if (std::filesystem::exists(file, ignored))
                {
                    // This overload of remove throws on failure, which ends in Failed before the
                    // cloud deletes are reached.
                    std::filesystem::remove(file);
                }
            }
            const std::string remotePath = MapUtils::MapRemotePath(level->CreatorId, level->MapName);
            std::vector<Platform::Task<std::string>> deletes;
            for (const char* extension : kLevelExtensions)
            {
                deletes.push_back(MapUtils::DeleteMap(remotePath + extension, ""));
            }
            Platform::Task<std::vector<std::string>> all = Platform::WhenAll(std::move(deletes));
            (void)co_await all;
            outcome = DeleteOutcome::Deleted;
        }
    }
    catch (const Platform::Services::CloudStorageException& error)
    {
        outcome = error.IsObjectNotFound() ? DeleteOutcome::NotFound : DeleteOutcome::Failed;
        failure = error.what();
    }
    catch (const std::exception& error)
    {
        outcome = DeleteOutcome::Failed;
        failure = error.what();
    }

    // The outcome is handled after the try block because the rebuilds below are awaited, and C++
    // allows no co_await inside a catch handler.
    if (outcome == DeleteOutcome::Failed)
    {
        Core::DebugPrint::LogError(kLogTag, "An error occured while delete map : e | " + failure);
        ShowMessage(LocalizationKey::ERROR_MSG_DELETE_MAP);
    }
    else if (outcome == DeleteOutcome::Refused)
    {
        ShowMessage(LocalizationKey::ERROR_MSG_DELETE_MAP);
    }
    // A row rebuilds whatever the outcome, so the list is fetched anew even when the delete
    // stopped halfway. Its success message does not wait for the rebuild.
    if (fromRow)
    {
        if (outcome == DeleteOutcome::Deleted)
        {
            ShowMessage(LocalizationKey::SUCCESS_MSG_DELETE_MAP);
        }
        Platform::Task<void> rebuilt = RebuildMyLevels(true);
        co_await rebuilt;
    }
    else if (outcome == DeleteOutcome::Deleted)
    {
        Platform::Task<void> rebuilt = RebuildMyLevels(false);
        co_await rebuilt;
        // The callback is optional, and calling an empty std::function would throw.
        if (closeDetails)
        {
            closeDetails();
        }
        ShowMessage(LocalizationKey::SUCCESS_MSG_DELETE_MAP);
    }
    CommonLoadingUI::Close();
}

Platform::Task<void> LevelActions::EditMap(std::shared_ptr<LevelSlotData> level,
                                           std::shared_ptr<Platform::Services::IAnalytics> analytics)
{
    if (level == nullptr)
    {
        co_return;
    }
    // Logged before the attempt, so an edit that fails later is counted as well.
    if (analytics != nullptr)
    {
        analytics->LogEvent(kEditEvent);
    }
    CommonLoadingUI::Open();
    std::string failure;
    try
    {
        // The editor reads the level to load from these; without the new-level flag it loads the existing
        // one.
        Platform::PlayerPrefs::SetString("CustomLevelName", level->MapName);
        Platform::PlayerPrefs::SetString("CustomLevelCreatorId", level->CreatorId);
        Platform::PlayerPrefs::SetString("CustomLevelCreatorTag", level->CreatorTag);

        Engine::NetworkRoomInfo room;
        room.RoomName = kEditorRoomName;
        room.MapCreatorId = level->CreatorId;
        room.MapName = level->MapName;
        room.MatchType = Engine::MatchType::HostJoin;
        room.Mode = Engine::Data::ModeType::Main;
        room.LobbySessionState = Engine::LobbySessionState::None;
        Engine::GameLauncher* launcher = Engine::GameLauncher::Instance();
        if (launcher == nullptr)
        {
            // Thrown to share the one failure path below: the overlay closes and the error is
            // logged, with no message to the player.
            throw std::runtime_error("no session launcher to enter the editor room");
        }
        launcher->SetGameMode(Platform::Net::GameMode::Single);
        Platform::Task<void> entered = launcher->OnEnterRoom(room, Engine::SceneType::LEVEL_EDITOR);
        co_await entered;
        // Reached only once the room was entered: the own list is emptied and listeners are told,
        // so the next Build fetches it again.
        LevelDataContainer::ClearMyLevelList(false);
    }
    catch (const std::exception& error)
    {
        failure = error.what();
    }
    CommonLoadingUI::Close();
    if (!failure.empty())
    {
        Core::DebugPrint::LogError(kLogTag, "the way into the editor failed: " + failure);
    }
}

} // namespace Vantrel::UI
