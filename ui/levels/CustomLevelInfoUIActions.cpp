// The details screen's changes to one of the player's own levels (copy, submit, delete, edit).
#include "ui/levels/CustomLevelInfoUI.h"

#include "backend/endpoints/VTServiceEndpointFactory.h"
#include "backend/frontend/FrontendServiceClient.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/EnumTraits.h"
#include "data/tables/ModeType.h"
#include "framework/core/IPlayerManager.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/UtilsKeys.h"
#include "framework/ui/UIManager.h"
#include "items/ItemObjectSpawner.h"
#include "level/LevelFileReader.h"
#include "level/MapUtils.h"
#include "level/UserLevelData.h"
#include "level/UserLevelSerializer.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/IVTServiceEndpointFactory.h"
#include "match/core/backend/UserData.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/async/Waits.h"
#include "platform/async/WhenAll.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StringOps.h"
#include "platform/net/GameMode.h"
#include "session/game/GameManager.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/SessionLauncher.h"
#include "session/spawn/VTHeroSpawner.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonLoadingUI.h"
#include "ui/levels/CopyLevelPopupUI.h"
#include "ui/levels/LevelActions.h"
#include "ui/levels/LevelDataContainer.h"
#include "ui/levels/LevelNamePopupUIBase.h"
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
using Engine::UserLevelEditor::UserLevelData;

// Clears the player's level list and awaits a fresh build of it. The built container is dropped
// here because callers read the result through LevelDataContainer's static lookups, such as
// GetMyLevelData, so those lookups belong after this await.
Platform::Task<void> RebuildMyLevels()
{
    LevelDataContainer::ClearMyLevelList(false);
    Platform::Task<std::shared_ptr<LevelDataContainer>> build = LevelDataContainer::Build();
    (void)co_await build;
}

} // namespace

// ---- copy -----------------------------------------------------------------------------------------------

void CustomLevelInfoUI::OnClickCopy()
{
    Core::UIManager* screens = Core::UIManager::Current();
    if (screens == nullptr || _slotData == nullptr)
    {
        return;
    }
    CopyLevelPopupUI* popup = screens->GetUI<CopyLevelPopupUI>();
    if (popup == nullptr)
    {
        return;
    }
    // The popup can outlive this screen, so the callback holds a Ref and asks it again on confirm
    // instead of capturing the raw pointer. The callback is set before OpenUI, so a confirm finds
    // it in place.
    Platform::Ref<CustomLevelInfoUI> self(this);
    popup->SetOnConfirm(
        [self](std::string name) -> Platform::Task<void>
        {
            CustomLevelInfoUI* screen = self.Get();
            if (screen == nullptr)
            {
                // With the screen gone there is nothing to copy from, but the popup still receives
                // a task, one that has already finished.
                return Platform::Task<void>::CompletedTask();
            }
            // The same task is kept for ActionTask() and returned to the popup, so both follow one
            // copy.
            screen->_actionTask = screen->CopyMap(std::move(name));
            return screen->_actionTask;
        });
    (void)screens->OpenUI<CopyLevelPopupUI>();
}

