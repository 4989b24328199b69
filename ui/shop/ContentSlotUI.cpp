/*
 * Draws a content's icon and formatted amount from its table row, with conversions drawn through
 * the same virtual ShowContent.
 */
#include "ui/shop/ContentSlotUI.h"

#include "data/tables/ContentDetailData.h"
#include "data/tables/DataManager.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/CompositeFormat.h"

namespace Vantrel::UI
{

std::string ContentSlotUI::FormatAmount(std::int32_t amount) const
{
    // A format of "x{0}" turns 5 into "x5".
    return Tools::CompositeFormat::Format(_amountFormat, amount);
}

void ContentSlotUI::ShowContent(std::int32_t contentId, std::int32_t amount)
{
    const auto* content = Engine::Data::DataManager::Instance().ContentData().Find(contentId);
    // Find yields a pointer to a table entry that can itself be null, so both levels are tested
    // before the row is read.
    const bool known = content != nullptr && *content != nullptr;
    if (Platform::Image* icon = _imgIcon.Get())
    {
        icon->SetSprite(known ? Core::AtlasManager::Instance().GetSprite((*content)->IconPath) : nullptr);
    }
    if (Platform::Text* text = _txtAmount.Get())
    {
        text->SetText(known ? FormatAmount(amount) : std::string());
    }
}

void ContentSlotUI::OnConverted(std::int32_t contentId, std::int32_t amount)
{
    ShowContent(contentId, amount);
}

} // namespace Vantrel::UI
