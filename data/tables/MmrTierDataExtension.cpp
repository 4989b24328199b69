/*
 * Supplies a tier's display texts: the name through localisation, the grade background through a
 * fixed table of sprite names.
 */
#include "data/tables/MmrTierDataExtension.h"

#include "data/localization/LocalizationManager.h"

namespace Vantrel::Engine::Data
{

std::string MmrTierDataExtension::GetName(const MmrTierData& data)
{
    return LocalizationManager::Instance().Get(data.NameKey);
}

std::string MmrTierDataExtension::GetGradeBgName(const MmrTierData& data)
{
    switch (data.MainTierGrade)
    {
    case 2:
        return "IMG_ui_mmrTier_bg_02_rare";
    case 3:
        return "IMG_ui_mmrTier_bg_03_epic";
    case 4:
        return "IMG_ui_mmrTier_bg_04_legendary";
    case 5:
        return "IMG_ui_mmrTier_bg_05_mythic";
    // Grade 1 comes here, as do 0, the field's default, negative grades and those above 5, so the
    // result is not empty for any grade.
    default:
        return "IMG_ui_mmrTier_bg_01_common";
    }
}

} // namespace Vantrel::Engine::Data
