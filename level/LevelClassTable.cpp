/*
 * Works out, for one class layout of a stream, what the decoder needs to find its members by
 * position. Bind looks the layout's full name up in a table of known records and enums, then tries
 * it as a list, and SlotOf turns each wanted member name into an index and, where possible, a byte
 * offset. The table is built on the first lookup and shared by later ones. A name that matches
 * nothing gives a binding whose Record, Enum and ListOf are all -1.
 */
#include "level/LevelClassTable.h"

#include "level/LevelRecordLayout.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace Vantrel::Engine::UserLevelEditor
{

using Platform::Serial::BinaryType;
using Platform::Serial::ClassDefinition;
using Platform::Serial::FixedPrimitiveSize;
using Platform::Serial::PrimitiveType;

namespace
{

constexpr std::string_view ListPrefix = "System.Collections.Generic.List`1[[";

enum class NameKind
{
    Record,
    Enum,
};

using NameTable = std::unordered_map<std::string, std::pair<NameKind, std::int32_t>>;

template <class... R> void AddRecords(NameTable& table, LevelTypeList<R...>)
{
    (table.emplace(UserLevelSerializer::ClassName(std::string(LevelRecordLayout<R>::Class)),
                   std::pair(NameKind::Record, RecordIndex<R>)),
     ...);
}

template <class... E> void AddEnums(NameTable& table, LevelTypeList<E...>)
{
    (table.emplace(StreamEnum<E>::FullName, std::pair(NameKind::Enum, EnumIndex<E>)), ...);
}

const NameTable& Names()
{
    // A function-local static is built once, on the first call, even when several threads arrive
    // together.
    static const NameTable table = []
    {
        NameTable t;
        // Since emplace never overwrites, a record would win over an enum of the same name.
        AddRecords(t, LevelRecordTypes{});
        AddEnums(t, LevelEnumTypes{});
        return t;
    }();
    return table;
}

template <class M> constexpr PrimitiveType PrimitiveOf()
{
    if constexpr (std::is_same_v<M, std::int32_t>)
        return PrimitiveType::Int32;
    else if constexpr (std::is_same_v<M, float>)
        return PrimitiveType::Single;
    else if constexpr (std::is_same_v<M, bool>)
        return PrimitiveType::Boolean;
    else
        return PrimitiveType::None;
}

// Finds a member by name and adds up the sizes of the members before it: after an Int32, a Single
// and a Boolean the offset is 4 + 4 + 1 = 9. A member without a fixed size on the way leaves
// Offset at its default, while Member and Direct stay set.
LevelMemberSlot SlotOf(const ClassDefinition& def, std::string_view name, PrimitiveType expected)
{
    LevelMemberSlot slot;
    slot.Member = def.MemberIndex(name);
    if (slot.Member < 0)
    {
        return slot;
    }
    const auto& member = def.Members[static_cast<std::size_t>(slot.Member)];
    slot.Direct = expected != PrimitiveType::None && member.Type == BinaryType::Primitive &&
                  member.Primitive == expected;
    std::int32_t offset = 0;
    for (std::int32_t i = 0; i < slot.Member; ++i)
    {
        const auto& before = def.Members[static_cast<std::size_t>(i)];
        const std::size_t size =
            before.Type == BinaryType::Primitive ? FixedPrimitiveSize(before.Primitive) : std::size_t{0};
        if (size == 0)
        {
            return slot;
        }
        offset += static_cast<std::int32_t>(size);
    }
    slot.Offset = offset;
    return slot;
}

// Slots are pushed in the order of the record's own layout, so Fields[i] answers to the record's
// member i even when the stream orders its members otherwise.
template <class R> void BindRecord(const ClassDefinition& def, LevelClassBinding& binding)
{
    std::apply(
        [&](const auto&... field)
        {
            (binding.Fields.push_back(
                 SlotOf(def, field.Name,
                        PrimitiveOf<std::remove_cvref_t<decltype(std::declval<R&>().*(field.Member))>>())),
             ...);
        },
        LevelRecordLayout<R>::Fields);
}

using RecordBinder = void (*)(const ClassDefinition&, LevelClassBinding&);

template <class... R> constexpr auto Binders(LevelTypeList<R...>)
{
    return std::array<RecordBinder, sizeof...(R)>{&BindRecord<R>...};
}

// The record a list class holds: "System.Collections.Generic.List`1[[<element>, <library>]]", whatever the
// library's version.
std::int32_t ListElement(const std::string& name)
{
    if (!name.starts_with(ListPrefix) || !name.ends_with("]]"))
    {
        return -1;
    }
    // The element name ends at the first comma: "[[A.B, Lib]]" gives "A.B".
    const std::size_t comma = name.find(',', ListPrefix.size());
    if (comma == std::string::npos)
    {
        return -1;
    }
    // A list of enums is refused although its element is known, because ListOf may only point at a
    // record.
    const auto known = Names().find(name.substr(ListPrefix.size(), comma - ListPrefix.size()));
    return known != Names().end() && known->second.first == NameKind::Record ? known->second.second : -1;
}

} // namespace

LevelClassBinding LevelClassTable::Bind(const ClassDefinition& def)
{
    // Kept in the order of LevelRecordTypes, so that a record's index picks its own binder.
    static constexpr auto binders = Binders(LevelRecordTypes{});
    LevelClassBinding binding;
    const auto known = Names().find(def.Name);
    if (known != Names().end() && known->second.first == NameKind::Record)
    {
        binding.Record = known->second.second;
        binders[static_cast<std::size_t>(binding.Record)](def, binding);
        // The index test comes first, so Fields[0] and Fields[1] are touched only for a cell. A
        // layout with Y before X, or another member ahead of them, leaves the flag false.
        binding.PackedCell = binding.Record == RecordIndex<Grid> && binding.Fields[0].Direct &&
                             binding.Fields[0].Offset == 0 && binding.Fields[1].Direct &&
                             binding.Fields[1].Offset == 4;
    }
    else if (known != Names().end())
    {
        binding.Enum = known->second.second;
        binding.Value = SlotOf(def, "value__", PrimitiveType::Int32);
    }
    else if ((binding.ListOf = ListElement(def.Name)) >= 0)
    {
        binding.Items = SlotOf(def, "_items", PrimitiveType::None);
        binding.Size = SlotOf(def, "_size", PrimitiveType::Int32);
    }
    return binding;
}

} // namespace Vantrel::Engine::UserLevelEditor
