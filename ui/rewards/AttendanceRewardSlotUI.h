#pragma once

#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/rewards/AttendanceRewardSlotData.h"

#include <memory>

namespace Vantrel::UI::Lobby
{

// One day of the attendance calendar: the day number, the reward it shows and its state, locked, claimable
// (the claim button and its effects) or claimed. The claim goes through a ClaimRewardRequest that leaves the
// attendance points out of what it shows; the tasks window is redrawn after it, whatever its outcome.
class AttendanceRewardSlotUI final : public Core::UI::VTScrollSlotUIBase<AttendanceRewardSlotData>
{
public:
    static constexpr const char* kLogTag = "AttendanceRewardSlotUI";
    static constexpr const char* kSlotTemplateName = "ui/rewards/AttendanceRewardSlotUI";

    // Stores the record, then draws it.
    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void ShowReward();
    void OnClickGetReward();

    void SetRowSize(const Platform::Vector2& size) { SetPreferredSize(size); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    VANTREL_SETTER_FIELD(AttendanceRewardSlotUI, "preferredSize", SetRowSize);
    Platform::Ref<Platform::Text> _txtDay;
    VANTREL_FIELD(AttendanceRewardSlotUI, _txtDay);
    Platform::Ref<Platform::Text> _txtAmount;
    VANTREL_FIELD(AttendanceRewardSlotUI, _txtAmount);
    Platform::Ref<Platform::Text> _txtRewardName;
    VANTREL_FIELD(AttendanceRewardSlotUI, _txtRewardName);
    Platform::Ref<Platform::Image> _imgRewardIcon;
    VANTREL_FIELD(AttendanceRewardSlotUI, _imgRewardIcon);
    Platform::Ref<Platform::GameObject> _layerClaimed;
    VANTREL_FIELD(AttendanceRewardSlotUI, _layerClaimed);
    Platform::Ref<Platform::GameObject> _layerLocked;
    VANTREL_FIELD(AttendanceRewardSlotUI, _layerLocked);
    Platform::Ref<Platform::Button> _btnGetReward;
    VANTREL_FIELD(AttendanceRewardSlotUI, _btnGetReward);
    Platform::Ref<Platform::GameObject> _claimableOverEffect;
    VANTREL_FIELD(AttendanceRewardSlotUI, _claimableOverEffect);
    Platform::Ref<Platform::GameObject> _claimableUnderEffect;
    VANTREL_FIELD(AttendanceRewardSlotUI, _claimableUnderEffect);

    Platform::UIEvent<>::ListenerId _claimListener{};
    bool _wired = false;
};

} // namespace Vantrel::UI::Lobby
