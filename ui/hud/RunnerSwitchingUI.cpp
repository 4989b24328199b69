/*
 * Runs the runner-switching screen: it shows the local player's offered runners, tracks which slot
 * is selected and sends rerolls and the final choice to the player object. OnOpen finds the player
 * and fills the slots at the end of the frame. After that, events and a comparison in Update
 * trigger refills, because the offer can change without an event being handled here.
 * _selectedSlotIdx and the toggles carry the selection between the slots' events and the switch
 * button. The _shown fields remember what was last drawn.
 */
#include "ui/hud/RunnerSwitchingUI.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/ui/UIManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/RunnerScope.h"
#include "platform/toolkit/EventBus.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace Vantrel::UI
{

// Selection, countdown, player and the record of the shown offer are left out: a copy gets them
// through OnEnable, OnOpen and events.
RunnerSwitchingUI::RunnerSwitchingUI(const RunnerSwitchingUI& other)
    : Cloneable(other), Core::IBaseUI(), IRunnerSwitchingScreen(), EventListener<RunnerSwitchingEvent>(other),
      _layerType(other._layerType), _btnOpenSwitchingUI(other._btnOpenSwitchingUI),
      _btnCloseSwitchingUI(other._btnCloseSwitchingUI), _btnAllReset(other._btnAllReset),
      _btnSwitchRunner(other._btnSwitchRunner), _txtTime(other._txtTime), _resetCount(other._resetCount),
      _disableResetCount(other._disableResetCount), _runnerSwitchingPopup(other._runnerSwitchingPopup),
      _toggleGroup(other._toggleGroup), _runnerSwitchingSlotUIs(other._runnerSwitchingSlotUIs),
      _battlePassSlotUI(other._battlePassSlotUI)
{
}

void RunnerSwitchingUI::Awake()
{
    _peer.Take();
    IRunnerSwitchingScreen::SetInstance(this);
    const std::pair<Platform::Button*, void (RunnerSwitchingUI::*)()> handlers[] = {
        {_btnOpenSwitchingUI.Get(), &RunnerSwitchingUI::OnClickOpenSwitchingUI},
        {_btnCloseSwitchingUI.Get(), &RunnerSwitchingUI::OnClickClose},
        {_btnAllReset.Get(), &RunnerSwitchingUI::OnClickAllReset},
        {_btnSwitchRunner.Get(), &RunnerSwitchingUI::OnClickSwitchRunner}};
    for (const auto& entry : handlers)
    {
        if (Platform::Button* button = entry.first)
        {
            // The member pointer is captured by value because the handlers array ends with Awake,
            // while the listener lives on.
            button->OnClick().AddListener([this, handler = entry.second] { (this->*handler)(); });
        }
    }
    // The slots' toggles form one group in which at most one is on, and none need be.
    if (Platform::ToggleGroup* group = _toggleGroup.Get())
    {
        group->SetAllowSwitchOff(true);
        for (RunnerSwitchingSlotUI* slot : AllSlots())
        {
            if (Platform::Toggle* toggle = slot->ToggleRunner())
            {
                toggle->SetGroup(group);
            }
        }
    }
    gameObject().SetActive(false);
}

void RunnerSwitchingUI::OnDestroy()
{
    for (Platform::Button* button :
         {_btnOpenSwitchingUI.Get(), _btnCloseSwitchingUI.Get(), _btnAllReset.Get(), _btnSwitchRunner.Get()})
    {
        if (button != nullptr)
        {
            button->OnClick().RemoveAllListeners();
        }
    }
    // Clears the registration only if it is still this screen's, so a successor stays registered.
    if (IRunnerSwitchingScreen::Instance() == this)
    {
        IRunnerSwitchingScreen::SetInstance(nullptr);
    }
}

void RunnerSwitchingUI::OnEnable()
{
    Platform::EventBus::Register<RunnerSwitchingEvent>(*this);
    _countDownTimer = Platform::Net::TickTimer();
    // Silent, since this is a reset and not a player's choice; the switch button and the index are
    // set by hand below.
    AllTogglesOff(false);
    SetInteractable(_btnSwitchRunner, false);
    _selectedSlotIdx = -1;
    // -1 means that nothing has been drawn yet. Update compares the offer only from 0 up, so it
    // waits for the first fill.
    _shownResets = -1;
}

void RunnerSwitchingUI::OnDisable()
{
    if (Platform::GameObject* popup = _runnerSwitchingPopup.Get())
    {
        popup->SetActive(false);
    }
    _countDownTimer = Platform::Net::TickTimer();
    AllTogglesOff(false);
    SetInteractable(_btnSwitchRunner, false);
    _selectedSlotIdx = -1;
    Platform::EventBus::Unregister<RunnerSwitchingEvent>(*this);
}

void RunnerSwitchingUI::Open()
{
    // An opening meant for another peer in the same process is ignored.
    if (!_peer.Accepts(Platform::Net::RunnerScope::Current()))
    {
        return;
    }
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        screens->OpenUI<RunnerSwitchingUI>();
    }
}

