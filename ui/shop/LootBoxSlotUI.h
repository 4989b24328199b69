#pragma once

#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "ui/rewards/RewardSlotData.h"
#include "ui/shop/ContentSlotUI.h"

#include <memory>

namespace Vantrel::UI
{

// One received reward: the content view of its kind (runner card, skin, power-up) or the common view for the
// other kinds, and what a converted reward became.
class LootBoxSlotUI : public Core::UI::VTScrollSlotUIBase<Rewards::RewardSlotData>
{
public:
    // Binds the record and draws it.
    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    // Hides every view, then shows the one of the reward's kind with its content and its conversion.
    void ShowReward(const Rewards::RewardSlotData& data);

private:
    ContentSlotUI* ViewOf(Engine::Data::ContentType type) const;

    Platform::Ref<ContentSlotUI> _commonContentSlotUI;
    VANTREL_FIELD(LootBoxSlotUI, _commonContentSlotUI);
    Platform::Ref<ContentSlotUI> _runnerContentSlotUI;
    VANTREL_FIELD(LootBoxSlotUI, _runnerContentSlotUI);
    Platform::Ref<ContentSlotUI> _skinContentSlotUI;
    VANTREL_FIELD(LootBoxSlotUI, _skinContentSlotUI);
    Platform::Ref<ContentSlotUI> _powerUpContentSlotUI;
    VANTREL_FIELD(LootBoxSlotUI, _powerUpContentSlotUI);
};

} // namespace Vantrel::UI
