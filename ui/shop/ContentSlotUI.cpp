#include "ui/shop/ContentSlotUI.h"

#include "data/tables/ContentDetailData.h"
#include "data/tables/DataManager.h"
#include "framework/display/AtlasManager.h"

namespace Vantrel::UI
{

std::string ContentSlotUI::FormatAmount(std::int32_t amount) const
{
    const std::string value = std::to_string(amount);
    std::string text;
    std::size_t from = 0;
    for (std::size_t at = _amountFormat.find("{0}"); at != std::string::npos;
         at = _amountFormat.find("{0}", from))
    {
        text.append(_amountFormat, from, at - from).append(value);
        from = at + 3;
    }
    return text.append(_amountFormat, from, std::string::npos);
}

void ContentSlotUI::ShowContent(std::int32_t contentId, std::int32_t amount)
{
    const auto* content = Engine::Data::DataManager::Instance().ContentData().Find(contentId);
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