// Prepares the screen at once and fills the slots at the end of the frame. The coroutine can
// outlast the screen, so it goes on through a Ref instead of this.
Platform::Task<void> RunnerSwitchingUI::OnOpen()
{
    {
        // The block closes the peer's scope before the co_await, so the scope is not held across
        // the suspension.
        const HudPeer::Scope scope(_peer);
        const Platform::Net::NetworkRunner* peer = _peer.Peer();
        Engine::IPlayer* local = peer != nullptr ? Engine::PlayerManager::Get(peer->LocalPlayer()) : nullptr;
        // Becomes null without a peer, or when the local player is not an Engine::Player; the
        // refill then works with an empty offer.
        _player = Platform::Ref<Engine::Player>(dynamic_cast<Engine::Player*>(local));
    }
    // Removes the seconds left over from an earlier opening; the text stays empty until a
    // countdown runs.
    if (Platform::Text* time = _txtTime.Get())
    {
        time->SetText("");
    }
    if (Platform::Button* open = _btnOpenSwitchingUI.Get())
    {
        // OnClickOpenSwitchingUI hides this button, so each opening has to bring it back.
        open->gameObject().SetActive(true);
    }
    Platform::Ref<RunnerSwitchingUI> self(this);
    Platform::Task<void> endOfFrame = Platform::Yield(Platform::FrameStage::EndOfFrame);
    co_await endOfFrame;
    if (RunnerSwitchingUI* screen = self.Get())
    {
        screen->UpdateRunnerSlots();
    }
}

// Reads the maximum for the counter, using a separate key for players with the battle pass. It
// affects the display here, not the number of rerolls left.
std::int32_t RunnerSwitchingUI::ConfiguredResets(bool hasBattlePass)
{
    const std::string key =
        hasBattlePass ? Engine::Player::BattlePassResetCountKey : Engine::Player::ResetCountKey;
    const std::string* text = Engine::Data::DataManager::HasInstance()
                                  ? Engine::Data::DataManager::Instance().GameConfigData().Find(key)
                                  : nullptr;
    std::int32_t value = 0;
    if (text != nullptr)
    {
        const char* end = text->data() + text->size();
        const auto [at, error] = std::from_chars(text->data(), end, value);
        // The whole text has to be a number: "5" gives 5, but "5x" stops early and ends in the
        // warning and 0, as do an empty text and a number too large for the type.
        if (error == std::errc() && at == end)
        {
            return value;
        }
    }
    Core::DebugPrint::LogWarning("RunnerSwitchingUI", "The configuration \"" + key +
                                                          "\" is missing or not a whole number; the reroll "
                                                          "counter shows a maximum of 0");
    return 0;
}

// Shows the entry of the player's offer in the slot, or hides the slot if its hero is not in the
// tables. A missing player or an entry beyond SwitchingSlots falls back to a default PlayerHero,
// which goes through the same lookup.
void RunnerSwitchingUI::FillSlot(RunnerSwitchingSlotUI& slot, std::size_t entry)
{
    Engine::Player* player = _player.Get();
    const Engine::PlayerHero runner = player != nullptr && entry < Engine::Player::SwitchingSlots
                                          ? player->SwitchingRunners.Get(entry)
                                          : Engine::PlayerHero{};
    const Engine::Data::HeroData* hero = Engine::Data::DataManager::HasInstance()
                                             ? Engine::Data::DataManager::Instance().GetHero(runner.HeroID)
                                             : nullptr;
    if (hero == nullptr)
    {
        slot.gameObject().SetActive(false);
        return;
    }
    // An earlier offer may have hidden the slot.
    slot.gameObject().SetActive(true);
    // A skin id of 0 stands for no selected skin, and the hero's default one is drawn.
    const std::int32_t skin = runner.SelectedSkinID != 0 ? runner.SelectedSkinID : hero->DefaultSkin;
    slot.UpdateRunner(player, runner.HeroID, skin, runner.HeroLevel);
}

