/*
 * Runs the loot-box opening as a chain of sequence events. Opening stores the boxes, hides the
 * other screens of the layer and waits for the world model; a UIOpen event then starts the chain.
 * OnEvent performs the step it hears and often triggers the next, animations report through the
 * same bus, and taps move on from the steps that wait for the player. The box index, the reward
 * index and the last event heard tell where the sequence stands. Closing gives back the camera,
 * the top frame and the hidden screens before the close callback runs.
 */
#include "ui/rewards/LootBoxRewardUI.h"

#include "data/tables/LootBoxTierExtension.h"
#include "framework/debug/DebugPrint.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/async/Waits.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/EventBus.h"
#include "ui/CommonLoadingUI.h"
#include "ui/rewards/LootBoxCamController.h"
#include "ui/rewards/LootBoxClaimableChecker.h"
#include "ui/rewards/RewardSlotDataComparer.h"
#include "ui/shop/CommonRewardPopupUI.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>
#include <unordered_map>

namespace Vantrel::UI::Rewards
{

using E = LootBoxSequenceEvent::E;
using AnimState = LootBoxSequenceEvent::AnimState;

namespace
{

LootBoxRewardUI* FindScreen()
{
    if (!Core::UIManager::HasInstance())
    {
        return nullptr;
    }
    return Core::UIManager::Instance().GetUI<LootBoxRewardUI>();
}

const char* StateName(E step)
{
    switch (step)
    {
    case E::ShowFirstReward:
        return "ShowFirstReward";
    case E::ShowNextReward:
        return "ShowNextReward";
    case E::UICloseFromAllRewards:
        return "UICloseFromAllRewards";
    case E::UICloseFromSingleReward:
        return "UICloseFromSingleReward";
    default:
        return "";
    }
}

int RevealSound(Engine::Data::ContentType type)
{
    switch (type)
    {
    case Engine::Data::ContentType::Gold:
        return LootBoxRewardUI::kSoundGold;
    case Engine::Data::ContentType::PowerUp:
        return LootBoxRewardUI::kSoundPowerUp;
    case Engine::Data::ContentType::RunnerMaterial:
        return LootBoxRewardUI::kSoundRunnerMaterial;
    default:
        // 0 stands for no sound: PlaySound notes the request but plays nothing.
        return 0;
    }
}

} // namespace

void LootBoxRewardUI::Open(std::vector<LootBoxReward> rewards, std::function<void()> onClose)
{
    LootBoxRewardUI* screen = FindScreen();
    if (screen == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "Can't GetUI LootBoxRewardUI from UIManager");
        return;
    }
    // The boxes and the close action are set before OpenUI, because OnOpen starts the sequence
    // from them.
    screen->Initialize(std::move(rewards));
    screen->RegisterOnCloseAction(std::move(onClose));
    Core::UIManager::Instance().OpenUI<LootBoxRewardUI>();
}

void LootBoxRewardUI::OpenMatchLootBox(std::vector<LootBoxReward> rewards, std::function<void()> onClose)
{
    LootBoxRewardUI* screen = FindScreen();
    if (screen == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "Can't GetUI LootBoxRewardUI from UIManager");
        return;
    }
    screen->Initialize(std::move(rewards));
    screen->RegisterOnCloseAction(std::move(onClose));
    // Has to follow Initialize, which hides the panel. Shown again here, the panel puts the tier
    // roll in front of the first box; without a box there is no roll.
    if (MatchLootBoxOpenUI* panel = screen->_matchLootboxOpenUI.Get();
        panel != nullptr && !screen->_openedLootBoxes.empty())
    {
        panel->gameObject().SetActive(true);
        panel->SetMatchLootBox(screen->_openedLootBoxes.front().Tier());
    }
    Core::UIManager::Instance().OpenUI<LootBoxRewardUI>();
}

void LootBoxRewardUI::RegisterCloseAction(std::function<void()> onClose)
{
    if (LootBoxRewardUI* screen = FindScreen())
    {
        screen->RegisterOnCloseAction(std::move(onClose));
    }
}

