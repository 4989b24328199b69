#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"
#include "ui/rewards/BattlePassRewardData.h"

#include <optional>

namespace Vantrel::UI::Lobby::BattlePass
{

// One reward cell of a pass step: the content's icon, name and amount under the claimed and locked covers.
// A press claims the reward when it is claimable, offers the pass purchase when the player's tier is below
// the reward's, and otherwise only logs. The claim button stays disabled from the claim's start until its
// callback, which refreshes the window (after the loot-box opening, when one is shown).
class BattlePassRewardSlotUI final : public Platform::Behaviour
{
public:
    static constexpr const char* kLogTag = "BattlePassRewardSlotUI";

    void ShowReward(const BattlePassRewardData& rewardData);
    void OnClickClaim();
    void OnClaimReward();

    // The player's tier is below the reward's.
    static bool IsTierLocked(const BattlePassRewardData& rewardData);

    const std::optional<BattlePassRewardData>& RewardData() const { return _rewardData; }
    Platform::Button* ClaimButton() const { return _btnClaim.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetCoverState();
    void SetRewardInfo();

    Platform::Ref<Platform::Image> _imgRewardIcon;
    VANTREL_FIELD(BattlePassRewardSlotUI, _imgRewardIcon);
    Platform::Ref<Platform::Text> _txtRewardName;
    VANTREL_FIELD(BattlePassRewardSlotUI, _txtRewardName);
    Platform::Ref<Platform::Text> _txtRewardAmount;
    VANTREL_FIELD(BattlePassRewardSlotUI, _txtRewardAmount);
    Platform::Ref<Platform::Text> _txtTierLocked;
    VANTREL_FIELD(BattlePassRewardSlotUI, _txtTierLocked);
    Platform::Ref<Platform::GameObject> _layerLocked;
    VANTREL_FIELD(BattlePassRewardSlotUI, _layerLocked);
    Platform::Ref<Platform::GameObject> _layerClaimed;
    VANTREL_FIELD(BattlePassRewardSlotUI, _layerClaimed);
    Platform::Ref<Platform::Button> _btnClaim;
    VANTREL_FIELD(BattlePassRewardSlotUI, _btnClaim);

    std::optional<BattlePassRewardData> _rewardData;
    Platform::UIEvent<>::ListenerId _claimListener{};
    bool _listening = false;
};

} // namespace Vantrel::UI::Lobby::BattlePass