// Redraws all slots and the counter from the player's current values. It ends with every toggle
// off, so a caller that wants to keep a selection has to note it beforehand and turn it on again.
void RunnerSwitchingUI::UpdateRunnerSlots()
{
    const Engine::Player* player = _player.Get();
    const bool hasBattlePass = player != nullptr && player->HasBattlePass.Get();
    for (std::size_t i = 0; i < _runnerSwitchingSlotUIs.size(); ++i)
    {
        if (RunnerSwitchingSlotUI* slot = _runnerSwitchingSlotUIs[i].Get())
        {
            FillSlot(*slot, i);
        }
    }
    if (RunnerSwitchingSlotUI* battlePass = _battlePassSlotUI.Get())
    {
        battlePass->SetBattlePassSlot(hasBattlePass);
        if (hasBattlePass)
        {
            // The battle-pass runner follows the ordinary ones in the offer: with three ordinary
            // slots, entries 0 to 2 are theirs and entry 3 is this one.
            FillSlot(*battlePass, _runnerSwitchingSlotUIs.size());
        }
        else
        {
            battlePass->gameObject().SetActive(false);
        }
    }
    // The first number is the rerolls left, the second the configured maximum; both texts show the
    // same string.
    const std::string counter = Tools::CompositeFormat::Format(
        ResetCountFormat, player != nullptr ? player->RunnerSwitchingResetCount.Get() : 0,
        ConfiguredResets(hasBattlePass));
    for (const Platform::Ref<Platform::Text>& text : {_resetCount, _disableResetCount})
    {
        if (Platform::Text* shown = text.Get())
        {
            shown->SetText(counter);
        }
    }
    // Recording what was just drawn keeps Update from seeing the same offer as new on the next
    // frame.
    RecordShownOffer();
    AllTogglesOff(true);
}

// Compares the player's values with the recorded ones; runners, rerolls left and the battle pass
// each count. Without a player there is nothing to follow, so the answer is false.
bool RunnerSwitchingUI::OfferChanged() const
{
    const Engine::Player* player = _player.Get();
    if (player == nullptr)
    {
        return false;
    }
    for (std::size_t i = 0; i < Engine::Player::SwitchingSlots; ++i)
    {
        if (!(player->SwitchingRunners.Get(i) == _shownRunners[i]))
        {
            return true;
        }
    }
    return player->RunnerSwitchingResetCount.Get() != _shownResets ||
           player->HasBattlePass.Get() != _shownBattlePass;
}

void RunnerSwitchingUI::RecordShownOffer()
{
    const Engine::Player* player = _player.Get();
    if (player == nullptr)
    {
        return;
    }
    for (std::size_t i = 0; i < Engine::Player::SwitchingSlots; ++i)
    {
        _shownRunners[i] = player->SwitchingRunners.Get(i);
    }
    _shownResets = player->RunnerSwitchingResetCount.Get();
    _shownBattlePass = player->HasBattlePass.Get();
}

void RunnerSwitchingUI::OnClickOpenSwitchingUI()
{
    if (Platform::GameObject* popup = _runnerSwitchingPopup.Get())
    {
        popup->SetActive(true);
    }
    if (Platform::Button* open = _btnOpenSwitchingUI.Get())
    {
        open->gameObject().SetActive(false);
    }
}

void RunnerSwitchingUI::OnClickClose()
{
    // Closing goes through the UI manager and sends no choice to the player; the countdown's end
    // uses this path too.
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        screens->CloseUI<RunnerSwitchingUI>();
    }
}

void RunnerSwitchingUI::OnClickAllReset()
{
    Engine::Player* player = _player.Get();
    if (player == nullptr)
    {
        return;
    }
    // Stays disabled until a reset event or a changed reroll count arrives, which keeps a second
    // press from spending another reroll.
    SetInteractable(_btnAllReset, false);
    AllTogglesOff(true);
    // Set directly as well, so the button ends up disabled whatever the toggles' events did.
    SetInteractable(_btnSwitchRunner, false);
    player->RPC_ResetRunnerSwitching(true);
}

void RunnerSwitchingUI::OnClickSwitchRunner()
{
    Engine::Player* player = _player.Get();
    if (player == nullptr)
    {
        return;
    }
    // Sent before closing, because OnDisable puts _selectedSlotIdx back to -1.
    player->RPC_SelectSwitchingRunner(_selectedSlotIdx);
    OnClickClose();
}