// Runs on after the popup's confirm: checks the name, lets CopyUserLevel produce and upload the
// files, records the copy with SaveMyMap, then rebuilds the list and shows the source level again.
// A null level, a false save and a thrown std::exception all end in the one error message near the
// end.
Platform::Task<void> CustomLevelInfoUI::CopyMap(std::string mapName)
{
    // A local share of the level keeps it alive and unchanged as the subject of the copy, even if
    // _slotData is pointed at another level during the awaits.
    const std::shared_ptr<LevelSlotData> source = _slotData;
    if (source == nullptr)
    {
        co_return;
    }
    // The name is checked before the loading screen opens, so this return, like the one above, has
    // nothing to close.
    if (LevelDataContainer::HasMyMap(mapName))
    {
        AnnouncementUI::Open(LevelNamePopupUIBase::kNameTakenText).Forget();
        co_return;
    }
    // The screen may be destroyed during any await below. After the first one, instance members
    // are reached only through self.Get(), which has to be tested each time.
    Platform::Ref<CustomLevelInfoUI> self(this);
    // Paired with the Close on the last line. Inside the try, failures set the flag or throw
    // rather than return; a co_return added there would leave the loading screen up.
    CommonLoadingUI::Open();
    std::string failure;
    bool failed = false;
    try
    {
        const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
        if (accounts == nullptr)
        {
            throw std::runtime_error("no account to copy the level for");
        }
        const Engine::UserData& account = accounts->UserData();
        Platform::Task<std::shared_ptr<UserLevelData>> copying =
            CopyUserLevel(source->CreatorId, source->MapName, account.UserId(), account.RunnerTag(), mapName);
        const std::shared_ptr<UserLevelData> copy = co_await copying;
        if (copy == nullptr)
        {
            failed = true;
        }
        else
        {
            // Reached only once CopyUserLevel has finished its uploads, so the level is not
            // recorded under the new name before its files have been sent.
            Platform::Task<bool> saved =
                LevelDataContainer::SaveMyMap(mapName, std::string(Engine::Data::EnumName(copy->ModeType)));
            if (!co_await saved)
            {
                failed = true;
            }
            else
            {
                Platform::Task<void> rebuilt = RebuildMyLevels();
                co_await rebuilt;
                if (CustomLevelInfoUI* screen = self.Get())
                {
                    // Looks the source up by name in the rebuilt list to show its new entry; if
                    // the list has none, the entry held since the start is shown. The screen stays
                    // on the source, not on the copy.
                    const std::shared_ptr<LevelSlotData> shownAgain =
                        LevelDataContainer::GetMyLevelData(source->MapName);
                    screen->ShowLevelInfo(shownAgain != nullptr ? shownAgain : source,
                                          screen->_levelGameMode);
                }
                LevelActions::ShowMessage(LocalizationKey::SUCCESS_MSG_COPY_MAP);
            }
        }
    }
    catch (const std::exception& error)
    {
        failure = error.what();
        failed = true;
        Core::DebugPrint::LogError(kLogTag, std::string("An error occured while copy map : ") + failure);
    }
    if (failed)
    {
        LevelActions::ShowMessage(LocalizationKey::ERROR_MSG_COPY_MAP);
    }
    CommonLoadingUI::Close();
}

