/*
 * Draws one row of the runners list and keeps it current through RunnerUIEvent. ApplyData redraws
 * the whole row; after that, events redraw just the part they concern. A touch changes nothing
 * directly: it triggers FocusRunner, and the outline moves when that event reaches OnEvent. The
 * unlock is a coroutine that replaces the account data and then reports through the same event.
 */
#include "ui/shop/RunnerSlot.h"

#include "backend/account/UserStateExtensions.h"
#include "backend/frontend/FrontendServiceClient.h"
#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/UtilsPopupGuards.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/EventBus.h"
#include "ui/CommonLoadingUI.h"
#include "ui/lobby/TopFrameUI.h"
#include "ui/shop/RunnerAccount.h"
#include "ui/shop/RunnerCardProgress.h"
#include "ui/shop/RunnersUI.h"

#include <exception>
#include <stdexcept>

namespace Vantrel::UI
{

namespace
{
constexpr const char* kSlotLogTag = "RunnerSlot";

// A null reference is ignored, and SetActive is called only on a real change, so repeated
// refreshes cost little.
void Show(const Platform::Ref<Platform::GameObject>& object, bool shown)
{
    if (Platform::GameObject* target = object.Get(); target != nullptr && target->ActiveSelf() != shown)
    {
        target->SetActive(shown);
    }
}
} // namespace

void RunnerSlot::Awake()
{
    if (Platform::Button* button = _btnSlot.Get())
    {
        _clickListener = button->OnClick().AddListener(
            Tools::Utils::PopupOnError([this] { OnSlotTouched(); }, kFocusFailedText));
    }
    Platform::EventBus::Register<RunnerUIEvent>(*this);
}

void RunnerSlot::OnDestroy()
{
    if (Platform::Button* button = _btnSlot.Get())
    {
        button->OnClick().RemoveListener(_clickListener);
    }
    if (Platform::EventBus::IsRegistered<RunnerUIEvent>(*this))
    {
        Platform::EventBus::Unregister<RunnerUIEvent>(*this);
    }
}

void RunnerSlot::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    // The base takes the data first, because SlotData() and the three refreshes below read it from
    // there.
    VTScrollSlotUIBase::ApplyData(data);
    if (SlotData() == nullptr)
    {
        return;
    }
    RefreshUI();
    RefreshFocusedRunnerUI();
    RefreshSelectedRunnerUI();
}

void RunnerSlot::RefreshUI()
{
    const RunnerSlotData* row = SlotData().get();
    if (row == nullptr)
    {
        return;
    }
    if (Platform::Image* portrait = _imgPortrait.Get())
    {
        portrait->SetSprite(Core::AtlasManager::Instance().GetSprite(row->PortraitPath));
    }
    // With 5 cards against a cost of 20 the text is "5/20", the bar stands at 0.25 and the
    // gradient takes the not-available colour; from 20 cards on, the bar is full and the colour
    // changes.
    const RunnerCardProgress progress = RunnerCardProgress::ForListRow(row->RunnerId, kMaxText);
    Show(_runnerLevelPanel, progress.Levelled);
    if (Platform::Text* level = _runnerLevelText.Get())
    {
        level->SetText(progress.Levelled ? std::to_string(progress.Level) : std::string());
    }
    // The exact opposite of the level panel, so an owned runner at level 0 looks disabled just
    // like an unowned one.
    Show(_disabledImage, !progress.Levelled);
    if (Platform::Text* cards = _runnerCardText.Get())
    {
        cards->SetText(progress.Text);
    }
    if (Platform::ProgressBar* bar = _cardProgressBar.Get())
    {
        bar->SetValue(progress.ClampedFill());
        if (bar->gameObject().ActiveSelf() != progress.Levelled)
        {
            bar->gameObject().SetActive(progress.Levelled);
        }
    }
    Show(_runnerCard, progress.Levelled);
    if (Platform::Image* gradient = _progressBarGradient.Get())
    {
        gradient->SetColor(progress.Available() ? _availableUpgradeColor : _notAvailableUpgradeColor);
    }
}

void RunnerSlot::RefreshFocusedRunnerUI()
{
    const RunnerSlotData* row = SlotData().get();
    // The id is compared afresh on each call, so a row given another runner gains or loses the
    // outline with its new data.
    Show(_objOutlineFocused, row != nullptr && _curFocusedRunnerId == row->RunnerId);
}

