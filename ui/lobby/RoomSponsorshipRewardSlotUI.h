#pragma once

#include "data/tables/SponsorshipRewardData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lobby/RoomSponsorshipSubRewardSlot.h"

#include <vector>

namespace Vantrel::UI
{

// A reward tier of the detailed sponsorship: the performance it needs, one entry per reward, dimmed while the
// room's performance is below it.
class RoomSponsorshipRewardSlotUI final : public Platform::Behaviour
{
public:
    void SetData(const Engine::Data::SponsorshipRewardData& tier, float performanceValue);

    // The reward entries as the prefab lists them: each entry's panel and, at the same place, its icon.
    void SetSubRewardPanels(std::vector<Platform::Ref<Platform::GameObject>> panels);
    VANTREL_SETTER_FIELD(RoomSponsorshipRewardSlotUI, "subRewardPanels", SetSubRewardPanels);
    void SetSubRewardIcons(std::vector<Platform::Ref<Platform::Image>> icons);
    VANTREL_SETTER_FIELD(RoomSponsorshipRewardSlotUI, "subRewardIcons", SetSubRewardIcons);

private:
    Platform::Ref<Platform::Text> _textUnlockValue;
    VANTREL_FIELD(RoomSponsorshipRewardSlotUI, _textUnlockValue);
    Platform::Ref<Platform::GameObject> _panelDeactive;
    VANTREL_FIELD(RoomSponsorshipRewardSlotUI, _panelDeactive);
    std::vector<RoomSponsorshipSubRewardSlot> _subRewardSlots;
};

} // namespace Vantrel::UI
