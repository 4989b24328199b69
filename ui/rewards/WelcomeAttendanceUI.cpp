/*
 * Runs the attendance page and the check that may open it after a scene load. UpdateData snapshots
 * the account into day records, starts the countdown and fills the scroll list; Update then steps
 * the countdown and retries a fill that waits for the slot template. When the day ends, CountDown
 * starts an account sync and stops. Apart from the page, RegisterAttendanceCheck arms
 * CheckAttendance for one scene load, and the task ids already announced are kept in static
 * storage shared by all checks.
 */
#include "ui/rewards/WelcomeAttendanceUI.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/WelcomeAttendanceData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/scene/SceneLoadingHandler.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/tools/TimeUtils.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/SceneType.h"
#include "match/core/tutorial/ITutorialInvoker.h"
#include "platform/engine/Time.h"
#include "ui/rewards/TasksUI.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace Vantrel::UI::Lobby
{

namespace
{

const Engine::UserData* Account()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? &accounts->UserData() : nullptr;
}

// The synced account is not returned, and a failure is caught here because CountDown forgets the
// task and does not wait for its result.
Platform::Task<void> SyncAttendanceDay()
{
    auto* client = dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
    if (client == nullptr)
    {
        co_return;
    }
    try
    {
        Platform::Task<std::shared_ptr<Engine::UserData>> sync = client->Sync();
        co_await sync;
    }
    catch (const std::exception& error)
    {
        // The countdown ends; the page keeps its records until it is rebuilt.
        Core::DebugPrint::LogError(WelcomeAttendanceUI::kLogTag, error.what());
    }
}

} // namespace

// A function static, so the ids outlive any single window and a day that opened the window once
// does not open it again in the same run.
std::vector<std::string>& WelcomeAttendanceUI::NotifiedTaskIds()
{
    static std::vector<std::string> notified;
    return notified;
}

std::uint64_t& WelcomeAttendanceUI::CheckSubscription()
{
    static std::uint64_t subscription = 0;
    return subscription;
}

// The account's claimable tasks can belong to other contents, so each id is matched against the
// attendance table, and the first match is enough.
bool WelcomeAttendanceUI::HasClaimableRewardOfAccount()
{
    const Engine::UserData* account = Account();
    if (account == nullptr)
    {
        return false;
    }
    const auto& days = Engine::Data::DataManager::Instance().WelcomeAttendanceData();
    for (const std::string& taskId : account->AllClaimableTaskIds())
    {
        const bool isDay =
            std::any_of(days.begin(), days.end(),
                        [&](const auto& entry) { return entry.second && entry.second->TaskId == taskId; });
        if (isDay)
        {
            return true;
        }
    }
    return false;
}

void WelcomeAttendanceUI::RegisterAttendanceCheck()
{
    Platform::Event<>& loaded = Core::SceneLoadingHandler::OnEverySceneLoaded();
    // Dropping the earlier subscription first means that registering twice still leaves one check,
    // not two.
    loaded.Unsubscribe(CheckSubscription());
    CheckSubscription() = loaded.Subscribe([] { CheckAttendance(); });
}

void WelcomeAttendanceUI::CheckAttendance()
{
    // Unsubscribed before any condition is tested, so the check is used up even when it returns
    // early; another one needs RegisterAttendanceCheck.
    Core::SceneLoadingHandler::OnEverySceneLoaded().Unsubscribe(CheckSubscription());
    CheckSubscription() = 0;

    const Engine::IGameSceneManager* scenes = Engine::IGameSceneManager::Instance();
    const bool inLobby = scenes != nullptr && scenes->SceneType() == Engine::SceneType::LOBBY;
    if (const Engine::ITutorialInvoker* tutorial = Engine::ITutorialInvoker::Instance();
        tutorial != nullptr && !tutorial->IsCompleted(Engine::TutorialStep::Attendance))
    {
        return;
    }
    const Engine::UserData* account = Account();
    // The window is announced only in the lobby, with no other UI listed and an account past its
    // first launch. HasInstance is tested before Instance is used.
    if (!inLobby || !Core::UIManager::HasInstance() || !Core::UIManager::Instance().EmptyUIList() ||
        account == nullptr || account->IsFirstLaunch())
    {
        return;
    }

    bool windowOpen = false;
    if (TasksUI* window = Core::UIManager::Instance().GetUI<TasksUI>();
        window != nullptr && window->gameObject().ActiveInHierarchy())
    {
        // An open window is only switched to the attendance tab. The ids found below are then not
        // recorded as notified, because the recording goes with Open.
        window->ChangePage(TaskPageType::Attendance);
        windowOpen = true;
    }

    std::vector<std::string> waiting;
    std::vector<std::string>& notified = NotifiedTaskIds();
    for (const auto& [key, day] : Engine::Data::DataManager::Instance().WelcomeAttendanceData())
    {
        // A day counts once: ids already announced in this run are passed over, and so is a task
        // id that two rows share.
        if (!day || !account->HasClaimable(day->TaskId) ||
            std::find(notified.begin(), notified.end(), day->TaskId) != notified.end() ||
            std::find(waiting.begin(), waiting.end(), day->TaskId) != waiting.end())
        {
            continue;
        }
        waiting.push_back(day->TaskId);
    }
    if (!waiting.empty() && !windowOpen)
    {
        TasksUI::Open(TaskPageType::Attendance);
        notified.insert(notified.end(), waiting.begin(), waiting.end());
        return;
    }
    Core::DebugPrint::LogWarning(kLogTag, kNothingToNotify);
}

