/*
 * Runs the room screen: it holds the line-up, room level and sponsorship, computes performance
 * from them and passes the results to the popups, the sponsorship button and the IRoomController.
 * A line-up change goes through SetCurrentHeroIDs, which refreshes the cached total, starts a new
 * progress segment and redraws. Update derives the sponsorship's progress from those segments and
 * the clock. Awake has to run before the screen opens, as it finds the components, hooks up the
 * buttons and gives the popups their room. Closing normally runs through the animator, whose
 * events come back in OnAnimationEvent.
 */
#include "ui/lobby/RoomUI.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroLevelData.h"
#include "data/tables/RoomUpgradeData.h"
#include "data/tables/SponsorshipData.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "ui/lobby/RoomActiveRunnerSlotUI.h"
#include "ui/lobby/RoomCeiling.h"
#include "ui/lobby/RoomPopUpSelectRunners.h"
#include "ui/lobby/RoomPopUpSetOptions.h"
#include "ui/lobby/RoomPopUpSponsorship.h"
#include "ui/lobby/RoomPopUpUpgrade.h"
#include "ui/lobby/RoomSponsorshipButton.h"
#include "ui/shop/IRoomController.h"

#include <algorithm>

namespace Vantrel::UI
{

namespace
{
template <class T> bool IsActive(const Platform::Ref<T>& popup)
{
    const T* target = popup.Get();
    return target != nullptr && target->gameObject().ActiveSelf();
}
} // namespace

// ---- performance ------------------------------------------------------------------------------------------

float RoomUI::GetBasePerformanceFromHeroID(std::int32_t heroID)
{
    // 0 marks an empty place in the line-up, so it adds nothing and needs no search.
    if (heroID == 0)
    {
        return 0.0f;
    }
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    if (accounts == nullptr)
    {
        return 0.0f;
    }
    const std::vector<Engine::UserHero>& heroes = accounts->UserData().Heroes;
    const auto owned = std::find_if(heroes.begin(), heroes.end(),
                                    [heroID](const Engine::UserHero& hero) { return hero.HeroId == heroID; });
    if (owned == heroes.end())
    {
        // A runner the account does not own adds nothing, even when the line-up names it.
        return 0.0f;
    }
    // The level comes from the account's copy of the hero, so levelling a runner up changes the
    // result at the next computation.
    const Engine::Data::HeroLevelData* level =
        Engine::Data::DataManager::Instance().GetHeroLevelData(heroID, owned->Level);
    return level != nullptr ? level->RoomPerformance : 0.0f;
}

float RoomUI::GetBasePerformanceFromHeroIDs(std::span<const std::int32_t> heroIDs)
{
    float sum = 0.0f;
    for (const std::int32_t id : heroIDs)
    {
        // Added per place, so an id listed twice would count twice here, while CountMembers counts
        // it once.
        sum += GetBasePerformanceFromHeroID(id);
    }
    return sum;
}

int RoomUI::CountMembers(const RoomSetOptionSlotData& set, std::span<const std::int32_t> heroIDs)
{
    int count = 0;
    for (const std::int32_t member : set.HeroIDs())
    {
        // Empty places hold 0, so a 0 among the set's members would match them and be counted as
        // placed. The loop goes over the members, not the line-up, which keeps the count within
        // the member list's size.
        if (member != 0 && std::find(heroIDs.begin(), heroIDs.end(), member) != heroIDs.end())
        {
            ++count;
        }
    }
    return count;
}

float RoomUI::GetBonusPerformanceRateFromHeroIDs(std::span<const std::int32_t> heroIDs)
{
    // Starts at 1 so that the result is a factor for the base sum. The sets' rates are added, not
    // multiplied together: 0.25 and 0.5 give 1.75.
    float rate = 1.0f;
    for (const auto& [id, row] : Engine::Data::DataManager::Instance().RoomSetOptionData())
    {
        if (row == nullptr)
        {
            continue;
        }
        const RoomSetOptionSlotData set(row);
        const int n = CountMembers(set, heroIDs);
        // Rates begin at two members, so n members read entry n - 2: three members read entry 1. A
        // count past the end of the array adds nothing.
        if (n >= 2 && static_cast<std::size_t>(n - 2) < set.PerformanceRates().size())
        {
            rate += set.PerformanceRates()[static_cast<std::size_t>(n - 2)];
        }
    }
    return rate;
}

float RoomUI::GetTotalPerformance() const
{
    // With a base sum of 100 and a factor of 1.75 the total is 175. An empty line-up gives 0, as
    // its base sum is 0.
    return GetBasePerformanceFromHeroIDs(_currentHeroIDs) *
           GetBonusPerformanceRateFromHeroIDs(_currentHeroIDs);
}

std::string RoomUI::SetOptionNameText(const RoomSetOptionSlotData& set, int placed)
{
    return set.SetOptionName + " (" + std::to_string(placed) + "/" + std::to_string(set.HeroIDs().size()) +
           ")";
}

std::string RoomUI::SetOptionBonusText(const RoomSetOptionSlotData& set, int placed, float basePerformance)
{
    if (placed < 2 || static_cast<std::size_t>(placed - 2) >= set.PerformanceRates().size())
    {
        // Fewer than two members, or a count without a rate, gives an empty text instead of
        // "+0(0%)".
        return {};
    }
    const float rate = set.PerformanceRates()[static_cast<std::size_t>(placed - 2)];
    // The amount rests on the base sum alone. Because the rates add up, the amounts of the active
    // sets together make the total's surplus over the base, apart from rounding.
    return "+" + std::to_string(RoomCeiling::Of(basePerformance * rate)) + "(" +
           std::to_string(RoomCeiling::Of(rate * 100.0f)) + "%)";
}

int RoomUI::RunnerSlotCount(int roomLevel)
{
    const auto* row = Engine::Data::DataManager::Instance().RoomUpgradeData().Find(roomLevel);
    // An unknown level gives 0, which makes UpdateRoomUI lock every runner slot it draws.
    return row != nullptr && *row != nullptr ? (*row)->RunnerSlotCount : 0;
}

float RoomUI::SponsorshipProgress(std::span<const SponsorshipProgressData> segments,
                                  std::chrono::system_clock::time_point now)
{
    float progress = 0.0f;
    for (std::size_t i = 0; i < segments.size(); ++i)
    {
        // A segment lasts until the next one starts, and the last lasts until now. Performance 100
        // for 10 seconds and then 200 for 5 makes 1000 + 1000 = 2000 performance seconds, which
        // the constant turns into progress. Without segments the result is 0.
        const auto end = i + 1 < segments.size() ? segments[i + 1].StartTime : now;
        const float seconds = std::chrono::duration<float>(end - segments[i].StartTime).count();
        progress += segments[i].Performance * kProgressPerPerformanceSecond * seconds;
    }
    return progress;
}

std::chrono::system_clock::time_point RoomUI::UtcNow() const
{
    // A clock set in _utcNow takes precedence. Segment starts and the current time both come from
    // here, so they are measured on the same clock.
    return _utcNow ? _utcNow() : std::chrono::system_clock::now();
}

// ---- life -------------------------------------------------------------------------------------------------

void RoomUI::Awake()
{
    _canvas = Platform::Ref<Platform::Canvas>(gameObject().GetComponent<Platform::Canvas>());
    _canvasGroup = Platform::Ref<Platform::CanvasGroup>(gameObject().GetComponent<Platform::CanvasGroup>());
    _animator = Platform::Ref<Platform::Animator>(gameObject().GetComponent<Platform::Animator>());
    // The trigger names are hashed once here and the hashes reused on each press.
    _animTriggerPanelOn = Platform::Animator::StringToHash(kTriggerPanelOn);
    _animTriggerPanelOff = Platform::Animator::StringToHash(kTriggerPanelOff);
    _animTriggerDeactive = Platform::Animator::StringToHash(kTriggerDeactive);
    if (Platform::Canvas* canvas = _canvas.Get())
    {
        canvas->SetEnabled(false);
    }
    // The method goes on after this: the listeners below are still attached, and OnOpen switches
    // the object and its canvas on again.
    gameObject().SetActive(false);
    if (Platform::Button* back = _btnBackButton.Get())
    {
        // The returned handle is kept so that OnDestroy can remove exactly this listener.
        _backListener = back->OnClick().AddListener([this] { OnBackButtonClicked(); });
    }
    if (Platform::Toggle* toggle = _toggleActivePanel.Get())
    {
        _toggleListener = toggle->OnValueChanged().AddListener([this](bool isOn)
                                                               { OnActivePanelToggleValueChanged(isOn); });
    }
    if (Platform::Button* button = _btnSelectRunners.Get())
    {
        _selectRunnersListener = button->OnClick().AddListener([this] { OpenPopUpSelectRunners(); });
    }
    if (Platform::Button* button = _btnSetOptions.Get())
    {
        _setOptionsListener = button->OnClick().AddListener([this] { OpenPopUpSetOptions(); });
    }
    if (Platform::Button* button = _btnUpgrade.Get())
    {
        _upgradeListener = button->OnClick().AddListener([this] { OpenPopUpUpgrade(); });
    }
    if (Platform::Button* button = _btnSponsorship.Get())
    {
        _sponsorshipListener = button->OnClick().AddListener([this] { OpenPopUpSponsorship(); });
    }
    if (RoomPopUpSelectRunners* popup = _popUpSelectRunners.Get())
    {
        // The popups get their room here, before a button press can open one of them.
        popup->SetRoom(this);
    }
    if (RoomPopUpSetOptions* popup = _popUpSetOptions.Get())
    {
        popup->SetRoom(this);
    }
    if (RoomPopUpSponsorship* popup = _popUpSponsorship.Get())
    {
        popup->SetRoom(this);
    }
    if (RoomPopUpUpgrade* popup = _popUpUpgrade.Get())
    {
        popup->SetRoom(this);
    }
}

void RoomUI::OnDestroy()
{
    if (Platform::Button* back = _btnBackButton.Get())
    {
        // The handlers capture this object, so they must be gone before it is. Removing them by
        // handle leaves other listeners on the same button in place.
        back->OnClick().RemoveListener(_backListener);
    }
    if (Platform::Toggle* toggle = _toggleActivePanel.Get())
    {
        toggle->OnValueChanged().RemoveListener(_toggleListener);
    }
    if (Platform::Button* button = _btnSelectRunners.Get())
    {
        button->OnClick().RemoveListener(_selectRunnersListener);
    }
    if (Platform::Button* button = _btnSetOptions.Get())
    {
        button->OnClick().RemoveListener(_setOptionsListener);
    }
    if (Platform::Button* button = _btnUpgrade.Get())
    {
        button->OnClick().RemoveListener(_upgradeListener);
    }
    if (Platform::Button* button = _btnSponsorship.Get())
    {
        button->OnClick().RemoveListener(_sponsorshipListener);
    }
}

Platform::Task<void> RoomUI::OnOpen()
{
    // Drawn before the canvas is enabled, so the screen does not appear with old values.
    UpdateRoomUI();
    if (Platform::Canvas* canvas = _canvas.Get())
    {
        canvas->SetEnabled(true);
    }
    if (Platform::CanvasGroup* group = _canvasGroup.Get())
    {
        // Undoes the lock that OnBackButtonClicked sets when the screen is left.
        group->SetInteractable(true);
    }
    if (Platform::Toggle* toggle = _toggleActivePanel.Get())
    {
        // Set without notifying, so that opening the screen does not fire a panel trigger through
        // OnActivePanelToggleValueChanged.
        toggle->SetIsOnWithoutNotify(true);
    }
    gameObject().SetActive(true);
    if (IRoomController* room = IRoomController::Instance())
    {
        room->SetCameraVisibility(true);
    }
    Platform::Task<void> frame = Platform::NextFrame();
    // The returned task completes after this wait, with the screen already active.
    co_await frame;
}

void RoomUI::OnClose()
{
    if (IRoomController* room = IRoomController::Instance())
    {
        room->SetRoomVisibility(false);
        room->SetCameraVisibility(false);
    }
}

void RoomUI::Update()
{
    // Computed anew from the segments instead of added up per frame, so time in which Update did
    // not run is still counted.
    _currentSponsorshipProgress = SponsorshipProgress(_progressDataList, UtcNow());
    UpdateProgress();
}

// ---- the line-up ------------------------------------------------------------------------------------------

void RoomUI::SetCurrentHeroIDs(std::span<const std::int32_t> heroIDs)
{
    // The line-up has a fixed size: missing ids become 0 and surplus ones are dropped, so no
    // runner of the former line-up is left behind.
    for (std::size_t i = 0; i < _currentHeroIDs.size(); ++i)
    {
        _currentHeroIDs[i] = i < heroIDs.size() ? heroIDs[i] : 0;
    }
    // Comes first, because both the new segment and the redraw use the cached total.
    _cachedPerformanceValue = GetTotalPerformance();
    // The new segment also ends the previous one at this moment, so the time already passed keeps
    // the performance it was earned at.
    UpdateSponsorshipProgressData(UtcNow(), _cachedPerformanceValue);
    UpdateRoomUI();
    if (IRoomController* room = IRoomController::Instance())
    {
        room->SetHeroIDs(_currentHeroIDs);
    }
}

void RoomUI::UpdateRoomUI()
{
    if (Platform::Text* total = _textTotalPerformance.Get())
    {
        total->SetText("+ " + std::to_string(RoomCeiling::Of(_cachedPerformanceValue)));
    }
    if (RoomSponsorshipButton* button = _btnRoomSponsorship.Get())
    {
        button->UpdatePerformance(_cachedPerformanceValue);
    }
    const int unlocked = RunnerSlotCount(_roomLevel);
    // Bounded by both lists, so a place without a slot widget, or a widget without a place, is
    // left out.
    for (std::size_t i = 0; i < _runnerSlots.size() && i < _currentHeroIDs.size(); ++i)
    {
        RoomActiveRunnerSlotUI* slot = _runnerSlots[i].Get();
        if (slot == nullptr)
        {
            continue;
        }
        if (_currentHeroIDs[i] != 0)
        {
            slot->SetHero(_currentHeroIDs[i]);
        }
        else
        {
            slot->Clear();
        }
        // The index counts from 0, so three unlocked slots are indices 0 to 2.
        slot->UnlockSlot(static_cast<int>(i) < unlocked);
    }
    // Rebuilt from the whole table, as a changed line-up can both add and remove active sets.
    _activeSetOptionData.clear();
    for (const auto& [id, row] : Engine::Data::DataManager::Instance().RoomSetOptionData())
    {
        if (row == nullptr)
        {
            continue;
        }
        auto set = std::make_shared<RoomSetOptionSlotData>(row);
        // Two members are the least that have a rate, the same limit as in the bonus computation.
        if (CountMembers(*set, _currentHeroIDs) >= 2)
        {
            _activeSetOptionData.push_back(std::move(set));
        }
    }
    if (Core::UI::VTScrollListUIBase* list = _activeSetOptionList.Get())
    {
        list->ClearData(true);
        // A vector of set pointers does not convert to one of base pointers, so a new vector is
        // built from its range. The set objects themselves stay shared with _activeSetOptionData.
        list->AddData(std::vector<std::shared_ptr<Core::UI::ISlotUIData>>(_activeSetOptionData.begin(),
                                                                          _activeSetOptionData.end()));
    }
}

// ---- the sponsorship --------------------------------------------------------------------------------------

void RoomUI::UpdateSponsorshipProgressData(std::chrono::system_clock::time_point time, float performance)
{
    // Segments have to be added in time order, because SponsorshipProgress subtracts the starts of
    // neighbours.
    _progressDataList.push_back(SponsorshipProgressData{time, performance});
}

void RoomUI::UpdateProgress()
{
    RoomSponsorshipButton* button = _btnRoomSponsorship.Get();
    // Line-up changes add segments even without a sponsorship, so progress can grow meanwhile;
    // testing the button's id keeps that off the button.
    if (button != nullptr && button->SponsorshipID() != 0)
    {
        button->UpdateProgress(_currentSponsorshipProgress, _targetSponsorshipProgress);
    }
}

void RoomUI::OnAcceptSponsorship(std::int32_t id)
{
    const auto* row = Engine::Data::DataManager::Instance().SponsorshipData().Find(id);
    if (row == nullptr || *row == nullptr)
    {
        return;
    }
    _sponsorshipID = id;
    _currentSponsorshipProgress = 0.0f;
    _targetSponsorshipProgress = (*row)->TargetPerformance;
    // Drops the time gathered before acceptance. The segment added next starts now with the
    // current total, so progress begins at 0 even if the line-up stays as it is.
    _progressDataList.clear();
    UpdateSponsorshipProgressData(UtcNow(), _cachedPerformanceValue);
    if (RoomSponsorshipButton* button = _btnRoomSponsorship.Get())
    {
        // SetSlot goes first because the button ignores updates while its id is 0. UpdateProgress
        // goes last and replaces the progress and target left from an earlier sponsorship.
        button->SetSlot(id);
        button->UpdatePerformance(_cachedPerformanceValue);
        button->UpdateProgress(_currentSponsorshipProgress, _targetSponsorshipProgress);
    }
}

void RoomUI::AcceptSponsorship(std::int32_t id)
{
    // One sponsorship runs at a time: a request made meanwhile is ignored until
    // OnGetSponsorshipRewards sets the id back to 0.
    if (_sponsorshipID == 0)
    {
        OnAcceptSponsorship(id);
    }
}

void RoomUI::OnGetSponsorshipRewards()
{
    _targetSponsorshipProgress = 0.0f;
    _currentSponsorshipProgress = 0.0f;
    _sponsorshipID = 0;
    // Without segments SponsorshipProgress returns 0, so the next Update does not bring the old
    // progress back.
    _progressDataList.clear();
    if (RoomSponsorshipButton* button = _btnRoomSponsorship.Get())
    {
        button->Clear();
    }
}

// ---- the upgrade ------------------------------------------------------------------------------------------

void RoomUI::OnUpgradeRoom()
{
    // The room has no level beyond the upgrade table's last one.
    if (_roomLevel >= Engine::Data::DataManager::Instance().RoomUpgradeData().Count())
    {
        // The level is compared with the number of rows, which relies on levels numbered from 1
        // without gaps. With five rows, level 4 rises to 5 and stays there.
        return;
    }
    ++_roomLevel;
    if (RoomPopUpUpgrade* popup = _popUpUpgrade.Get())
    {
        popup->UpdateRoomLevel(_roomLevel);
    }
    // Needed after the level has risen, since the redraw reads the number of unlocked runner slots
    // for _roomLevel.
    UpdateRoomUI();
    if (IRoomController* room = IRoomController::Instance())
    {
        room->SetRoomLevel(_roomLevel);
    }
}

// ---- the popups -------------------------------------------------------------------------------------------

void RoomUI::OpenPopUpSelectRunners()
{
    RoomPopUpSelectRunners* popup = _popUpSelectRunners.Get();
    if (popup == nullptr || IsActive(_popUpSelectRunners))
    {
        // An open popup is left as it is, so a second press does not clear an edit in progress.
        return;
    }
    popup->gameObject().SetActive(true);
    popup->ClearPopUp();
    popup->ReloadRunnerSlotList();
    // Comes after the clear, so that editing starts from the room's current line-up and level.
    popup->UpdateSelectedHeroSlots(_currentHeroIDs, _roomLevel);
}

void RoomUI::OpenPopUpSetOptions()
{
    RoomPopUpSetOptions* popup = _popUpSetOptions.Get();
    if (popup == nullptr || IsActive(_popUpSetOptions))
    {
        return;
    }
    popup->gameObject().SetActive(true);
    popup->ClearPopUp();
    popup->ReloadSetOptionList();
}

void RoomUI::OpenPopUpSponsorship()
{
    // On a finished sponsorship the press ends it and opens nothing; the next press opens the
    // popup. The id test is needed because progress and target are both 0 when none is running,
    // which would also pass the comparison.
    if (_sponsorshipID != 0 && _currentSponsorshipProgress >= _targetSponsorshipProgress)
    {
        OnGetSponsorshipRewards();
        return;
    }
    RoomPopUpSponsorship* popup = _popUpSponsorship.Get();
    if (popup == nullptr || IsActive(_popUpSponsorship))
    {
        return;
    }
    popup->gameObject().SetActive(true);
    popup->ClearPopUp();
    popup->ReloadSetOptionList();
}

void RoomUI::OpenPopUpUpgrade()
{
    RoomPopUpUpgrade* popup = _popUpUpgrade.Get();
    if (popup == nullptr || IsActive(_popUpUpgrade))
    {
        return;
    }
    popup->gameObject().SetActive(true);
    popup->UpdateRoomLevel(_roomLevel);
}

void RoomUI::SelectTargetRunner(std::int32_t heroID)
{
    if (RoomPopUpSelectRunners* popup = _popUpSelectRunners.Get())
    {
        popup->SelectTargetRunner(heroID);
    }
}

void RoomUI::SelectHeroSlot(int slotIndex)
{
    if (RoomPopUpSelectRunners* popup = _popUpSelectRunners.Get())
    {
        popup->SelectHeroSlot(slotIndex);
    }
}

void RoomUI::SelectSetOption(std::int32_t id)
{
    if (RoomPopUpSetOptions* popup = _popUpSetOptions.Get())
    {
        popup->SelectSetOption(id);
    }
}

void RoomUI::SelectSponsorship(std::int32_t id)
{
    if (RoomPopUpSponsorship* popup = _popUpSponsorship.Get())
    {
        popup->SelectSponsorship(id);
    }
}

std::int32_t RoomUI::GetTargetHeroID() const
{
    const RoomPopUpSelectRunners* popup = _popUpSelectRunners.Get();
    // 0 stands for no runner, so callers need not tell a missing popup from an empty choice.
    return popup != nullptr ? popup->GetTargetHeroID() : 0;
}

RoomLineup RoomUI::GetSelectedHeroIDs() const
{
    const RoomPopUpSelectRunners* popup = _popUpSelectRunners.Get();
    return popup != nullptr ? popup->GetSelectedHeroIDs() : RoomLineup{};
}

float RoomUI::GetSelectedBonusValue() const
{
    const RoomPopUpSelectRunners* popup = _popUpSelectRunners.Get();
    return popup != nullptr ? popup->GetSelectedBonusValue() : 0.0f;
}

// ---- visibility and animation steps -----------------------------------------------------------------------

void RoomUI::SetRoomVisible()
{
    if (IRoomController* room = IRoomController::Instance())
    {
        room->SetRoomVisibility(true);
    }
}

void RoomUI::DisableRoomCamera()
{
    if (IRoomController* room = IRoomController::Instance())
    {
        room->SetCameraVisibility(false);
    }
}

void RoomUI::CloseRoomUI()
{
    // Tested first because Instance() is used on the next step without a check of its own.
    if (Core::UIManager::HasInstance())
    {
        (void)Core::UIManager::Instance().CloseUI<RoomUI>();
    }
    if (IRoomController* room = IRoomController::Instance())
    {
        // Hides the room even when there is no UI manager to close the screen.
        room->SetRoomVisibility(false);
    }
}

void RoomUI::OnBackButtonClicked()
{
    if (Platform::CanvasGroup* group = _canvasGroup.Get())
    {
        // Blocks further presses while the closing animation plays, so the trigger is not set
        // twice.
        group->SetInteractable(false);
    }
    if (Platform::Animator* animator = _animator.Get())
    {
        // The screen closes later, when the animation raises the CloseRoomUI event. Returning here
        // keeps it from closing before the animation has played.
        animator->SetTrigger(_animTriggerDeactive);
        return;
    }
    // Without its animator nothing would close the screen.
    CloseRoomUI();
}

void RoomUI::OnActivePanelToggleValueChanged(bool isOn)
{
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->SetTrigger(isOn ? _animTriggerPanelOn : _animTriggerPanelOff);
    }
}

bool RoomUI::OnAnimationEvent(const Platform::AnimationEvent& animationEvent)
{
    // Events are matched by their exact name, so renaming one in the animation without changing it
    // here leaves its step undone. For CloseRoomUI that means a screen that stays open and locked.
    if (animationEvent.functionName == "SetRoomVisible")
    {
        SetRoomVisible();
        return true;
    }
    if (animationEvent.functionName == "DisableRoomCamera")
    {
        DisableRoomCamera();
        return true;
    }
    if (animationEvent.functionName == "CloseRoomUI")
    {
        CloseRoomUI();
        return true;
    }
    // Tells the caller that the event was none of the three handled here.
    return false;
}

} // namespace Vantrel::UI
