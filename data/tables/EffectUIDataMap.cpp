/*
 * Binds the four EffectUIData fields to their columns; the lifetime column is spelled life_time
 * here.
 */
#include "data/tables/EffectUIDataMap.h"

namespace Vantrel::Engine::Data
{

EffectUIDataMap::EffectUIDataMap()
{
    Map(&EffectUIData::ID).Name("id");
    Map(&EffectUIData::Path).Name("path");
    Map(&EffectUIData::LifeTime).Name("life_time");
    Vector3Map(&EffectUIData::ParticleScale).Name("particle_scale");
}

} // namespace Vantrel::Engine::Data
