#pragma once

#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/async/Task.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/rewards/LevelRewardSlotView.h"
#include "ui/rewards/MasteryRewardSlotData.h"

#include <memory>
#include <string>

namespace Vantrel::UI::Rewards
{

// One rewarded mastery level on a runner's mastery track. Its claim button claims the level's task through a
// ClaimRewardRequest with the back key locked, and the mastery track redraws from the new account state.
class MasteryRewardSlotUI final : public Core::UI::VTScrollSlotUIBase<MasteryRewardSlotData>
{
public:
    static constexpr const char* kSlotTemplateName = "ui/rewards/MasteryRewardSlotUI";

    // Stores the record, then draws it.
    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void ShowRewardInfo(const MasteryRewardSlotData& record);
    // Claims the slot's task; the slot is then drawn from the account's claim state, whatever the outcome.
    Platform::Task<void> OnClickGetReward();

    // The slot holds a record that can be claimed (the tutorial highlights the first such slot).
    bool ClaimableSlotState() const { return SlotData() != nullptr && SlotData()->IsRewardGettable; }

    void SetRowSize(const Platform::Vector2& size) { SetPreferredSize(size); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    VANTREL_SETTER_FIELD(MasteryRewardSlotUI, "preferredSize", SetRowSize);
    Platform::Ref<Platform::Text> _textTarget;
    VANTREL_FIELD(MasteryRewardSlotUI, _textTarget);
    Platform::Ref<Platform::Text> _textLevel;
    VANTREL_FIELD(MasteryRewardSlotUI, _textLevel);
    Platform::Ref<Platform::Text> _textRewardAmount;
    VANTREL_FIELD(MasteryRewardSlotUI, _textRewardAmount);
    Platform::Ref<Platform::Image> _imageRewardIcon;
    VANTREL_FIELD(MasteryRewardSlotUI, _imageRewardIcon);
    Platform::Ref<Platform::GameObject> _layerClaimed;
    VANTREL_FIELD(MasteryRewardSlotUI, _layerClaimed);
    Platform::Ref<Platform::GameObject> _layerLocked;
    VANTREL_FIELD(MasteryRewardSlotUI, _layerLocked);
    Platform::Ref<Platform::Button> _btnGetReward;
    VANTREL_FIELD(MasteryRewardSlotUI, _btnGetReward);
    Platform::Ref<Platform::GameObject> _claimableOverEffect;
    VANTREL_FIELD(MasteryRewardSlotUI, _claimableOverEffect);
    Platform::Ref<Platform::GameObject> _claimableUnderEffect;
    VANTREL_FIELD(MasteryRewardSlotUI, _claimableUnderEffect);
    std::string _rewardAmountFormat = "X{0}";
    VANTREL_FIELD(MasteryRewardSlotUI, _rewardAmountFormat);

    LevelRewardSlotView View() const;

    Platform::UIEvent<>::ListenerId _claimListener{};
    bool _listening = false;
};

} // namespace Vantrel::UI::Rewards
