/*
 * Binds the fields of a projectile shooter row to sheet column names, all in the constructor, so a
 * column renamed in the sheet has to be renamed here as well.
 */
#include "data/tables/ProjectileShooterDataMap.h"

namespace Vantrel::Engine::Data
{

ProjectileShooterDataMap::ProjectileShooterDataMap()
{
    Map(&ProjectileShooterData::ID).Name("id");
    Map(&ProjectileShooterData::Name).Name("name");
    Map(&ProjectileShooterData::EffectID).Name("effect_id");
    Map(&ProjectileShooterData::SkillID).Name("skill_id");
    Map(&ProjectileShooterData::MaterialBodyPath).Name("material_body_path");
    Map(&ProjectileShooterData::MaterialPanelPath).Name("material_panel_path");
    Map(&ProjectileShooterData::DirectionMode).Name("direction_mode");
}

} // namespace Vantrel::Engine::Data
