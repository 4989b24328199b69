#pragma once

#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/Text.h"
#include "ui/rewards/BattlePassRewardSlotUI.h"
#include "ui/rewards/BattlePassTrackSlotData.h"

#include <memory>
#include <vector>

namespace Vantrel::UI::Lobby::BattlePass
{

// One step row of the pass track: the step's label and one reward cell per tier, or the single cell when the
// step pays one reward. The VVIP cell shows only once the step's VIP reward is claimed.
class BattlePassTrackSlotUI final : public Core::UI::VTScrollSlotUIBase<BattlePassTrackSlotData>
{
public:
    static constexpr const char* kSlotTemplateName = "ui/rewards/BattlePassTrackSlotUI";

    // Stores the record, then draws it.
    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    // The base's sizing; on a flexible row the tier cells keep their width and stretch with the row's height.
    void ApplyParentOption(const Platform::Vector2& size, Core::UI::Orientation orientation, int row,
                           int column, float contentSpace) override;
    void ShowTrack();

    // The cell of a tier, or null.
    BattlePassRewardSlotUI* TierSlot(Engine::Data::BattlePassType tier) const;
    BattlePassRewardSlotUI* SingleRewardSlot() const { return _sigleRewardSlot.Get(); }

    void SetRowSize(const Platform::Vector2& size) { SetPreferredSize(size); }
    void SetRowFlexible(bool flexible) { SetFlexible(flexible); }

private:
    VANTREL_SETTER_FIELD(BattlePassTrackSlotUI, "preferredSize", SetRowSize);
    VANTREL_SETTER_FIELD(BattlePassTrackSlotUI, "flexible", SetRowFlexible);
    Platform::Ref<Platform::Text> _txtStep;
    VANTREL_FIELD(BattlePassTrackSlotUI, _txtStep);
    // Indexed by BattlePassType: Normal, VIP, VVIP.
    std::vector<Platform::Ref<BattlePassRewardSlotUI>> _rewardSlotMap;
    VANTREL_FIELD(BattlePassTrackSlotUI, _rewardSlotMap);
    Platform::Vector2 _slotPrefferedSize;
    VANTREL_FIELD(BattlePassTrackSlotUI, _slotPrefferedSize);
    Platform::Ref<BattlePassRewardSlotUI> _sigleRewardSlot;
    VANTREL_FIELD(BattlePassTrackSlotUI, _sigleRewardSlot);
};

} // namespace Vantrel::UI::Lobby::BattlePass
