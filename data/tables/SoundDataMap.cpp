/*
 * Binds sound rows to their sheet columns.
 */
#include "data/tables/SoundDataMap.h"

namespace Vantrel::Engine::Data
{

SoundDataMap::SoundDataMap()
{
    Map(&SoundData::ID).Name("id");
    Map(&SoundData::Type).Name("type");
    Map(&SoundData::Key).Name("key");
    Map(&SoundData::Loop).Name("loop");
    Map(&SoundData::Volume).Name("volume");
    Map(&SoundData::Delay).Name("delay");
    // This is the one column here with a stated value for an empty cell: false.
    Map(&SoundData::CommonSound).Name("common_sound").EmptyValue(false);
}

} // namespace Vantrel::Engine::Data