void LootBoxRewardUI::Open(std::vector<Box> boxes, std::function<void()> onClose)
{
    std::vector<LootBoxReward> rewards;
    for (const Box& box : boxes)
    {
        // Each box is converted on its own, so one whose content id is not a number is logged and
        // left out while the others still open.
        try
        {
            rewards.emplace_back(box.Tier, box.Entries);
        }
        catch (const std::exception& error)
        {
            Core::DebugPrint::LogError(kLogTag, error.what());
        }
    }
    if (rewards.empty())
    {
        return;
    }
    Open(std::move(rewards), std::move(onClose));
}

void LootBoxRewardUI::Awake()
{
    if (Platform::Button* canvas = _btnCanvas.Get())
    {
        _tapListener = canvas->OnClick().AddListener([this] { ProgressToNextSequence(); });
    }
    if (Platform::Button* close = _btnClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    // Tells OnDestroy that Awake ran and that the listener handles can be removed.
    _wired = true;
    // Registered once, from creation until destroyed; the events are taken only while enabled.
    Platform::EventBus::Register<LootBoxSequenceEvent>(*this);
    ILootBoxRewardUI::SetInstance(this);
    // The match loot boxes are claimed and opened here once the lobby has loaded; the checker then stays for
    // the result screen of later matches.
    (void)LootBoxClaimableChecker::Instance();
    gameObject().SetActive(false);
}

void LootBoxRewardUI::OnDestroy()
{
    if (ILootBoxRewardUI::Instance() == this)
    {
        ILootBoxRewardUI::SetInstance(nullptr);
    }
    if (IsListening())
    {
        Platform::EventBus::Unregister<LootBoxSequenceEvent>(*this);
    }
    if (!_wired)
    {
        return;
    }
    if (Platform::Button* canvas = _btnCanvas.Get())
    {
        canvas->OnClick().RemoveListener(_tapListener);
    }
    if (Platform::Button* close = _btnClose.Get())
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    _wired = false;
}

void LootBoxRewardUI::Initialize(std::vector<LootBoxReward> rewards)
{
    DisableOtherUIs();
    _openedLootBoxes = std::move(rewards);
    // The same screen object serves one opening after another, so the position, the touch state
    // and the noted sounds all go back to the beginning.
    _currentLootBoxIndex = 0;
    _currentRewardIndex = 0;
    _currentSequence = E::UIOpen;
    _currentState = AnimState::Start;
    _touchEnabled = false;
    _requestedSounds.clear();
    // A panel that is not set up offers no roll step.
    if (MatchLootBoxOpenUI* panel = _matchLootboxOpenUI.Get())
    {
        panel->gameObject().SetActive(false);
    }
    AddTotalList();
}

void LootBoxRewardUI::AddTotalList()
{
    _totalRewards.clear();
    // The same merge as within one box, but across boxes: 10 of an id in one box and 5 in the next
    // become a single record of 15.
    std::unordered_map<int32_t, std::size_t> indexById;
    for (const LootBoxReward& box : _openedLootBoxes)
    {
        for (const RewardSlotData& record : box.SlotDataList())
        {
            const auto found = indexById.find(record.ContentId);
            if (found != indexById.end())
            {
                _totalRewards[found->second].Amount += record.Amount;
                continue;
            }
            indexById.emplace(record.ContentId, _totalRewards.size());
            // The record is copied, so adding amounts to the total does not change what is shown
            // box by box.
            _totalRewards.push_back(record);
        }
    }
    std::stable_sort(_totalRewards.begin(), _totalRewards.end(), RewardSlotDataComparer{});
}

void LootBoxRewardUI::DisableOtherUIs()
{
    _disabledUIObjects.clear();
    if (!Core::UIManager::HasInstance())
    {
        return;
    }
    Platform::Transform& layer = Core::UIManager::Instance().GetUILayer(_layerType);
    for (std::size_t i = 0; i < layer.ChildCount(); ++i)
    {
        Platform::GameObject& child = layer.GetChild(i).gameObject();
        // Only children visible now are hidden and noted. One that was already inactive is
        // skipped, or closing this screen would make it appear.
        if (&child == &gameObject() || !child.ActiveInHierarchy())
        {
            continue;
        }
        child.SetActive(false);
        _disabledUIObjects.emplace_back(&child);
    }
}

void LootBoxRewardUI::EnableUIsBeforeOpened()
{
    for (const auto& object : _disabledUIObjects)
    {
        // An object destroyed while it was hidden gives null here and is passed over.
        if (Platform::GameObject* shown = object.Get())
        {
            shown->SetActive(true);
        }
    }
    _disabledUIObjects.clear();
}

Platform::Task<void> LootBoxRewardUI::OnOpen()
{
    // The screen can be destroyed during a wait, so this reference is tested after each co_await
    // before a member is used.
    const Platform::Ref<LootBoxRewardUI> self(this);
    CommonLoadingUI::Open();
    ITopFrameUI::Active(false);
    Platform::Task<LootBoxModelController*> activation =
        LootBoxCamController::Instance().ActivateLootBoxCamera();
    LootBoxModelController* models = co_await activation;
    if (self.Get() == nullptr)
    {
        // The overlay does not belong to this screen, so it is closed even when the screen is
        // gone.
        CommonLoadingUI::Close();
        co_return;
    }
    CommonLoadingUI::Close();
    if (models != nullptr && !IsActiveAndEnabled())
    {
        // Closed while the model was on its way: the view goes back at once.
        if (LootBoxCamController* camera = LootBoxCamController::Current())
        {
            camera->DeactivateLootBoxCamera();
        }
        co_return;
    }
    // The model goes with the camera controller's object, not with this screen, hence a reference
    // that is tested at each use.
    _modelController = Platform::Ref<LootBoxModelController>(models);
    if (models == nullptr)
    {
        // Without the box models the sequence cannot run: the overlay and the screen close, and the rewards
        // are shown in the common popup.
        Core::DebugPrint::LogError(kLogTag, "the loot-box model is not loaded");
        // Not within the screen manager's opening of this screen: the close and the popup's opening run on
        // the next frame.
        Platform::Task<void> frame = Platform::NextFrame();
        co_await frame;
        if (self.Get() != nullptr)
        {
            FallBackToPopup();
        }
        co_return;
    }
    // The sequence starts only now, since the UIOpen step needs _modelController to put the box on
    // view.
    LootBoxSequenceEvent::Trigger(E::UIOpen);
}

void LootBoxRewardUI::FallBackToPopup()
{
    // The close callback (a claim's popup of its other rewards) waits for this popup to close.
    const std::vector<RewardSlotData> rewards = _totalRewards;
    // Taken out before Close, as OnClose would otherwise run it before the popup is shown. The
    // member is then set to null because a moved-from function has an unspecified value.
    std::function<void()> onClose = std::move(_onClose);
    _onClose = nullptr;
    Close();
    CommonRewardPopupUI::Open(rewards);
    CommonRewardPopupUI* popup =
        Core::UIManager::HasInstance() ? Core::UIManager::Instance().GetUI<CommonRewardPopupUI>() : nullptr;
    // With no popup or no rewards, no popup closing could run the callback, so it runs at once in
    // the other branch.
    if (popup != nullptr && !rewards.empty())
    {
        popup->SetOnClosed(std::move(onClose));
    }
    else if (onClose)
    {
        onClose();
    }
}

void LootBoxRewardUI::Close()
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().CloseUI<LootBoxRewardUI>();
    }
}

