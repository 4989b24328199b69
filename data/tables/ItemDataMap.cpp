/*
 * Maps the item sheet's headers to ItemData fields, including one list-valued cell.
 */
#include "data/tables/ItemDataMap.h"

namespace Vantrel::Engine::Data
{

ItemDataMap::ItemDataMap()
{
    Map(&ItemData::ID).Name("id");
    Map(&ItemData::IconPath).Name("icon_path");
    Map(&ItemData::ItemCount).Name("item_count");
    Map(&ItemData::SkillID).Name("skill_id");
    // Splits at commas, unlike the "|" lists of HeroLevelDataMap: "3, 7" gives the two ids 3 and 7
    // once the space is trimmed.
    Map(&ItemData::EffectIds).Name("effect_ids").Separators(",").TrimElements();
    Map(&ItemData::RarityType).Name("rarity_type");
    Map(&ItemData::ItemType).Name("item_type");
    Map(&ItemData::UnlockAccountLevel).Name("unlock_account_level");
    Map(&ItemData::CountCoolDown).Name("count_cooldown");
    Map(&ItemData::SkillRecoveryOnItemUse).Name("skill_recovery_on_item_use");
    Map(&ItemData::VideoPath).Name("video_path");
}

} // namespace Vantrel::Engine::Data
