/*
 * Turns an MMR ordinal into badge content: the ordinal picks a row of the tier table, whose paths
 * name atlas sprites and whose key names a localized string. Icons, name and trophies are
 * refreshed by separate calls, so a caller whose rank changes must make both RefreshTierIcon and
 * RefreshMmrName. Each widget reference is tested before use, so a badge lacking some widgets
 * still updates the rest.
 */
#include "ui/MmrTierIcon.h"

#include "data/localization/LocalizationManager.h"
#include "data/tables/MmrTierData.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/StringExtensions.h"
#include "platform/engine/GameObject.h"
#include "ui/lobby/IMMRTierUI.h"

#include <string>

namespace Vantrel::UI
{

// The listener id is left out: a clone starts at 0 and gets its own from Awake.
MmrTierIcon::MmrTierIcon(const MmrTierIcon& other)
    : Cloneable(other), _tierIcon(other._tierIcon), _tierSubIcon(other._tierSubIcon),
      _mmrText(other._mmrText), _mmrTrophiesText(other._mmrTrophiesText), _btnOpenTierUI(other._btnOpenTierUI)
{
}

void MmrTierIcon::Awake()
{
    if (Platform::Button* button = _btnOpenTierUI.Get())
    {
        _clickListener = button->OnClick().AddListener([this] { OnClickMmrIcon(); });
    }
}

void MmrTierIcon::OnDestroy()
{
    // An id of 0 means Awake subscribed nothing. The listener captures `this`, so it must not stay
    // on a button that outlives the badge.
    if (Platform::Button* button = _btnOpenTierUI.Get(); button != nullptr && _clickListener != 0)
    {
        button->OnClick().RemoveListener(_clickListener);
    }
}

void MmrTierIcon::RefreshTierIcon(double mmrOrdinal, bool ranked)
{
    if (!ranked)
    {
        SetUnRanked();
        return;
    }
    const Engine::Data::MmrTierData& tier = Engine::Data::MmrTierData::GetTierData(mmrOrdinal);
    const Core::AtlasManager& atlases = Core::AtlasManager::Instance();
    if (Platform::Image* icon = _tierIcon.Get())
    {
        icon->SetSprite(atlases.GetSprite(tier.IconPath));
    }
    if (Platform::Image* subIcon = _tierSubIcon.Get())
    {
        // A blank path marks a tier without a sub-tier. The object is switched both ways, so a
        // later tier with a path shows it again.
        const bool shown = !Tools::StringExtensions::IsNullOrWhiteSpace(tier.SubTierIconPath);
        subIcon->gameObject().SetActive(shown);
        if (shown)
        {
            subIcon->SetSprite(atlases.GetSprite(tier.SubTierIconPath));
        }
    }
}

void MmrTierIcon::SetUnRanked()
{
    if (Platform::Image* icon = _tierIcon.Get())
    {
        icon->SetSprite(Core::AtlasManager::Instance().GetSprite(UNRANK_ICON_PATH));
    }
    if (Platform::Image* subIcon = _tierSubIcon.Get())
    {
        subIcon->gameObject().SetActive(false);
    }
}

void MmrTierIcon::RefreshMmrName(double mmrOrdinal, bool ranked)
{
    Platform::Text* text = _mmrText.Get();
    if (text == nullptr)
    {
        return;
    }
    // The table is read only when ranked; otherwise mmrOrdinal is ignored.
    const std::string key =
        ranked ? Engine::Data::MmrTierData::GetTierData(mmrOrdinal).NameKey : std::string(UNRANK_NAME_KEY);
    text->SetText(Engine::Data::LocalizationManager::Instance().Get(key));
}

void MmrTierIcon::RefreshTrophies(std::int32_t trophies)
{
    if (Platform::Text* text = _mmrTrophiesText.Get())
    {
        text->SetText(std::to_string(trophies));
    }
}

void MmrTierIcon::OnClickMmrIcon()
{
    if (IMMRTierUI* overview = IMMRTierUI::Instance())
    {
        overview->Open();
    }
}

} // namespace Vantrel::UI
