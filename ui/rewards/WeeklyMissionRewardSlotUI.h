#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <string>

namespace Vantrel::UI::Lobby
{

// One milestone of the weekly mission points: locked until the account's points reach it, then claimable (its
// button and effects), then rewarded. Its button claims the milestone's task through a ClaimRewardRequest.
class WeeklyMissionRewardSlotUI final : public Platform::Behaviour
{
public:
    void UpdateData(std::string taskId, std::string rewardId, bool unLocked, bool rewarded);
    void OnClickReward();

    const std::string& TaskId() const { return _taskId; }
    const std::string& RewardId() const { return _rewardId; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::GameObject> _locked;
    VANTREL_FIELD(WeeklyMissionRewardSlotUI, _locked);
    Platform::Ref<Platform::GameObject> _rewarded;
    VANTREL_FIELD(WeeklyMissionRewardSlotUI, _rewarded);
    Platform::Ref<Platform::Button> _btnReward;
    VANTREL_FIELD(WeeklyMissionRewardSlotUI, _btnReward);
    Platform::Ref<Platform::Image> _rewardImage;
    VANTREL_FIELD(WeeklyMissionRewardSlotUI, _rewardImage);
    Platform::Ref<Platform::GameObject> _claimableOverEffect;
    VANTREL_FIELD(WeeklyMissionRewardSlotUI, _claimableOverEffect);
    Platform::Ref<Platform::GameObject> _claimableUnderEffect;
    VANTREL_FIELD(WeeklyMissionRewardSlotUI, _claimableUnderEffect);

    std::string _taskId;
    std::string _rewardId;
    Platform::UIEvent<>::ListenerId _rewardListener{};
    bool _wired = false;
};

} // namespace Vantrel::UI::Lobby