Platform::Task<std::shared_ptr<UserLevelData>>
CustomLevelInfoUI::CopyUserLevel(std::string srcCreatorId, std::string srcMapName, std::string creatorId,
                                 std::string creatorTag, std::string mapName)
{
    // The paths refuse an id or a name that could leave the maps folder.
    const std::string sourcePath = MapUtils::MapLocalPath(srcCreatorId, srcMapName);
    const std::string destinationPath = MapUtils::MapLocalPath(creatorId, mapName);
    // The network is used only when the level file is missing locally. The download goes to the
    // source path, so the read below is the same in both cases.
    if (!std::filesystem::exists(sourcePath + ".km"))
    {
        Platform::Task<std::string> downloaded =
            MapUtils::DownloadMap(MapUtils::MapRemotePath(srcCreatorId, srcMapName), sourcePath, "km");
        (void)co_await downloaded;
    }
    std::vector<std::string> warnings;
    std::optional<UserLevelData> read =
        Engine::UserLevelEditor::LevelFileReader::Read(sourcePath + ".km", warnings);
    // Leaves before anything is written under the new name; CopyMap turns the null into its error
    // message.
    if (!read.has_value())
    {
        co_return nullptr;
    }
    auto level = std::make_shared<UserLevelData>(std::move(*read));
    // The new identity has to be set before the two Serialize calls, since both work from this
    // object. Copying "Tower" of creator "a" as "Tower2" for creator "b" writes files carrying "b"
    // and "Tower2", while the source file keeps its own values.
    level->CreatorId = creatorId;
    level->CreatorTag = creatorTag;
    level->Name = mapName;
    Platform::AtomicFile::Write(destinationPath + ".km",
                                Engine::UserLevelEditor::UserLevelSerializer::Serialize(*level));
    Platform::AtomicFile::Write(
        destinationPath + ".kmmeta",
        Engine::UserLevelEditor::UserLevelSerializer::Serialize(level->GetMetaData()));
    // Without overwrite_existing, copy_file would fail when a picture already lies at the
    // destination, for instance from an earlier attempt under the same name.
    std::filesystem::copy_file(sourcePath + ".png", destinationPath + ".png",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string remotePath = MapUtils::MapRemotePath(creatorId, mapName);
    std::vector<Platform::Task<std::string>> uploads;
    for (const char* extension : {"km", "kmmeta", "png"})
    {
        uploads.push_back(MapUtils::UploadMap(destinationPath, remotePath, extension));
    }
    // The three uploads are awaited together, after all three local files exist. The level is
    // returned only when they are done, and an upload that throws ends in CopyMap's catch.
    Platform::Task<std::vector<std::string>> uploaded = Platform::WhenAll(std::move(uploads));
    (void)co_await uploaded;
    co_return level;
}

// ---- submit ---------------------------------------------------------------------------------------------

void CustomLevelInfoUI::OnClickSubmit()
{
    _actionTask = SubmitMap();
}

// Filters by publish status first, then submits, rebuilds the list and shows the level's new
// entry. As in CopyMap, the early returns come before the loading screen opens, and each failure
// after that leads to one message and the Close.
Platform::Task<void> CustomLevelInfoUI::SubmitMap()
{
    const std::shared_ptr<LevelSlotData> level = _slotData;
    if (level == nullptr)
    {
        co_return;
    }
    // Levels already in the publishing process stop here with a message matching their state: a
    // Featured level is reported as already published, an Approved one as already approved. Any
    // other status goes on to the submit.
    switch (level->PublishStatus())
    {
    case Engine::LevelPublishStatus::Published:
    case Engine::LevelPublishStatus::Featured:
        LevelActions::ShowMessage(LocalizationKey::ERROR_MSG_ALREADY_PUBLISHED);
        co_return;
    case Engine::LevelPublishStatus::Approved:
        LevelActions::ShowMessage(LocalizationKey::ERROR_MSG_ALREADY_APPROVED);
        co_return;
    case Engine::LevelPublishStatus::Submitted:
        LevelActions::ShowMessage(LocalizationKey::ERROR_MSG_ALREADY_SUBMITTED);
        co_return;
    default:
        break;
    }
    // Placed after the status check, so an attempt turned away above logs no submit event.
    LogEvent(kSubmitEvent, "");
    Platform::Ref<CustomLevelInfoUI> self(this);
    CommonLoadingUI::Open();
    bool failed = false;
    try
    {
        Platform::Task<bool> submitted = LevelDataContainer::SubmitMap(level->MapName, false);
        if (!co_await submitted)
        {
            failed = true;
        }
        else
        {
            Platform::Task<void> rebuilt = RebuildMyLevels();
            co_await rebuilt;
            const std::shared_ptr<LevelSlotData> refreshed =
                LevelDataContainer::GetMyLevelData(level->MapName);
            // The throw is caught below, so a level missing from the rebuilt list is logged and
            // reported like any other failure.
            if (refreshed == nullptr)
            {
                throw std::runtime_error("the submitted level is not among the player's levels");
            }
            // Hands the picture over to the new entry. It has to happen before ShowLevelInfo,
            // which fills the screen from that entry.
            refreshed->Thumbnail = level->Thumbnail;
            if (CustomLevelInfoUI* screen = self.Get())
            {
                screen->ShowLevelInfo(refreshed, screen->_levelGameMode);
            }
            LevelActions::ShowMessage(LocalizationKey::SUCCESS_MSG_SUBMIT_MAP);
        }
    }
    catch (const std::exception& error)
    {
        Core::DebugPrint::LogError(kLogTag,
                                   std::string("An error occured while submit map : ") + error.what());
        failed = true;
    }
    if (failed)
    {
        LevelActions::ShowMessage(LocalizationKey::ERROR_MSG_SUBMIT_MAP);
    }
    CommonLoadingUI::Close();
}

// ---- delete and edit ------------------------------------------------------------------------------------

void CustomLevelInfoUI::OnClickDelete()
{
    if (_slotData == nullptr)
    {
        return;
    }
    // The confirmation can be answered after the screen is gone; the Ref then yields null and
    // nothing is deleted.
    Platform::Ref<CustomLevelInfoUI> self(this);
    LevelActions::ConfirmDelete(
        [self]
        {
            if (CustomLevelInfoUI* screen = self.Get())
            {
                screen->_actionTask = screen->DeleteMap();
            }
        });
}

// Passes the shown level on with a callback that closes the screen. The callback captures nothing
// and finds the UI manager when it runs, so it does not depend on this object still existing.
Platform::Task<void> CustomLevelInfoUI::DeleteMap()
{
    return LevelActions::DeleteMap(_slotData, LevelActions::DeleteOrigin::Details,
                                   []
                                   {
                                       if (Core::UIManager* screens = Core::UIManager::Current())
                                       {
                                           (void)screens->CloseUI<CustomLevelInfoUI>();
                                       }
                                   });
}

void CustomLevelInfoUI::OnClickEdit()
{
    // Stored like the other actions, replacing the previous handle, so ActionTask() follows only
    // the latest one.
    _actionTask = LevelActions::EditMap(_slotData, _analytics);
}

} // namespace Vantrel::UI
