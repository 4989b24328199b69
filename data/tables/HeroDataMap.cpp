/*
 * Ties each HeroData field to a sheet header when the map is constructed; a new field needs a line
 * here as well as in VisitFields.
 */
#include "data/tables/HeroDataMap.h"

namespace Vantrel::Engine::Data
{

HeroDataMap::HeroDataMap()
{
    Map(&HeroData::ID).Name("id");
    Map(&HeroData::Order).Name("order");
    Map(&HeroData::Playable).Name("playable");
    Map(&HeroData::RarityType).Name("rarity_type");
    Map(&HeroData::UnlockCardCost).Name("unlock_card_cost");
    Map(&HeroData::FullNameKey).Name("fullname_key");
    Map(&HeroData::NicknameKey).Name("nickname_key");
    Map(&HeroData::DescKey).Name("desc_key");
    // These portrait headers run the first words together ("selectslot", not "select_slot"), so
    // they cannot be derived from the member names.
    Map(&HeroData::SelectSlot_PortraitPath).Name("selectslot_portrait_path");
    Map(&HeroData::IngameRacePosition_PortraitPath).Name("ingameraceposition_portrait_path");
    Map(&HeroData::IngameCountdown_PortraitPath).Name("ingamecountdown_portrait_path");
    Map(&HeroData::IngameCountdown_PortraitBgPath).Name("ingamecountdown_portrait_bg_path");
    Map(&HeroData::HitActionText).Name("hit_action_text");
    Map(&HeroData::HitActionEmojiPath).Name("hit_action_emoji_path");
    // A Platform::Vector3 has three components, so it is bound with Vector3Map instead of Map.
    Vector3Map(&HeroData::GalleryPosition).Name("gallery_position");
    Map(&HeroData::SkillId).Name("skill_id");
    Map(&HeroData::DefaultSkin).Name("default_skin");
}

} // namespace Vantrel::Engine::Data
