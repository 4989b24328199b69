#pragma once

#include "level/LevelMemberSlot.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// What one class layout of a level stream is to the decoder, worked out once when the layout is met: which
// known record class, enum or list of records it is (by full name), and where it holds the members the
// decoder reads. Records are then told apart by layout index, never by name.
struct LevelClassBinding
{
    std::int32_t Record = -1; // position in LevelRecordTypes
    std::int32_t Enum = -1;   // position in LevelEnumTypes
    std::int32_t ListOf = -1; // a list of the record at this position of LevelRecordTypes

    // Records: one slot per member of the record, in the record's order.
    std::vector<LevelMemberSlot> Fields;
    // A cell whose X and Y are the layout's first two members, both Int32: read as eight bytes.
    bool PackedCell = false;

    // Lists: "_items" and "_size"; enums: "value__".
    LevelMemberSlot Items;
    LevelMemberSlot Size;
    LevelMemberSlot Value;
};

} // namespace Vantrel::Engine::UserLevelEditor
