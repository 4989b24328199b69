#pragma once

#include "data/tables/RarityType.h"
#include "framework/ui/IBaseUI.h"
#include "match/core/ui/ILootBoxRewardUI.h"
#include "platform/anim/Animator.h"
#include "platform/anim/IAnimationEventHandler.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/rewards/LootBoxModelController.h"
#include "ui/rewards/LootBoxReward.h"
#include "ui/rewards/LootBoxSequenceEvent.h"
#include "ui/rewards/MatchLootBoxOpenUI.h"
#include "ui/shop/LootBoxSlotUI.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Vantrel::UI::Rewards
{

// The screen on which loot boxes are opened one after another over their model: each box comes in, idles,
// opens on a tap and reveals its rewards one per tap; after the last box the merged list of everything won
// is shown, or, with at most one reward in all, the screen closes at once. The steps run through
// LootBoxSequenceEvent between the screen, the model and their animations; the screen's closing states end
// by calling Close. Taps are refused while the animations run. Other screens of its layer are hidden while
// it is shown.
class LootBoxRewardUI final : public Platform::Behaviour,
                              public Core::IBaseUI,
                              public ILootBoxRewardUI,
                              public Platform::EventListener<LootBoxSequenceEvent>,
                              public Platform::IAnimationEventHandler
{
public:
    static constexpr const char* kLogTag = "LootBoxRewardUI";
    static constexpr int kSoundBoxAppear = 20010;
    static constexpr int kSoundBoxIdle = 20011;
    static constexpr int kSoundBoxOpen = 20012;
    static constexpr int kSoundGold = 20013;
    static constexpr int kSoundPowerUp = 20014;
    static constexpr int kSoundRunnerMaterial = 20015;

    // Opens the boxes (at least one) on the scene's screen; without one nothing opens and onClose never runs.
    static void Open(std::vector<LootBoxReward> rewards, std::function<void()> onClose);
    // The same, with the tier roll in front of the first box.
    static void OpenMatchLootBox(std::vector<LootBoxReward> rewards, std::function<void()> onClose);
    // Replaces the close callback of the scene's screen, open or not.
    static void RegisterCloseAction(std::function<void()> onClose);
    // The purchase and claim seam: the backend's entries of each box, merged and sorted here. A box whose
    // entries do not read is logged and left out.
    void Open(std::vector<Box> boxes, std::function<void()> onClose) override;

    void Initialize(std::vector<LootBoxReward> rewards);
    void RegisterOnCloseAction(std::function<void()> onClose) { _onClose = std::move(onClose); }
    void Close();
    void PlaySingleRewardEffect();
    void ClearEffectLayer();
    // A tap anywhere on the screen.
    void ProgressToNextSequence();
    void OnClickClose();

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;
    void OnClose() override;
    void OnEvent(const LootBoxSequenceEvent& event) override;
    bool OnAnimationEvent(const Platform::AnimationEvent& animationEvent) override;

    LootBoxSequenceEvent::E CurrentSequence() const { return _currentSequence; }
    LootBoxSequenceEvent::AnimState CurrentState() const { return _currentState; }
    bool TouchEnabled() const { return _touchEnabled; }
    // Every reward of every box, one per content id, in the shown order.
    const std::vector<RewardSlotData>& TotalRewards() const { return _totalRewards; }
    // The sound ids asked for since the screen was filled, in order (0: a reward kind without a sound).
    const std::vector<int>& RequestedSounds() const { return _requestedSounds; }

protected:
    void Awake() override;
    void OnDisable() override { CancelBlockTouch(); }
    void OnDestroy() override;

private:
    bool IsLastChest() const { return _currentLootBoxIndex >= _openedLootBoxes.size(); }
    bool IsLastContent() const;
    std::size_t RecordCount() const;
    void ShowCurrentBox(Engine::Data::LootBoxTier tier);
    void ShowCurrentReward(const RewardSlotData& reward);
    void PlayState(const char* state);
    void PlaySound(int soundId);
    void AddTotalList();
    void DisableOtherUIs();
    void EnableUIsBeforeOpened();
    // The boxes' rewards in the common popup, when the model cannot be shown.
    void FallBackToPopup();
    bool RollPanelShown() const;
    // Taps off for the duration, on afterwards; a new block or a disable ends the running one.
    Platform::Task<void> BlockTouchWhileSecond(float duration);
    void CancelBlockTouch();
    Platform::GameObject* EffectOf(Engine::Data::RarityType rarity) const;

    Core::UILayerType _layerType{};
    Platform::Ref<Platform::Animator> _animator;
    VANTREL_FIELD(LootBoxRewardUI, _animator);
    Platform::Ref<Platform::Text> _txtCurrentItemName;
    VANTREL_FIELD(LootBoxRewardUI, _txtCurrentItemName);
    Platform::Ref<Platform::Text> _txtCurrentItemType;
    VANTREL_FIELD(LootBoxRewardUI, _txtCurrentItemType);
    Platform::Ref<LootBoxSlotUI> _rewardSingleSlot;
    VANTREL_FIELD(LootBoxRewardUI, _rewardSingleSlot);
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(LootBoxRewardUI, _btnClose);
    Platform::Ref<Platform::Button> _btnCanvas;
    VANTREL_FIELD(LootBoxRewardUI, _btnCanvas);
    Platform::Ref<MatchLootBoxOpenUI> _matchLootboxOpenUI;
    VANTREL_FIELD(LootBoxRewardUI, _matchLootboxOpenUI);
    float _rollingInterval = 0.5f;
    VANTREL_FIELD(LootBoxRewardUI, _rollingInterval);
    Platform::Ref<Platform::GameObject> _effectRare;
    VANTREL_FIELD(LootBoxRewardUI, _effectRare);
    Platform::Ref<Platform::GameObject> _effectEpic;
    VANTREL_FIELD(LootBoxRewardUI, _effectEpic);
    Platform::Ref<Platform::GameObject> _effectLegendary;
    VANTREL_FIELD(LootBoxRewardUI, _effectLegendary);
    Platform::Ref<Platform::GameObject> _effectMythic;
    VANTREL_FIELD(LootBoxRewardUI, _effectMythic);

    // The box models the loot-box camera shows while the screen is open.
    Platform::Ref<LootBoxModelController> _modelController;
    std::vector<LootBoxReward> _openedLootBoxes;
    std::vector<RewardSlotData> _totalRewards;
    std::vector<Platform::Ref<Platform::GameObject>> _disabledUIObjects;
    std::vector<int> _requestedSounds;
    LootBoxSequenceEvent::E _currentSequence = LootBoxSequenceEvent::E::UIOpen;
    LootBoxSequenceEvent::AnimState _currentState = LootBoxSequenceEvent::AnimState::Start;
    bool _touchEnabled = false;
    std::size_t _currentLootBoxIndex = 0;
    std::size_t _currentRewardIndex = 0;
    Engine::Data::RarityType _currentShowingRewardRarity = Engine::Data::RarityType::Common;
    std::function<void()> _onClose;
    std::shared_ptr<Platform::CancellationTokenSource> _blockSource;
    Platform::UIEvent<>::ListenerId _tapListener{};
    Platform::UIEvent<>::ListenerId _closeListener{};
    bool _wired = false;
};

} // namespace Vantrel::UI::Rewards