void LootBoxRewardUI::OnClose()
{
    _openedLootBoxes.clear();
    ClearEffectLayer();
    _modelController = {};
    ITopFrameUI::Active(true);
    if (LootBoxCamController* camera = LootBoxCamController::Current())
    {
        camera->DeactivateLootBoxCamera();
    }
    EnableUIsBeforeOpened();
    if (_onClose)
    {
        // The callback is moved to a local and the member emptied before the call, so a callback
        // that opens this screen again can register a new close action without it being wiped
        // afterwards.
        const std::function<void()> onClose = std::move(_onClose);
        _onClose = nullptr;
        onClose();
    }
}

bool LootBoxRewardUI::IsLastContent() const
{
    // IsLastChest is asked first because the box index can equal the number of boxes and must not
    // be used as a subscript then. The reward index already points past the shown reward: with
    // three records this turns true once the third is shown.
    return IsLastChest() ||
           _currentRewardIndex >= _openedLootBoxes[_currentLootBoxIndex].SlotDataList().size();
}

std::size_t LootBoxRewardUI::RecordCount() const
{
    // Records are counted per box, not merged: two boxes with one record each of the same id give
    // 2, which is enough for the list of all rewards.
    std::size_t count = 0;
    for (const LootBoxReward& box : _openedLootBoxes)
    {
        count += box.SlotDataList().size();
    }
    return count;
}

