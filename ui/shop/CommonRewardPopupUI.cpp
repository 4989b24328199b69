/*
 * Shows a list of rewards one by one in a popup found through the UI manager. The static Open
 * fills the popup with Initialize before opening it, and each canvas tap goes through OnClickNext
 * to ShowReward or to the close. _currentShowingRewardIndex drives both choices: it moves past a
 * reward as soon as that reward is drawn. ShowReward also stores the rarity that
 * PlaySingleRewardEffect reads later, when the animation raises its event by name.
 */
#include "ui/shop/CommonRewardPopupUI.h"

#include "framework/debug/DebugPrint.h"
#include "framework/ui/UIManager.h"
#include "platform/anim/AnimationEvent.h"

#include <exception>
#include <memory>

namespace Vantrel::UI
{

namespace
{
constexpr const char* kLogTag = "CommonRewardPopupUI";
}

void CommonRewardPopupUI::Open(const std::vector<Rewards::RewardSlotData>& rewards)
{
    if (rewards.empty() || !Core::UIManager::HasInstance())
    {
        return;
    }
    Core::UIManager& screens = Core::UIManager::Instance();
    CommonRewardPopupUI* popup = screens.GetUI<CommonRewardPopupUI>();
    if (popup == nullptr)
    {
        return;
    }
    popup->Initialize(rewards);
    screens.OpenUI<CommonRewardPopupUI>();
}

void CommonRewardPopupUI::Open(std::vector<frontend::RewardClaimEntry> slots)
{
    std::vector<Rewards::RewardSlotData> rewards;
    rewards.reserve(slots.size());
    for (const frontend::RewardClaimEntry& slot : slots)
    {
        // The try sits inside the loop so a record that throws costs just its own reward and the
        // rest keep their order. If none converts, the list is empty and the static Open returns
        // at once.
        try
        {
            rewards.emplace_back(slot);
        }
        catch (const std::exception& error)
        {
            Core::DebugPrint::LogError(kLogTag, error.what());
        }
    }
    Open(rewards);
}

void CommonRewardPopupUI::Awake()
{
    if (Platform::Button* canvas = _btnCanvas.Get())
    {
        _nextListener = canvas->OnClick().AddListener([this] { OnClickNext(); });
    }
    if (Platform::Button* close = _btnClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    _wired = true;
    ICommonRewardPopupUI::SetInstance(this);
    gameObject().SetActive(false);
}

void CommonRewardPopupUI::OnDestroy()
{
    // Another popup may have registered since Awake, so the instance is cleared just when it is
    // still this one.
    if (ICommonRewardPopupUI::Instance() == this)
    {
        ICommonRewardPopupUI::SetInstance(nullptr);
    }
    // Without a completed Awake the listener ids stand for no registration, so there is nothing to
    // remove.
    if (!_wired)
    {
        return;
    }
    if (Platform::Button* canvas = _btnCanvas.Get())
    {
        canvas->OnClick().RemoveListener(_nextListener);
    }
    if (Platform::Button* close = _btnClose.Get())
    {
        close->OnClick().RemoveListener(_closeListener);
    }
    _wired = false;
}

void CommonRewardPopupUI::Initialize(const std::vector<Rewards::RewardSlotData>& rewards)
{
    _rewardList = rewards;
    _currentShowingRewardIndex = 0;
    if (!_rewardList.empty())
    {
        ShowReward(_rewardList.front());
    }
}

void CommonRewardPopupUI::ShowReward(const Rewards::RewardSlotData& reward)
{
    _currentShowingRewardRarity = reward.RarityType;
    if (LootBoxSlotUI* slot = _rewardSlotUI.Get())
    {
        slot->ApplyData(std::make_shared<Rewards::RewardSlotData>(reward));
    }
    if (Platform::Text* name = _txtItemName.Get())
    {
        name->SetText(reward.ContentNameText.value_or(""));
    }
    if (Platform::Text* type = _txtItemType.Get())
    {
        type->SetText(reward.ContentTypeText.value_or(""));
    }
    if (_currentShowingRewardIndex > 0)
    {
        if (Platform::Animator* animator = _animator.Get())
        {
            animator->Play(kRepeatState, 0, 0.0f);
        }
    }
    ++_currentShowingRewardIndex;
}

// With three rewards the index is 1 after Initialize; two taps show entries 1 and 2 and leave it
// at 3, and the next tap finds 3 >= 3 and closes. An empty list gives 0 >= 0 and closes on the
// first tap, so the list is not read out of range.
void CommonRewardPopupUI::OnClickNext()
{
    if (IsLastReward())
    {
        OnClickClose();
        return;
    }
    ShowReward(_rewardList[_currentShowingRewardIndex]);
}

void CommonRewardPopupUI::OnClickClose()
{
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().CloseUI<CommonRewardPopupUI>();
    }
}

Platform::GameObject* CommonRewardPopupUI::EffectOf(Engine::Data::RarityType rarity) const
{
    switch (rarity)
    {
    case Engine::Data::RarityType::Common:
        return _effectCommon.Get();
    case Engine::Data::RarityType::Rare:
        return _effectRare.Get();
    case Engine::Data::RarityType::Epic:
        return _effectEpic.Get();
    case Engine::Data::RarityType::Legendary:
        return _effectLegendary.Get();
    case Engine::Data::RarityType::Mythic:
        return _effectMythic.Get();
    }
    return nullptr;
}

void CommonRewardPopupUI::PlaySingleRewardEffect()
{
    if (Platform::GameObject* effect = EffectOf(_currentShowingRewardRarity))
    {
        effect->SetActive(true);
    }
}

// Hides all five and not just the current rarity's, since effects of earlier rewards may still be
// on: ShowReward hides none.
void CommonRewardPopupUI::ClearEffectLayer()
{
    for (Platform::GameObject* effect : {_effectCommon.Get(), _effectRare.Get(), _effectEpic.Get(),
                                         _effectLegendary.Get(), _effectMythic.Get()})
    {
        if (effect != nullptr)
        {
            effect->SetActive(false);
        }
    }
}

void CommonRewardPopupUI::OnClose()
{
    ClearEffectLayer();
    if (_onClosed)
    {
        // The callback is taken out of the member before it runs, so it may call SetOnClosed for a
        // further close without that being wiped afterwards.
        const std::function<void()> onClosed = std::move(_onClosed);
        _onClosed = nullptr;
        onClosed();
    }
}

bool CommonRewardPopupUI::OnAnimationEvent(const Platform::AnimationEvent& animationEvent)
{
    if (animationEvent.functionName == "PlaySingleRewardEffect")
    {
        PlaySingleRewardEffect();
        return true;
    }
    if (animationEvent.functionName == "ClearEffectLayer")
    {
        ClearEffectLayer();
        return true;
    }
    return false;
}

} // namespace Vantrel::UI
