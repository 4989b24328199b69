/*
 * Binds skill rows to their sheet columns; the texts themselves are not in the sheet row, only the
 * keys that SkillData later resolves.
 */
#include "data/tables/SkillDataMap.h"

namespace Vantrel::Engine::Data
{

SkillDataMap::SkillDataMap()
{
    Map(&SkillData::ID).Name("id");
    Map(&SkillData::NextId).Name("next_id");
    Map(&SkillData::StateType).Name("state_type");
    Map(&SkillData::CooldownDoneAutoUse).Name("cooldown_done_auto_use");
    // The heading is written fullname_key, with no underscore inside "fullname", unlike the
    // field's two-word name.
    Map(&SkillData::FullNameKey).Name("fullname_key");
    Map(&SkillData::DescKey).Name("desc_key");
    Map(&SkillData::Length).Name("length");
    // This list is split at commas, not bars: "3, 7" gives 3 and 7.
    Map(&SkillData::EffectIds).Name("effect_ids").Separators(",").TrimElements();
    Map(&SkillData::AnimationName).Name("animation_name");
    Map(&SkillData::IconPath).Name("icon_path");
    Map(&SkillData::IconColorPath).Name("icon_color_path");
    Map(&SkillData::IconFramePath).Name("icon_frame_path");
    Map(&SkillData::IconGlowPath).Name("icon_glow_path");
    Map(&SkillData::VideoPath).Name("video_path");
    Map(&SkillData::SkillRecoveryOnHit).Name("skill_recovery_on_hit");
}

} // namespace Vantrel::Engine::Data