void LootBoxRewardUI::PlayState(const char* state)
{
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->Play(state, 0, 0.0f);
    }
}

void LootBoxRewardUI::PlaySound(int soundId)
{
    // Noted even when the id is 0 or there is no sound manager, so the list tells what the
    // sequence asked for, not what was heard.
    _requestedSounds.push_back(soundId);
    if (soundId != 0 && Core::SoundManager::HasInstance())
    {
        Core::SoundManager::Instance().Play(soundId, Core::SoundManager::SameClipPlayType::StopAndPlay);
    }
}

void LootBoxRewardUI::ShowCurrentBox(Engine::Data::LootBoxTier tier)
{
    std::string name = Engine::Data::EnumToString(tier);
    // The parameter is an unsigned char because toupper is undefined for the negative values a
    // plain char can hold. A name such as Common becomes COMMON.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (Platform::Text* text = _txtCurrentItemName.Get())
    {
        text->SetText(name);
    }
    if (Platform::Text* text = _txtCurrentItemType.Get())
    {
        text->SetText("");
    }
    PlayState("ShowBoxTier");
}

void LootBoxRewardUI::ShowCurrentReward(const RewardSlotData& reward)
{
    // Kept for PlaySingleRewardEffect, which an animation event calls later without naming a
    // rarity.
    _currentShowingRewardRarity = reward.RarityType;
    if (LootBoxSlotUI* slot = _rewardSingleSlot.Get())
    {
        // The slot gets its own copy, since the reward lives in a box list that OnClose clears.
        slot->ApplyData(std::make_shared<RewardSlotData>(reward));
    }
    if (Platform::Text* text = _txtCurrentItemName.Get())
    {
        text->SetText(reward.ContentNameText.value_or(""));
    }
    if (Platform::Text* text = _txtCurrentItemType.Get())
    {
        text->SetText(reward.ContentTypeText.value_or(""));
    }
}

