/*
 * Leads from a typed level name into the level editor. The name is trimmed and checked, then the
 * level is handed over twice, as preferences and as the room description, before the launcher
 * enters the room. The loading overlay covers all of this, and a failure on the way is kept until
 * the overlay is closed and then logged.
 */
#include "ui/levels/CreateLevelPopupUI.h"

#include "framework/debug/DebugPrint.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/session/SceneType.h"
#include "match/core/session/records/NetworkRoomInfo.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/net/GameMode.h"
#include "platform/services/IAnalytics.h"
#include "session/launcher/GameLauncher.h"
#include "session/scenes/LevelSpawnableSceneBase.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonLoadingUI.h"

#include <exception>
#include <stdexcept>

namespace Vantrel::UI
{

// A copy shares the analytics service but not the task of a confirm in progress.
CreateLevelPopupUI::CreateLevelPopupUI(const CreateLevelPopupUI& other)
    : Cloneable(other), _analytics(other._analytics)
{
}

void CreateLevelPopupUI::OnClickClose()
{
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        (void)screens->CloseUI<CreateLevelPopupUI>();
    }
}

void CreateLevelPopupUI::OnClickConfirm()
{
    _confirm = EnterEditor();
}

Platform::Task<void> CreateLevelPopupUI::EnterEditor()
{
    if (_analytics != nullptr)
    {
        // Counts confirms, including those whose name is then refused.
        _analytics->LogEvent(kCreateEvent);
    }
    CommonLoadingUI::Open();
    std::exception_ptr failure;
    try
    {
        const std::string name = TakeTrimmedName();
        Platform::Task<NameCheck> checked = CheckName(name);
        const NameCheck check = co_await checked;
        if (check != NameCheck::Free)
        {
            // Only a taken name is announced here; the other refusals just end the attempt.
            if (check == NameCheck::Taken)
            {
                AnnouncementUI::Open(kNameTakenText).Forget();
            }
            // The early return skips the common Close further down, so it needs its own.
            CommonLoadingUI::Close();
            co_return;
        }
        const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
        if (accounts == nullptr)
        {
            throw std::runtime_error("no account to create a level for");
        }
        const Engine::UserData& account = accounts->UserData();
        // Written before the room is entered, so that the editor finds them when it starts.
        Platform::PlayerPrefs::SetString("CustomLevelName", name);
        Platform::PlayerPrefs::SetString("CustomLevelCreatorId", account.UserId());
        Platform::PlayerPrefs::SetString("CustomLevelCreatorTag", account.RunnerTag());
        Platform::PlayerPrefs::SetInt(Engine::LevelSpawnableSceneBase::kCreateNewMapKey, 1);

        Engine::NetworkRoomInfo room;
        room.Region = "";
        room.RoomName = kEditorRoomName;
        room.MapCreatorId = account.UserId();
        room.MapName = name;
        Engine::GameLauncher* launcher = Engine::GameLauncher::Instance();
        if (launcher == nullptr)
        {
            // Thrown inside the try, so a missing launcher takes the same way out as a failed
            // entry.
            throw std::runtime_error("no session launcher to enter the editor room");
        }
        launcher->SetGameMode(Platform::Net::GameMode::Single);
        Platform::Task<void> entered = launcher->OnEnterRoom(room, Engine::SceneType::LEVEL_EDITOR);
        co_await entered;
    }
    catch (...)
    {
        // Stored rather than handled here, so that success and failure share the one Close below.
        failure = std::current_exception();
    }
    CommonLoadingUI::Close();
    if (failure)
    {
        try
        {
            // Rethrown only to reach the message, which an exception_ptr does not give directly.
            std::rethrow_exception(failure);
        }
        catch (const std::exception& error)
        {
            Core::DebugPrint::LogError(kLogTag,
                                       std::string("the way into the editor failed: ") + error.what());
        }
    }
}

} // namespace Vantrel::UI
