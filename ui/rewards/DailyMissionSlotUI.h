#pragma once

#include "data/tables/RewardData.h"
#include "match/core/backend/DailyMission.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace Vantrel::UI::Lobby
{

// One daily mission on the missions page: its title, progress against the target, the gold and account
// experience it pays, and its state: in progress (a change button that rerolls the mission for gold),
// claimable (a claim button and its effects) or claimed (the claimed mark, the target as progress). A slot
// whose mission is not in the mission table is hidden.
class DailyMissionSlotUI final : public Platform::Behaviour
{
public:
    static constexpr const char* kLogTag = "DailyMissionSlotUI";
    static constexpr const char* kChangeCostKey = "daily_mission_change_cost";

    // Stores the mission of the slot number (1 to 5) and draws it.
    void UpdateData(std::int32_t missionNumber, Engine::DailyMission mission);
    void RefreshUI();

    // Asks whether to change the mission for the configured gold: with too little gold, the way to the shop's
    // currency section; else the reroll, after which the tasks window is redrawn.
    void OnClickChangeMission();
    // Claims the mission's task behind the loading overlay: the gold it paid in the reward popup, or, when
    // the claim failed, the claim error; the tasks window is redrawn from the account either way.
    Platform::Task<void> OnClickReward();

    std::int32_t MissionNumber() const { return _missionNumber; }
    const Engine::DailyMission& Mission() const { return _mission; }
    const Engine::Data::RewardData& GoldReward() const { return _goldRewardData; }

    // The configured gold a change costs (0 when the key is missing or not a number).
    static std::int32_t ChangeCost();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Platform::Task<void> Reroll(std::int32_t missionNumber);

    Platform::Ref<Platform::Text> _txtMissionProgress;
    VANTREL_FIELD(DailyMissionSlotUI, _txtMissionProgress);
    Platform::Ref<Platform::Text> _txtMissionCompleteCount;
    VANTREL_FIELD(DailyMissionSlotUI, _txtMissionCompleteCount);
    Platform::Ref<Platform::Text> _txtMissionDescription;
    VANTREL_FIELD(DailyMissionSlotUI, _txtMissionDescription);
    Platform::Ref<Platform::Text> _txtGoldReward;
    VANTREL_FIELD(DailyMissionSlotUI, _txtGoldReward);
    Platform::Ref<Platform::Text> _txtAccountExpReward;
    VANTREL_FIELD(DailyMissionSlotUI, _txtAccountExpReward);
    Platform::Ref<Platform::Button> _btnChangeMission;
    VANTREL_FIELD(DailyMissionSlotUI, _btnChangeMission);
    Platform::Ref<Platform::Button> _btnReward;
    VANTREL_FIELD(DailyMissionSlotUI, _btnReward);
    Platform::Ref<Platform::GameObject> _rewarded;
    VANTREL_FIELD(DailyMissionSlotUI, _rewarded);
    Platform::Ref<Platform::GameObject> _claimableOverEffect;
    VANTREL_FIELD(DailyMissionSlotUI, _claimableOverEffect);
    Platform::Ref<Platform::GameObject> _claimableUnderEffect;
    VANTREL_FIELD(DailyMissionSlotUI, _claimableUnderEffect);

    std::int32_t _missionNumber = 0;
    Engine::DailyMission _mission;
    Engine::Data::RewardData _goldRewardData;
    Engine::Data::RewardData _accountXpRewardData;

    Platform::UIEvent<>::ListenerId _changeListener{};
    Platform::UIEvent<>::ListenerId _rewardListener{};
    bool _wired = false;
};

} // namespace Vantrel::UI::Lobby
