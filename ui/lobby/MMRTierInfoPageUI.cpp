/*
 * Shows the rows of one main tier. ShowTierPage stores a copy of the rows, takes the shared icon,
 * background, colour and name from the first row, then hands one row to each sub-tier slot. The
 * stored copy decides between the single-row view and the slots, and SetProgressBar reads it again
 * to place the player's trophies on the bar.
 */
#include "ui/lobby/MMRTierInfoPageUI.h"

#include "data/localization/LocalizationManager.h"
#include "data/tables/MmrTierDataExtension.h"
#include "framework/display/AtlasManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "ui/lobby/MMRTrophies.h"

namespace Vantrel::UI::Lobby
{

MMRTierInfoPageUI::MMRTierInfoPageUI(const MMRTierInfoPageUI& other)
    : Cloneable(other), _imgTierIcons(other._imgTierIcons), _imgGradeBgs(other._imgGradeBgs),
      _gradeGraphics(other._gradeGraphics), _txtTierNames(other._txtTierNames),
      _subTierSlots(other._subTierSlots), _layoutGroupRebuilder(other._layoutGroupRebuilder),
      _trophyPointsProgressBar(other._trophyPointsProgressBar), _noSubTierLayer(other._noSubTierLayer),
      _gradeColors(other._gradeColors)
{
}

// Expects the rows in ascending order, because the first row whose upper bound is not below the
// trophies is taken as the current one. With rows of 3000 to 3140, 3140 to 3280 and 3280 to 3420,
// 3210 trophies stop at index 1 with x = 70 / 140, giving (1 + 0.5) / 3 = 0.5.
float MMRTierInfoPageUI::ProgressOf(const std::vector<Engine::Data::MmrTierData>& rows, std::int32_t trophies)
{
    if (rows.empty())
    {
        return 0.0f;
    }
    const float count = static_cast<float>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const std::int32_t hi = MMRTrophies::Of(rows[i].OrdinalMax);
        // Trophies equal to the upper bound stay in this row with x = 1, which is the same bar
        // value as the start of the next row.
        if (hi < trophies)
        {
            continue;
        }
        const std::int32_t lo = MMRTrophies::Of(rows[i].OrdinalMin);
        // Trophies at or below the lower bound give 0, and hi > lo keeps a row of no width from
        // dividing by zero.
        const float x =
            lo < trophies && hi > lo ? static_cast<float>(trophies - lo) / static_cast<float>(hi - lo) : 0.0f;
        return (static_cast<float>(i) + x) / count;
    }
    return 1.0f;
}

void MMRTierInfoPageUI::ShowTierPage(const std::vector<Engine::Data::MmrTierData>& rows)
{
    // Stored before anything else, as NoSubTiers and SetProgressBar work from this member. Empty
    // rows replace the old data too, but the widgets keep what they last showed.
    _tierData = rows;
    if (_tierData.empty())
    {
        return;
    }
    const Engine::Data::MmrTierData& mainTier = _tierData.front();
    const bool atlases = Core::AtlasManager::HasInstance();
    for (const auto& icon : _imgTierIcons)
    {
        if (Platform::Image* image = icon.Get(); image != nullptr && atlases)
        {
            image->SetSprite(Core::AtlasManager::Instance().GetSprite(mainTier.IconPath));
        }
    }
    for (const auto& background : _imgGradeBgs)
    {
        if (Platform::Image* image = background.Get(); image != nullptr && atlases)
        {
            image->SetSprite(Core::AtlasManager::Instance().GetSprite(
                Engine::Data::MmrTierDataExtension::GetGradeBgName(mainTier)));
        }
    }
    const int grade = mainTier.MainTierGrade;
    // Grades count from 1 and the colour list from 0, so grade 3 uses index 2. A grade outside the
    // list leaves the graphics as they are.
    if (grade >= 1 && static_cast<std::size_t>(grade) <= _gradeColors.size())
    {
        const Platform::Color& colour = _gradeColors[static_cast<std::size_t>(grade - 1)];
        for (const auto& graphic : _gradeGraphics)
        {
            if (Platform::Graphic* target = graphic.Get())
            {
                // Starts from the graphic's present colour so that its alpha survives.
                Platform::Color mixed = target->GetColor();
                mixed.r = colour.r;
                mixed.g = colour.g;
                mixed.b = colour.b;
                target->SetColor(mixed);
            }
        }
    }
    const std::string mainName = Engine::Data::LocalizationManager::Instance().Get(mainTier.MainTierNameKey);
    for (const auto& name : _txtTierNames)
    {
        if (Platform::Text* text = name.Get())
        {
            text->SetText(mainName);
        }
    }
    if (Platform::GameObject* single = _noSubTierLayer.Get())
    {
        single->SetActive(NoSubTiers());
    }
    if (NoSubTiers())
    {
        return;
    }
    for (std::size_t i = 0; i < _subTierSlots.size(); ++i)
    {
        MMRSubTierSlotUI* slot = _subTierSlots[i].Get();
        if (slot == nullptr)
        {
            continue;
        }
        // Slots beyond the row count are hidden; they may still show a tier with more rows. Rows
        // beyond the slot count are not shown.
        slot->gameObject().SetActive(i < _tierData.size());
        if (i < _tierData.size())
        {
            slot->SetSubTier(_tierData[i]);
        }
    }
    if (Core::UILayoutGroupRebuild* layout = _layoutGroupRebuilder.Get())
    {
        layout->Rebuild();
    }
    SetProgressBar();
}

void MMRTierInfoPageUI::SetProgressBar()
{
    Platform::ProgressBar* bar = _trophyPointsProgressBar.Get();
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    if (bar == nullptr || accounts == nullptr)
    {
        return;
    }
    bar->SetValue(ProgressOf(_tierData, accounts->UserData().Trophies()));
}

} // namespace Vantrel::UI::Lobby
