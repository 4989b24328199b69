#pragma once

#include "data/tables/MmrTierData.h"
#include "framework/display/UILayoutGroupRebuild.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::UI::Lobby
{

// One sub-tier row of the tier overview: its icons, its name and the trophies it spans.
class MMRSubTierSlotUI final : public Platform::Cloneable<MMRSubTierSlotUI>
{
public:
    MMRSubTierSlotUI() = default;
    MMRSubTierSlotUI(const MMRSubTierSlotUI& other);

    void SetSubTier(const Engine::Data::MmrTierData& row);

    // The trophies of the row: "< n" for the lowest row of the table (n one below its upper bound), else
    // "from~to" (to one below the upper bound).
    static std::string GetTrophyPointsRangeText(const Engine::Data::MmrTierData& row);
    static std::string
    GetTrophyPointsRangeText(const std::vector<std::shared_ptr<const Engine::Data::MmrTierData>>& table,
                             const Engine::Data::MmrTierData& row);

private:
    Platform::Ref<Platform::Image> _imgTierIcon;
    VANTREL_FIELD(MMRSubTierSlotUI, _imgTierIcon);
    Platform::Ref<Platform::Image> _imgSubTierIcon;
    VANTREL_FIELD(MMRSubTierSlotUI, _imgSubTierIcon);
    Platform::Ref<Platform::Text> _txtTierName;
    VANTREL_FIELD(MMRSubTierSlotUI, _txtTierName);
    Platform::Ref<Platform::Text> _txtTargetTrophyPoints;
    VANTREL_FIELD(MMRSubTierSlotUI, _txtTargetTrophyPoints);
    Platform::Ref<Core::UILayoutGroupRebuild> _layoutGroupRebuilder;
    VANTREL_FIELD(MMRSubTierSlotUI, _layoutGroupRebuilder);
};

} // namespace Vantrel::UI::Lobby
