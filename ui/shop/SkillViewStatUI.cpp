/*
 * Copies one stat item into the row's icon and texts, passing over any widget that is not set.
 */
#include "ui/shop/SkillViewStatUI.h"

#include "framework/display/AtlasManager.h"

namespace Vantrel::UI
{

void SkillViewStatUI::ShowStat(const SkillViewStatItem& item)
{
    if (Platform::Image* icon = _imgIcon.Get())
    {
        icon->SetSprite(Core::AtlasManager::Instance().GetSprite(item.IconPath));
    }
    if (Platform::Text* name = _textStatName.Get())
    {
        name->SetText(item.StatName);
    }
    if (Platform::Text* value = _textStatValue.Get())
    {
        value->SetText(item.StatValue);
    }
    if (Platform::Text* next = _textNextLevelStatValue.Get())
    {
        // Set even without a change, so that a reused row does not keep an old one.
        next->SetText(item.DiffStatValue.value_or(""));
    }
}

} // namespace Vantrel::UI
