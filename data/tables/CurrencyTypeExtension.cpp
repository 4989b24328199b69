/*
 * Maps a currency to its icon's sprite name with a plain switch.
 */
#include "data/tables/CurrencyTypeExtension.h"

namespace Vantrel::Engine::Data
{

std::string CurrencyTypeExtension::GetIconPath(CurrencyType type)
{
    switch (type)
    {
    case CurrencyType::Gold:
        return "IMG_ui_icon_gold_detail";
    case CurrencyType::Gem:
        return "IMG_ui_icon_gem_detail";
    case CurrencyType::RunnerMaterial:
        return "IMG_ui_icon_currency_Stamp";
    // Cash has no case of its own and ends here.
    default:
        return std::string();
    }
}

} // namespace Vantrel::Engine::Data
