#pragma once

#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/async/Task.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGradient.h"
#include "ui/rewards/BattlePassMissionSlotData.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::UI::Lobby::BattlePass
{

// A row of the battle-pass missions page: the mission's icon, kind, description, progress against the
// target and the pass points it pays, tinted by kind, in one of its states: tier-locked (a pass mission of a
// player without the pass), in progress, claimable (with its effects) or claimed. Claim pays the mission
// straight from the backend (a tier-locked row offers the pass instead); reroll exchanges the mission for
// gold within the daily limit, refused inside a lobby session and with too little gold (which leads to the
// shop's currency section).
class BattlePassMissionSlotUI final : public Core::UI::VTScrollSlotUIBase<BattlePassMissionSlotData>
{
public:
    using Clock = std::chrono::system_clock;
    static constexpr const char* kLogTag = "BattlePassMissionSlotUI";
    static constexpr const char* kSlotTemplateName = "ui/rewards/BattlePassMissionSlotUI";
    static constexpr const char* BATTLE_PASS_MISSION_REROLL_LIMIT_KEY = "battle_pass_mission_reroll_limit";
    static constexpr const char* kProductPopup =
        "Vantrel::UI::Lobby::BattlePass::BattlePassProductPopupUI, Vantrel";

    // The objects of one state: its frame and its icon.
    struct MissionSlotLayer
    {
        Platform::GameObject* Frame = nullptr;
        Platform::GameObject* Icon = nullptr;
    };

    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;

    void OnClickClaim();
    void OnClickReRoll();
    void CheckReRollCostEnough();
    Platform::Task<void> RequestReRollMission();

    // The row's mission is a pass mission above the account's tier.
    bool TierLocked() const;
    // The clock the reroll limit's message counts the day's end with.
    void SetUtcClock(std::function<Clock::time_point()> utcNow) { _utcNow = std::move(utcNow); }

    void SetRowSize(const Platform::Vector2& size) { SetPreferredSize(size); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowMissionInfo();
    void SetSlotFrameColor();
    void SetSlotState();
    MissionSlotLayer Layer(const Platform::Ref<Platform::GameObject>& frame,
                           const Platform::Ref<Platform::GameObject>& icon) const;

    VANTREL_SETTER_FIELD(BattlePassMissionSlotUI, "preferredSize", SetRowSize);
    Platform::Ref<Platform::Image> _imgMissionIcon;
    VANTREL_FIELD(BattlePassMissionSlotUI, _imgMissionIcon);
    Platform::Ref<Platform::GameObject> _layerMissionIcon;
    VANTREL_FIELD(BattlePassMissionSlotUI, _layerMissionIcon);
    Platform::Ref<Platform::Text> _txtMissionType;
    VANTREL_FIELD(BattlePassMissionSlotUI, _txtMissionType);
    Platform::Ref<Platform::Text> _txtMissionDesc;
    VANTREL_FIELD(BattlePassMissionSlotUI, _txtMissionDesc);
    Platform::Ref<Platform::Text> _txtMissionProgress;
    VANTREL_FIELD(BattlePassMissionSlotUI, _txtMissionProgress);
    Platform::Ref<Platform::Text> _txtPassPoints;
    VANTREL_FIELD(BattlePassMissionSlotUI, _txtPassPoints);
    Platform::Ref<Platform::GameObject> _layerInProgressFrame;
    VANTREL_FIELD(BattlePassMissionSlotUI, _layerInProgressFrame);
    Platform::Ref<Platform::GameObject> _layerInProgressIcon;
    VANTREL_FIELD(BattlePassMissionSlotUI, _layerInProgressIcon);
    Platform::Ref<Platform::GameObject> _layerCompletedFrame;
    VANTREL_FIELD(BattlePassMissionSlotUI, _layerCompletedFrame);
    Platform::Ref<Platform::GameObject> _layerCompletedIcon;
    VANTREL_FIELD(BattlePassMissionSlotUI, _layerCompletedIcon);
    Platform::Ref<Platform::GameObject> _layerLockedFrame;
    VANTREL_FIELD(BattlePassMissionSlotUI, _layerLockedFrame);
    Platform::Ref<Platform::GameObject> _layerLockedIcon;
    VANTREL_FIELD(BattlePassMissionSlotUI, _layerLockedIcon);
    Platform::Ref<Platform::UIGradient> _gradient;
    VANTREL_FIELD(BattlePassMissionSlotUI, _gradient);
    std::vector<Platform::Ref<Platform::Graphic>> _graphicComponents;
    VANTREL_FIELD(BattlePassMissionSlotUI, _graphicComponents);
    std::vector<Platform::Ref<Platform::GameObject>> _layerClaimableEffects;
    VANTREL_FIELD(BattlePassMissionSlotUI, _layerClaimableEffects);
    Platform::Ref<Platform::Button> _btnClaim;
    VANTREL_FIELD(BattlePassMissionSlotUI, _btnClaim);
    Platform::Ref<Platform::Button> _btnReRoll;
    VANTREL_FIELD(BattlePassMissionSlotUI, _btnReRoll);
    Platform::Color _normalMissionColor = Platform::Color::White();
    VANTREL_FIELD(BattlePassMissionSlotUI, _normalMissionColor);
    Platform::Color _battlePassMissionColor = Platform::Color::White();
    VANTREL_FIELD(BattlePassMissionSlotUI, _battlePassMissionColor);

    std::function<Clock::time_point()> _utcNow = [] { return Clock::now(); };
    Platform::UIEvent<>::ListenerId _claimListener{};
    Platform::UIEvent<>::ListenerId _reRollListener{};
    bool _wired = false;
};

} // namespace Vantrel::UI::Lobby::BattlePass