void RunnerSlot::RefreshSelectedRunnerUI()
{
    const RunnerSlotData* row = SlotData().get();
    Show(_objSelectedUI, row != nullptr && _curSelectedRunnerId == row->RunnerId);
}

void RunnerSlot::OnSlotTouched()
{
    const RunnerSlotData* row = SlotData().get();
    if (row == nullptr)
    {
        return;
    }
    // Sent as an event so that the other rows hear it too and the one focused before drops its
    // outline.
    RunnerUIEvent::Trigger(RunnerUIEvent::E::FocusRunner, row->RunnerId,
                           RunnerAccount::EquippedSkin(row->RunnerId));
}

void RunnerSlot::OnEvent(const RunnerUIEvent& e)
{
    // A row without data ignores the event and does not record its runner id.
    if (SlotData() == nullptr)
    {
        return;
    }
    switch (e.EventType)
    {
    case RunnerUIEvent::E::FocusRunner:
        // The id is stored even when it names another runner; that mismatch is what hides this
        // row's outline.
        _curFocusedRunnerId = e.RunnerId;
        RefreshFocusedRunnerUI();
        break;
    case RunnerUIEvent::E::SelectRunner:
        _curSelectedRunnerId = e.RunnerId;
        RefreshSelectedRunnerUI();
        break;
    // The event's runner id is not compared, so each row with data redraws on these two events.
    case RunnerUIEvent::E::UpgradeRunner:
    case RunnerUIEvent::E::RefreshRunnerSlot:
        RefreshUI();
        break;
    default:
        break;
    }
}

Platform::Task<void> RunnerSlot::SyncUnlock(std::int32_t heroId)
{
    // The coroutine is static and gets a Ref instead of this, because the row can be destroyed
    // while the backend call is pending.
    return RunUnlock(Platform::Ref<RunnerSlot>(this), heroId);
}

Platform::Task<void> RunnerSlot::RunUnlock(Platform::Ref<RunnerSlot> self, std::int32_t heroId)
{
    // The escape lock, the disabled button and the loading screen are all undone after the try
    // block, so a new early exit in between must undo them as well.
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().SetIsEscapeLocked(true);
    }
    if (Platform::Button* button = self.Get() != nullptr ? self->_btnSlot.Get() : nullptr)
    {
        button->SetInteractable(false);
    }
    CommonLoadingUI::Open();
    try
    {
        auto* client =
            dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
        if (client == nullptr)
        {
            // Thrown inside the try so that a missing client takes the same logging and cleanup
            // path as a failed call.
            throw std::runtime_error("no frontend client to unlock the runner");
        }
        Platform::Task<std::unique_ptr<frontend::UnlockHeroResponse>> call = client->UnlockHero(heroId);
        std::unique_ptr<frontend::UnlockHeroResponse> response = co_await call;
        if (response != nullptr && response->has_userstate())
        {
            // The account is replaced before the event and the refreshes below, since they read
            // the runner's state from it.
            RunnerAccount::Replace(Engine::UserStateExtensions::GetUserData(response->userstate()));
        }
        else
        {
            Core::DebugPrint::LogError(
                kSlotLogTag, "SyncUnlockResponse is null; " +
                                 (response != nullptr ? response->ShortDebugString() : std::string("null")));
        }
    }
    catch (const std::exception& e)
    {
        Core::DebugPrint::LogError(kSlotLogTag, std::string("UnlockHero error; ") + e.what());
    }
    CommonLoadingUI::Close();
    RunnerSlot* slot = self.Get();
    // The row may be gone or hold other data after the wait, so its present runner is used, and
    // heroId only when there is none. The focus event is sent after a logged failure too.
    const std::int32_t runnerId =
        slot != nullptr && slot->SlotData() != nullptr ? slot->SlotData()->RunnerId : heroId;
    RunnerUIEvent::Trigger(RunnerUIEvent::E::FocusRunner, runnerId, RunnerAccount::EquippedSkin(runnerId));
    // Resolved again because handlers of the event have run since the last lookup.
    if (RunnerSlot* row = self.Get())
    {
        row->RefreshUI();
    }
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().RefreshUI<TopFrameUI>();
        Core::UIManager::Instance().RefreshUI<RunnersUI>();
        Core::UIManager::Instance().SetIsEscapeLocked(false);
    }
    if (Platform::Button* button = self.Get() != nullptr ? self->_btnSlot.Get() : nullptr)
    {
        button->SetInteractable(true);
    }
}

} // namespace Vantrel::UI
