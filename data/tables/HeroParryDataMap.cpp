/*
 * Connects the parry sheet to HeroParryData, one binding per field, with headers that are the
 * member names in lower case with underscores.
 */
#include "data/tables/HeroParryDataMap.h"

namespace Vantrel::Engine::Data
{

HeroParryDataMap::HeroParryDataMap()
{
    // The exception to that naming: the sheet calls the hero's key "id", while VisitFields and the
    // assets call it "HeroId".
    Map(&HeroParryData::HeroId).Name("id");
    Map(&HeroParryData::BuffId).Name("buff_id");
    Map(&HeroParryData::Duration).Name("duration");
    Map(&HeroParryData::EffectId).Name("effect_id");
    Map(&HeroParryData::AdditionalBuffId).Name("additional_buff_id");
    Map(&HeroParryData::AdditionalBuffDuration).Name("additional_buff_duration");
    Map(&HeroParryData::AdditionalEffectId).Name("additional_effect_id");
    Map(&HeroParryData::BoostSpeed).Name("boost_speed");
    Map(&HeroParryData::MaxGauge).Name("max_gauge");
    Map(&HeroParryData::Cost).Name("cost");
    Map(&HeroParryData::InitialGauge).Name("initial_gauge");
    Map(&HeroParryData::Recovery).Name("recovery");
    Map(&HeroParryData::Cooldown).Name("cooldown");
}

} // namespace Vantrel::Engine::Data