void LootBoxRewardUI::OnEvent(const LootBoxSequenceEvent& event)
{
    if (!IsActiveAndEnabled())
    {
        return;
    }
    // Stored before the switch: a step can trigger the next event from within it, and storing
    // afterwards could put the older step back.
    _currentSequence = event.Sequence;
    _currentState = event.State;
    const bool start = event.State == AnimState::Start;
    switch (event.Sequence)
    {
    case E::UIOpen:
    {
        if (IsLastChest())
        {
            return;
        }
        _touchEnabled = false;
        // While the roll panel is shown its tier is used in place of the box's own, so the box
        // appears at the tier the roll stands at.
        const Engine::Data::LootBoxTier tier = RollPanelShown()
                                                   ? _matchLootboxOpenUI.Get()->ShowingTier()
                                                   : _openedLootBoxes[_currentLootBoxIndex].Tier();
        if (LootBoxModelController* models = _modelController.Get())
        {
            models->ActivateLootBoxModel(tier);
        }
        ShowCurrentBox(tier);
        // Comes after the model is activated, because a model hears steps only while enabled;
        // triggered earlier, the appear animation would not play on this box.
        LootBoxSequenceEvent::Trigger(E::BoxAppear);
        return;
    }
    case E::BoxAppear:
        // Taps count from the start of the appear step, so the player can roll or open without
        // waiting for the idle step.
        _touchEnabled = true;
        if (start)
        {
            PlaySound(kSoundBoxAppear);
        }
        else
        {
            LootBoxSequenceEvent::Trigger(E::BoxIdle);
        }
        return;
    case E::BoxIdle:
        if (start)
        {
            PlaySound(kSoundBoxIdle);
        }
        return;
    case E::BoxOpen:
        if (start)
        {
            PlaySound(kSoundBoxOpen);
            // The first reward is triggered together with the opening, without waiting for the
            // box's animation to end.
            LootBoxSequenceEvent::Trigger(E::ShowFirstReward);
        }
        return;
    case E::ShowFirstReward:
    case E::ShowNextReward:
    {
        // A Finish report must not show another reward, as showing one moves the index on. A box
        // without records shows nothing here, and the next tap goes on to BoxDisappear.
        if (!start || IsLastContent())
        {
            return;
        }
        const RewardSlotData& reward =
            _openedLootBoxes[_currentLootBoxIndex].SlotDataList()[_currentRewardIndex];
        ShowCurrentReward(reward);
        PlayState(StateName(event.Sequence));
        PlaySound(RevealSound(reward.ContentType));
        ++_currentRewardIndex;
        return;
    }
    case E::BoxDisappear:
        _touchEnabled = false;
        // Another box is still to come: the start plays the screen's animation, and the model's
        // finish report leads back to UIOpen for that box.
        if (!IsLastChest())
        {
            if (start)
            {
                PlayState("BoxDisappear");
            }
            else
            {
                LootBoxSequenceEvent::Trigger(E::UIOpen);
            }
            return;
        }
        if (start)
        {
            // After the last box the finish is not waited for. Two or more records lead to the
            // list of all rewards, fewer go straight to closing.
            LootBoxSequenceEvent::Trigger(RecordCount() > 1 ? E::ShowAllRewards : E::UICloseFromSingleReward);
        }
        return;
    case E::ShowAllRewards:
        if (start)
        {
            PlayState("ShowAllRewards");
            _touchEnabled = true;
        }
        return;
    case E::UICloseFromAllRewards:
    case E::UICloseFromSingleReward:
        // Taps stay off during the closing state; the screen itself closes when an animation event
        // named Close arrives.
        _touchEnabled = false;
        PlayState(StateName(event.Sequence));
        return;
    }
}

void LootBoxRewardUI::ProgressToNextSequence()
{
    if (!_touchEnabled)
    {
        return;
    }
    switch (_currentSequence)
    {
    case E::BoxAppear:
    case E::BoxIdle:
    {
        Engine::Data::LootBoxTier tier{};
        MatchLootBoxOpenUI* panel = RollPanelShown() ? _matchLootboxOpenUI.Get() : nullptr;
        // A tap is offered to the roll first. When the panel answers true, tier holds the box to
        // show and the tap is used up; the box opens on a tap for which it answers false.
        if (panel != nullptr && panel->TryUpgradeBoxSequence(tier))
        {
            if (LootBoxModelController* models = _modelController.Get())
            {
                models->ActivateLootBoxModel(tier);
                models->ActivateTierEffect(Engine::Data::LootBoxTierExtension::GetRarity(tier));
            }
            ShowCurrentBox(tier);
            // The upgraded box goes straight to idle, a step in which a later tap can roll again
            // or open it.
            LootBoxSequenceEvent::Trigger(E::BoxIdle);
            // Taps stay off for the rolling interval, so quick tapping cannot run through several
            // upgrades at once. Forget lets the wait go on without holding up this call.
            Platform::Task<void> block = BlockTouchWhileSecond(_rollingInterval);
            block.Forget();
            return;
        }
        if (MatchLootBoxOpenUI* shown = _matchLootboxOpenUI.Get())
        {
            // The roll is over: with the panel hidden, the boxes that follow appear with their own
            // tier.
            shown->gameObject().SetActive(false);
        }
        LootBoxSequenceEvent::Trigger(E::BoxOpen);
        return;
    }
    case E::ShowFirstReward:
    case E::ShowNextReward:
        // With two records, ShowFirstReward leaves the reward index at 1; one tap shows the second
        // and leaves it at 2, and the next tap finds the box finished.
        if (IsLastContent())
        {
            // Moved before BoxDisappear is triggered, because that step asks IsLastChest whether
            // to go on to a next box or to the ending.
            ++_currentLootBoxIndex;
            _currentRewardIndex = 0;
            LootBoxSequenceEvent::Trigger(E::BoxDisappear);
        }
        else
        {
            LootBoxSequenceEvent::Trigger(E::ShowNextReward);
        }
        return;
    case E::ShowAllRewards:
        LootBoxSequenceEvent::Trigger(E::UICloseFromAllRewards);
        return;
    default:
        return;
    }
}