void WelcomeAttendanceUI::Awake()
{
    RegisterInstance();
}

void WelcomeAttendanceUI::OnDestroy()
{
    CancelUpdate();
    // Another page may have registered itself since, so the shared instance is cleared only while
    // it is still this one.
    if (Rewards::IWelcomeAttendanceUI::Instance() == this)
    {
        Rewards::IWelcomeAttendanceUI::SetInstance(nullptr);
    }
}

void WelcomeAttendanceUI::OnDisable()
{
    // Disabling also drops a pending fill, not just the countdown; UpdateData starts both again.
    CancelUpdate();
}

void WelcomeAttendanceUI::SetAlarmLayer()
{
    if (Platform::GameObject* alarm = _layerAlarm.Get())
    {
        alarm->SetActive(HasClaimableReward());
    }
}

void WelcomeAttendanceUI::CancelUpdate()
{
    if (Platform::Text* text = _txtRemaingTime.Get())
    {
        text->SetText("");
    }
    _countdownRunning = false;
    _fillPending = false;
}

void WelcomeAttendanceUI::FillList()
{
    Core::UI::VTScrollListUIBase* list = _scroll.Get();
    // With no list or no records there is nothing to wait for, so Update is kept from retrying.
    if (list == nullptr || !_welcomeAttendanceEvent)
    {
        _fillPending = false;
        return;
    }
    if (!list->IsScrollListReady())
    {
        // A load still running is left to run; the records wait for it.
        if (!_scrollInitialTask.IsValid() || _scrollInitialTask.IsCompleted())
        {
            _scrollInitialTask = list->LoadSlotUITemplate();
        }
        // Asked again because the load may have finished at once. If it is still running, Update
        // retries each frame; if it has completed and the list is still not ready, the retries
        // stop until FillList is called anew.
        if (!list->IsScrollListReady())
        {
            _fillPending = !_scrollInitialTask.IsCompleted();
            return;
        }
    }
    _fillPending = false;
    list->ClearData(false);
    const auto& days = _welcomeAttendanceEvent->RewardSlotList();
    // The list takes pointers to the slot base type, so a converted vector is built; the day
    // records themselves are shared, not copied.
    list->AddData(std::vector<std::shared_ptr<Core::UI::ISlotUIData>>(days.begin(), days.end()));
}

void WelcomeAttendanceUI::UpdateData()
{
    // Must come first: it clears the flags that the steps below set again.
    CancelUpdate();
    if (const Engine::UserData* account = Account())
    {
        _welcomeAttendanceEvent.emplace(*account);
    }
    else
    {
        _welcomeAttendanceEvent.reset();
    }
    _expirationFormat = Engine::Data::LocalizationManager::Instance().Get(
        Engine::Data::LocalizationKey::ATTENDANCE_UI_EXPIRATION);
    // Set before CountDown, which clears it when the day is already over; the other way round, an
    // ended countdown would be revived.
    _countdownRunning = true;
    CountDown();
    FillList();
    SetAlarmLayer();
}

void WelcomeAttendanceUI::Update()
{
    // Checked ahead of the countdown, since records can still be waiting for the template after
    // the countdown has ended.
    if (_fillPending)
    {
        FillList();
    }
    if (!_countdownRunning)
    {
        return;
    }
    _untilNextStep -= Platform::Time::DeltaTime();
    if (_untilNextStep <= 0.0f)
    {
        CountDown();
    }
}

void WelcomeAttendanceUI::CountDown()
{
    const Engine::UserData* account = Account();
    // Without an account the time left is zero, which takes the same path as the end of the day.
    const Tools::TimeUtils::TimeSpan left =
        account != nullptr ? account->TimeUntilNextDay() : Tools::TimeUtils::TimeSpan::zero();
    if (left <= Tools::TimeUtils::TimeSpan::zero())
    {
        // The day is over: one resynchronisation, and the countdown ends with the text as it stands.
        _countdownRunning = false;
        Platform::Task<void> sync = SyncAttendanceDay();
        sync.Forget();
        return;
    }
    if (Platform::Text* text = _txtRemaingTime.Get())
    {
        text->SetText(Tools::CompositeFormat::Format(_expirationFormat,
                                                     Tools::TimeUtils::TimeToStringDHMHideZero(left)));
    }
    // Restarts from the full interval, so time by which a long frame overshot the step is not
    // carried over. The text stays right because the time left is read afresh from the account.
    _untilNextStep = TIMER_UPDATE_INTERVAL;
}

} // namespace Vantrel::UI::Lobby
