/*
 * Sets up in its constructor how each EffectData field is matched to a spreadsheet column. Vector
 * fields go through Vector3Map and the rest through Map, and some columns also register a value
 * for empty cells.
 */
#include "data/tables/EffectDataMap.h"

namespace Vantrel::Engine::Data
{

EffectDataMap::EffectDataMap()
{
    Map(&EffectData::ID).Name("id");
    Map(&EffectData::EffectPath).Name("effect_path");
    Map(&EffectData::ParentName).Name("parent_name");
    Map(&EffectData::DelayTime).Name("delay_time");
    // The column is spelled lifetime, without the underscore that the EffectUIData map uses in
    // life_time.
    Map(&EffectData::LifeTime).Name("lifetime");
    Vector3Map(&EffectData::Position).Name("position");
    Vector3Map(&EffectData::Scale).Name("scale");
    Vector3Map(&EffectData::Rotation).Name("rotation");
    Vector3Map(&EffectData::Size).Name("size");
    Map(&EffectData::MoveSpeed).Name("move_speed");
    Vector3Map(&EffectData::MoveDirection).Name("move_direction");
    Map(&EffectData::FollowRootRotation).Name("follow_root_rotation");
    Map(&EffectData::RotateByParentVelocity).Name("rotate_by_parent_velocity").EmptyValue(false);
    Map(&EffectData::IgnoreOwner).Name("ignore_owner");
    Map(&EffectData::EndEffectId).Name("end_effect_id");
    Map(&EffectData::HitEffectId).Name("hit_effect_id");
    // From here on, the UI effect and sound ids register -1 for an empty cell, which keeps it
    // apart from the 0 of a default-constructed record.
    Map(&EffectData::StartUIEffectId).Name("start_ui_effect_id").EmptyValue(-1);
    Map(&EffectData::HitUIEffectId).Name("hit_ui_effect_id").EmptyValue(-1);
    Map(&EffectData::EndUIEffectId).Name("end_ui_effect_id").EmptyValue(-1);
    Map(&EffectData::StartSoundId).Name("start_sound_id").EmptyValue(-1);
    Map(&EffectData::HitSoundId).Name("hit_sound_id").EmptyValue(-1);
    Map(&EffectData::EndSoundId).Name("end_sound_id").EmptyValue(-1);
    Map(&EffectData::IdleSoundId).Name("idle_sound_id").EmptyValue(-1);
}

} // namespace Vantrel::Engine::Data
