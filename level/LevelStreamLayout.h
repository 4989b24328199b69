#pragma once

#include "level/LevelClassBinding.h"
#include "level/LevelRecordShape.h"
#include "platform/serial/ClassDefinition.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// A class layout as a level stream brings it, with its binding to a level record and, per member, how the
// record takes the member's value.
struct LevelStreamLayout
{
    // How a record takes one member value: Size bytes of a primitive (Variable for a primitive of no fixed
    // size, 0 for a value record), into the record field Field (-1 for none), read as it stands when Direct.
    struct MemberStep
    {
        static constexpr std::uint8_t Variable = 0xFF;

        std::uint8_t Size = 0;
        bool Direct = false;
        std::int16_t Field = -1;
    };

    // The layout of a class definition read in full: binds it and works out its steps.
    static LevelStreamLayout Of(Platform::Serial::ClassDefinition def);

    Platform::Serial::ClassDefinition Def;
    LevelClassBinding Binding;
    std::vector<std::int16_t> FieldOf;
    std::vector<MemberStep> Steps;
    // The bytes of the values when every member is a primitive of fixed size, else -1.
    std::int32_t FixedSize = -1;
    std::size_t MemberCount = 0;
    // The id of the object that brought the layout, which later records of it name.
    std::int32_t Id = 0;
    // Learned by the decoder as records of this layout are read; it changes no result.
    mutable LevelRecordShape Shape;
};

} // namespace Vantrel::Engine::UserLevelEditor
