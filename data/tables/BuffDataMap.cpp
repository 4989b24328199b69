/*
 * Binds the columns of a buff row; the three list columns are split at '|', so a block_types cell
 * "Stun|Slow" gives two buff types.
 */
#include "data/tables/BuffDataMap.h"

namespace Vantrel::Engine::Data
{

BuffDataMap::BuffDataMap()
{
    Map(&BuffData::ID).Name("id");
    Map(&BuffData::Type).Name("type");
    Map(&BuffData::Priority).Name("priority");
    Map(&BuffData::IsBlockInput).Name("is_block_input");
    Map(&BuffData::IsBlockDamage).Name("is_block_damage");
    Map(&BuffData::BuffStatIDs).Name("buff_stat_ids").Separators("|").TrimElements();
    Map(&BuffData::BlockTypes).Name("block_types").Separators("|").TrimElements();
    Map(&BuffData::EraseTypes).Name("erase_types").Separators("|").TrimElements();
    Map(&BuffData::BuffEffectPath).Name("buff_effect_path");
    Map(&BuffData::OtherBuffEffectPath).Name("other_buff_effect_path");
    // An empty cell gives -1, whereas a record that was never read from a sheet keeps the field's
    // initial 0.
    Map(&BuffData::BuffSoundId).Name("buff_sound_id").EmptyValue(-1);
}

} // namespace Vantrel::Engine::Data
