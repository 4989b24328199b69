#pragma once

#include "data/tables/RarityType.h"
#include "framework/ui/IBaseUI.h"
#include "match/core/ui/ICommonRewardPopupUI.h"
#include "platform/anim/Animator.h"
#include "platform/anim/IAnimationEventHandler.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/rewards/RewardSlotData.h"
#include "ui/shop/LootBoxSlotUI.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace Vantrel::UI
{

// The overlay that presents received rewards one at a time, in the given order: a tap shows the next (with
// the repeat animation from the second on) and closes the popup after the last. The reveal animation shows
// the celebration effect of the reward's rarity; closing hides every effect.
class CommonRewardPopupUI final : public Platform::Behaviour,
                                  public Core::IBaseUI,
                                  public ICommonRewardPopupUI,
                                  public Platform::IAnimationEventHandler
{
public:
    static constexpr const char* kRepeatState = "OnRepeat";

    // Fills and opens the popup of the current scene; nothing without one or without rewards.
    static void Open(const std::vector<Rewards::RewardSlotData>& rewards);
    // The purchase path's entry: one reward per backend record (a record that does not read is logged and
    // left out).
    void Open(std::vector<frontend::RewardClaimEntry> slots) override;

    void Initialize(const std::vector<Rewards::RewardSlotData>& rewards);
    // Runs once when the popup next closes (a later call replaces it).
    void SetOnClosed(std::function<void()> onClosed) { _onClosed = std::move(onClosed); }
    void OnClickNext();
    void OnClickClose();
    // Shows the effect of the rarity on show, when there is one.
    void PlaySingleRewardEffect();
    void ClearEffectLayer();

    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    void OnClose() override;
    bool OnAnimationEvent(const Platform::AnimationEvent& animationEvent) override;

    bool IsLastReward() const { return _currentShowingRewardIndex >= _rewardList.size(); }
    const std::vector<Rewards::RewardSlotData>& Rewards() const { return _rewardList; }
    // One past the reward on show.
    std::size_t ShownCount() const { return _currentShowingRewardIndex; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowReward(const Rewards::RewardSlotData& reward);
    Platform::GameObject* EffectOf(Engine::Data::RarityType rarity) const;

    Core::UILayerType _layerType{};
    Platform::Ref<LootBoxSlotUI> _rewardSlotUI;
    VANTREL_FIELD(CommonRewardPopupUI, _rewardSlotUI);
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(CommonRewardPopupUI, _btnClose);
    Platform::Ref<Platform::Button> _btnCanvas;
    VANTREL_FIELD(CommonRewardPopupUI, _btnCanvas);
    Platform::Ref<Platform::Text> _txtItemName;
    VANTREL_FIELD(CommonRewardPopupUI, _txtItemName);
    Platform::Ref<Platform::Text> _txtItemType;
    VANTREL_FIELD(CommonRewardPopupUI, _txtItemType);
    Platform::Ref<Platform::Animator> _animator;
    VANTREL_FIELD(CommonRewardPopupUI, _animator);
    // The celebration effect of each rarity; a rarity without one shows none.
    Platform::Ref<Platform::GameObject> _effectCommon;
    VANTREL_FIELD(CommonRewardPopupUI, _effectCommon);
    Platform::Ref<Platform::GameObject> _effectRare;
    VANTREL_FIELD(CommonRewardPopupUI, _effectRare);
    Platform::Ref<Platform::GameObject> _effectEpic;
    VANTREL_FIELD(CommonRewardPopupUI, _effectEpic);
    Platform::Ref<Platform::GameObject> _effectLegendary;
    VANTREL_FIELD(CommonRewardPopupUI, _effectLegendary);
    Platform::Ref<Platform::GameObject> _effectMythic;
    VANTREL_FIELD(CommonRewardPopupUI, _effectMythic);

    std::vector<Rewards::RewardSlotData> _rewardList;
    Engine::Data::RarityType _currentShowingRewardRarity = Engine::Data::RarityType::Common;
    std::size_t _currentShowingRewardIndex = 0;
    std::function<void()> _onClosed;
    Platform::UIEvent<>::ListenerId _nextListener{};
    Platform::UIEvent<>::ListenerId _closeListener{};
    bool _wired = false;
};

} // namespace Vantrel::UI