void LootBoxRewardUI::OnClickClose()
{
    // On the list of all rewards there is nothing left to skip; a tap on the canvas leaves that
    // list.
    if (_currentSequence == E::ShowAllRewards)
    {
        return;
    }
    // An index past the last box makes BoxDisappear take its ending: with three boxes it becomes
    // 3, and the rewards not yet revealed are passed over.
    _currentLootBoxIndex = _openedLootBoxes.size();
    LootBoxSequenceEvent::Trigger(E::BoxDisappear);
}

bool LootBoxRewardUI::RollPanelShown() const
{
    const MatchLootBoxOpenUI* panel = _matchLootboxOpenUI.Get();
    // The panel's own visibility records that a roll is in progress: OpenMatchLootBox switches it
    // on, and the tap that opens the box switches it off.
    return panel != nullptr && panel->IsActiveAndEnabled();
}

Platform::Task<void> LootBoxRewardUI::BlockTouchWhileSecond(float duration)
{
    // Ends a block that is still running, so the newest one decides when taps return. It also
    // turns taps on, which is why they are turned off only after it.
    CancelBlockTouch();
    auto source = std::make_shared<Platform::CancellationTokenSource>();
    _blockSource = source;
    _touchEnabled = false;
    try
    {
        Platform::Task<void> wait = Platform::Delay(duration, source->Token());
        co_await wait;
    }
    catch (const std::exception&)
    {
        // Cancelled: the canceller turned taps on.
        co_return;
    }
    // Only the block still held by the member turns taps on; one that has been replaced leaves
    // that to its successor.
    if (_blockSource == source)
    {
        _blockSource.reset();
        _touchEnabled = true;
    }
}

void LootBoxRewardUI::CancelBlockTouch()
{
    if (_blockSource)
    {
        // Taken out of the member before Cancel, so a wait that resumes during the cancelling no
        // longer finds itself to be the current block.
        const std::shared_ptr<Platform::CancellationTokenSource> source = std::move(_blockSource);
        _blockSource.reset();
        source->Cancel();
        _touchEnabled = true;
    }
}

Platform::GameObject* LootBoxRewardUI::EffectOf(Engine::Data::RarityType rarity) const
{
    switch (rarity)
    {
    case Engine::Data::RarityType::Rare:
        return _effectRare.Get();
    case Engine::Data::RarityType::Epic:
        return _effectEpic.Get();
    case Engine::Data::RarityType::Legendary:
        return _effectLegendary.Get();
    // The reward effects include Mythic, which the box model's tier effects do not.
    case Engine::Data::RarityType::Mythic:
        return _effectMythic.Get();
    default:
        return nullptr;
    }
}

void LootBoxRewardUI::PlaySingleRewardEffect()
{
    // Does not clear an effect that is already lit; that is left to ClearEffectLayer, which an
    // animation event or OnClose calls.
    if (Platform::GameObject* effect = EffectOf(_currentShowingRewardRarity))
    {
        effect->SetActive(true);
    }
}

void LootBoxRewardUI::ClearEffectLayer()
{
    for (Platform::GameObject* effect :
         {_effectRare.Get(), _effectEpic.Get(), _effectLegendary.Get(), _effectMythic.Get()})
    {
        if (effect != nullptr)
        {
            effect->SetActive(false);
        }
    }
}

bool LootBoxRewardUI::OnAnimationEvent(const Platform::AnimationEvent& animationEvent)
{
    // These strings must match the function names stored in the animations. An event whose name is
    // not listed is answered with false and has no effect here.
    const std::string& name = animationEvent.functionName;
    if (name == "PlaySingleRewardEffect")
    {
        PlaySingleRewardEffect();
    }
    else if (name == "ClearEffectLayer")
    {
        ClearEffectLayer();
    }
    else if (name == "Close")
    {
        Close();
    }
    else
    {
        return false;
    }
    return true;
}

} // namespace Vantrel::UI::Rewards