void RunnerSwitchingUI::OnEvent(const RunnerSwitchingEvent& e)
{
    if (!_peer.Accepts(e.Source))
    {
        return;
    }
    using E = RunnerSwitchingEvent::E;
    switch (e.EventType)
    {
    case E::SelectRunner:
        _selectedSlotIdx = e.SelectedSlotIdx;
        SetInteractable(_btnSwitchRunner, true);
        break;
    case E::UnSelectRunner:
    {
        // Moving from one slot to another yields both a select and an unselect event. Asking the
        // group whether a toggle is still on keeps the button usable even if the unselect comes
        // last. The index is not cleared, so a reroll of that slot can restore its selection.
        const Platform::ToggleGroup* group = _toggleGroup.Get();
        SetInteractable(_btnSwitchRunner, group != nullptr && group->AnyTogglesOn());
        break;
    }
    case E::ResetRunner:
    case E::ResetRunnerSlot:
    {
        const Engine::Player* player = _player.Get();
        SetInteractable(_btnAllReset, player != nullptr && player->RunnerSwitchingResetCount.Get() > 0);
        // Turns all toggles off, which is why the selected slot is switched on again below.
        UpdateRunnerSlots();
        // Applies when the rerolled slot is the one last selected: its own reroll button turned
        // the toggle off, and the selection now moves to the new runner.
        if (e.EventType == E::ResetRunnerSlot && e.SelectedSlotIdx == _selectedSlotIdx &&
            _selectedSlotIdx >= 0)
        {
            const std::size_t index = static_cast<std::size_t>(_selectedSlotIdx);
            // An index past the ordinary slots means the battle-pass slot, matching the order in
            // which UpdateRunnerSlots fills them.
            RunnerSwitchingSlotUI* slot = index < _runnerSwitchingSlotUIs.size()
                                              ? _runnerSwitchingSlotUIs[index].Get()
                                              : _battlePassSlotUI.Get();
            if (Platform::Toggle* toggle = slot != nullptr ? slot->ToggleRunner() : nullptr)
            {
                toggle->SetIsOn(true);
            }
        }
        break;
    }
    case E::StartCountDown:
        _countDownTimer = e.CountdownTimer;
        break;
    }
}

void RunnerSwitchingUI::Update()
{
    if (_shownResets >= 0 && OfferChanged())
    {
        // The late offer: the slots follow it, a selected slot that was on stays on, and the reroll of every
        // slot follows the rerolls left.
        RunnerSwitchingSlotUI* selected = nullptr;
        // Has to happen before the refill, which turns the toggles off and so loses the answer.
        for (RunnerSwitchingSlotUI* slot : AllSlots())
        {
            if (slot->SlotIdx() == _selectedSlotIdx && slot->ToggleRunner() != nullptr &&
                slot->ToggleRunner()->IsOn())
            {
                selected = slot;
            }
        }
        // Also taken before the refill, since that overwrites _shownResets. The player is not null
        // here, because OfferChanged returns false without one.
        const bool resetsChanged = _player.Get()->RunnerSwitchingResetCount.Get() != _shownResets;
        UpdateRunnerSlots();
        if (resetsChanged)
        {
            // By now _shownResets holds the new count, recorded by the refill.
            SetInteractable(_btnAllReset, _shownResets > 0);
        }
        // The new offer may have hidden the slot, and a hidden one must not be selected again. Its
        // toggle was checked when it was picked above.
        if (selected != nullptr && selected->gameObject().ActiveInHierarchy())
        {
            selected->ToggleRunner()->SetIsOn(true);
        }
    }
    const Platform::Net::NetworkRunner* peer = _peer.Peer();
    if (peer == nullptr || !_countDownTimer.IsRunning())
    {
        return;
    }
    const std::optional<float> remaining = _countDownTimer.RemainingTime(*peer);
    // Rounded up, so 4.2 seconds show as 5 and 0.3 as 1; the screen closes when nothing is left or
    // the timer gives no value.
    const int seconds = remaining ? static_cast<int>(std::ceil(*remaining)) : 0;
    if (seconds < 1)
    {
        OnClickClose();
        return;
    }
    if (Platform::Text* time = _txtTime.Get())
    {
        time->SetText(std::to_string(seconds));
    }
}

// With notify the slots announce their unselecting and the switch button follows; without it the
// toggles change silently. The slots are also switched off one by one, because without a group
// nothing else would reach them.
void RunnerSwitchingUI::AllTogglesOff(bool notify)
{
    if (Platform::ToggleGroup* group = _toggleGroup.Get())
    {
        group->SetAllTogglesOff(notify);
    }
    for (RunnerSwitchingSlotUI* slot : AllSlots())
    {
        if (Platform::Toggle* toggle = slot->ToggleRunner())
        {
            notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
        }
    }
}

void RunnerSwitchingUI::SetInteractable(const Platform::Ref<Platform::Button>& button, bool interactable)
{
    if (Platform::Button* shown = button.Get())
    {
        shown->SetInteractable(interactable);
    }
}

// Lists the slots that exist, ordinary ones first and the battle-pass slot last. Missing ones are
// left out, so a position in the list need not match a slot index; compare SlotIdx instead.
std::vector<RunnerSwitchingSlotUI*> RunnerSwitchingUI::AllSlots() const
{
    std::vector<RunnerSwitchingSlotUI*> slots;
    for (const Platform::Ref<RunnerSwitchingSlotUI>& slot : _runnerSwitchingSlotUIs)
    {
        if (slot.Get() != nullptr)
        {
            slots.push_back(slot.Get());
        }
    }
    if (_battlePassSlotUI.Get() != nullptr)
    {
        slots.push_back(_battlePassSlotUI.Get());
    }
    return slots;
}

} // namespace Vantrel::UI
