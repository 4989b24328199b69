#pragma once

#include "data/tables/MmrTierData.h"
#include "framework/display/UILayoutGroupRebuild.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/lobby/MMRSubTierSlotUI.h"

#include <cstdint>
#include <vector>

namespace Vantrel::UI::Lobby
{

// The page of one main tier in the tier overview: the main tier's icon, background, colour and name, its
// sub-tier rows and the player's progress through them. A main tier of a single row shows the no-sub-tier
// view instead of rows and bar.
class MMRTierInfoPageUI final : public Platform::Cloneable<MMRTierInfoPageUI>
{
public:
    MMRTierInfoPageUI() = default;
    MMRTierInfoPageUI(const MMRTierInfoPageUI& other);

    void ShowTierPage(const std::vector<Engine::Data::MmrTierData>& rows);

    // The bar's value for a player with these trophies over the page's rows: whole rows passed plus the
    // fraction of the current one, over the row count; 0 below the first row, 1 above the last.
    static float ProgressOf(const std::vector<Engine::Data::MmrTierData>& rows, std::int32_t trophies);

    const std::vector<Engine::Data::MmrTierData>& TierData() const { return _tierData; }
    bool NoSubTiers() const { return _tierData.size() == 1; }

private:
    void SetProgressBar();

    std::vector<Platform::Ref<Platform::Image>> _imgTierIcons;
    VANTREL_FIELD(MMRTierInfoPageUI, _imgTierIcons);
    std::vector<Platform::Ref<Platform::Image>> _imgGradeBgs;
    VANTREL_FIELD(MMRTierInfoPageUI, _imgGradeBgs);
    std::vector<Platform::Ref<Platform::Graphic>> _gradeGraphics;
    VANTREL_FIELD(MMRTierInfoPageUI, _gradeGraphics);
    std::vector<Platform::Ref<Platform::Text>> _txtTierNames;
    VANTREL_FIELD(MMRTierInfoPageUI, _txtTierNames);
    std::vector<Platform::Ref<MMRSubTierSlotUI>> _subTierSlots;
    VANTREL_FIELD(MMRTierInfoPageUI, _subTierSlots);
    Platform::Ref<Core::UILayoutGroupRebuild> _layoutGroupRebuilder;
    VANTREL_FIELD(MMRTierInfoPageUI, _layoutGroupRebuilder);
    Platform::Ref<Platform::ProgressBar> _trophyPointsProgressBar;
    VANTREL_FIELD(MMRTierInfoPageUI, _trophyPointsProgressBar);
    Platform::Ref<Platform::GameObject> _noSubTierLayer;
    VANTREL_FIELD(MMRTierInfoPageUI, _noSubTierLayer);
    std::vector<Platform::Color> _gradeColors;
    VANTREL_FIELD(MMRTierInfoPageUI, _gradeColors);

    std::vector<Engine::Data::MmrTierData> _tierData;
};

} // namespace Vantrel::UI::Lobby
