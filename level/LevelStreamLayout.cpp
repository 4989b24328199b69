/*
 * Turns a class definition into the per-member plan used to read its records. A first pass adds up
 * the fixed size, the binding is then inverted from field-to-member into member-to-field, and a
 * last pass combines both into one step per member, in stream order. Id and Shape keep their
 * defaults here and are filled in later.
 */
#include "level/LevelStreamLayout.h"

#include "level/LevelClassTable.h"
#include "platform/serial/PrimitiveType.h"

#include <utility>

namespace Vantrel::Engine::UserLevelEditor
{

using Platform::Serial::BinaryType;
using Platform::Serial::FixedPrimitiveSize;
using Platform::Serial::MemberInfo;

LevelStreamLayout LevelStreamLayout::Of(Platform::Serial::ClassDefinition def)
{
    LevelStreamLayout layout;
    std::int32_t fixed = 0;
    for (const MemberInfo& member : def.Members)
    {
        const std::size_t size =
            member.Type == BinaryType::Primitive ? FixedPrimitiveSize(member.Primitive) : std::size_t{0};
        // Once a member has no fixed size the total stays at -1: sizes 4 and 1 give 5, but 4, then
        // 0, then 1 gives -1. A class without members gets 0.
        fixed = size == 0 || fixed < 0 ? -1 : fixed + static_cast<std::int32_t>(size);
    }
    layout.FixedSize = fixed;
    layout.MemberCount = def.Members.size();
    layout.Binding = LevelClassTable::Bind(def);
    layout.FieldOf.assign(def.Members.size(), -1);
    for (std::size_t f = 0; f < layout.Binding.Fields.size(); ++f)
    {
        if (layout.Binding.Fields[f].Present())
        {
            layout.FieldOf[static_cast<std::size_t>(layout.Binding.Fields[f].Member)] =
                static_cast<std::int16_t>(f);
        }
    }
    layout.Steps.reserve(def.Members.size());
    for (std::size_t m = 0; m < def.Members.size(); ++m)
    {
        const MemberInfo& member = def.Members[m];
        MemberStep step;
        step.Field = layout.FieldOf[m];
        if (member.Type == BinaryType::Primitive)
        {
            const std::size_t size = FixedPrimitiveSize(member.Primitive);
            step.Size = size == 0 ? MemberStep::Variable : static_cast<std::uint8_t>(size);
        }
        step.Direct = step.Field >= 0 && layout.Binding.Fields[static_cast<std::size_t>(step.Field)].Direct;
        layout.Steps.push_back(step);
    }
    // Moved last, since the binding and both loops read def.
    layout.Def = std::move(def);
    return layout;
}

} // namespace Vantrel::Engine::UserLevelEditor
