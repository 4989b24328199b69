#include "level/UserLevelDecoder.h"

#include "level/LevelClassTable.h"
#include "level/LevelRecordLayout.h"
#include "level/UserLevelFormatError.h"
#include "level/UserLevelSinglePassDecoder.h"
#include "platform/serial/NrbfElementCursor.h"
#include "platform/serial/NrbfScanner.h"

#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace Vantrel::Engine::UserLevelEditor
{

using Platform::Serial::BinaryType;
using Platform::Serial::ClassDefinition;
using Platform::Serial::NrbfElementCursor;
using Platform::Serial::NrbfIndex;
using Platform::Serial::NrbfIndexEntry;
using Platform::Serial::NrbfValueView;
using Platform::Serial::PrimitiveType;

namespace
{

// An element record that cannot be used (an enum value out of range): dropped from its list with a warning.
class RecordRejected : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

template <class T> struct IsSaveList : std::false_type
{
};
template <class T> struct IsSaveList<SaveList<T>> : std::true_type
{
    using Element = T;
};

template <class R> std::string FullClassName()
{
    return UserLevelSerializer::ClassName(std::string(LevelRecordLayout<R>::Class));
}

// The record type of a class instance that names its layout by id.
constexpr std::uint8_t ClassWithIdRecord = 1;

[[noreturn]] void WrongPrimitive(std::string_view member, PrimitiveType type)
{
    throw UserLevelFormatError("member " + std::string(member) + " does not hold a value of primitive type " +
                               std::to_string(static_cast<int>(type)));
}

// Fills records from a scanned stream, walking from the root the way the document binding walks its graph,
// so that the same faults are found in the same order.
class RecordFiller
{
public:
    RecordFiller(const NrbfIndex& index, const LevelClassTable& classes, std::vector<std::string>& warnings)
        : _index(index), _bytes(index.Bytes().data()), _classes(classes), _warnings(warnings)
    {
    }

    template <class R> R Record(const NrbfIndexEntry& entry)
    {
        if (++_records > UserLevelSerializer::MaxRecords)
        {
            TooManyRecords();
        }
        constexpr std::size_t fieldCount = std::tuple_size_v<decltype(LevelRecordLayout<R>::Fields)>;
        const LevelClassBinding& binding = _classes[entry.Kind];
        if constexpr (std::is_same_v<R, Grid>)
        {
            if (binding.PackedCell)
            {
                return Grid(Int32At(entry.Begin), Int32At(entry.Begin + 4));
            }
        }
        const ClassDefinition& def = _index.ClassOf(entry);
        std::array<std::size_t, fieldCount> positions{};
        for (std::size_t f = 0; f < fieldCount; ++f)
        {
            positions[f] = entry.Begin + static_cast<std::size_t>(std::max(binding.Fields[f].Offset, 0));
        }
        if (binding.WalkUntil >= 0)
        {
            std::size_t pos = entry.Begin;
            for (std::int32_t m = 0;; ++m)
            {
                const std::int16_t field = binding.MemberField[static_cast<std::size_t>(m)];
                if (field >= 0)
                {
                    positions[static_cast<std::size_t>(field)] = pos;
                }
                if (m == binding.WalkUntil)
                {
                    break;
                }
                _index.SkipMember(pos, def.Members[static_cast<std::size_t>(m)]);
            }
        }
        R record;
        FillFields(record, binding, def, positions, std::make_index_sequence<fieldCount>{});
        return record;
    }

private:
    [[noreturn]] static void TooManyRecords()
    {
        throw UserLevelFormatError("level holds more than " +
                                   std::to_string(UserLevelSerializer::MaxRecords) + " records");
    }

    void Count(std::size_t elements)
    {
        _records += elements;
        if (_records > UserLevelSerializer::MaxRecords)
        {
            TooManyRecords();
        }
    }

    template <class R, std::size_t N, std::size_t... F>
    void FillFields(R& record, const LevelClassBinding& binding, const ClassDefinition& def,
                    const std::array<std::size_t, N>& positions, std::index_sequence<F...>)
    {
        // Every member starts cleared (a member the stream lacks reads as zero or nothing), then the members
        // the layout has are read in the record's order.
        (Clear(record.*(std::get<F>(LevelRecordLayout<R>::Fields).Member)), ...);
        (ReadField(record.*(std::get<F>(LevelRecordLayout<R>::Fields).Member),
                   std::get<F>(LevelRecordLayout<R>::Fields).Name, binding.Fields[F], def, positions[F]),
         ...);
    }

    std::int32_t Int32At(std::size_t pos) const
    {
        std::int32_t value = 0;
        std::memcpy(&value, _bytes + pos, sizeof value);
        return value;
    }

    template <class M> static void Clear(M& member)
    {
        if constexpr (std::is_enum_v<M>)
            member = static_cast<M>(0);
        else if constexpr (std::is_arithmetic_v<M>)
            member = M{};
        else
            member.reset();
    }

    NrbfValueView ValueAt(std::size_t pos, const ClassDefinition& def, const LevelMemberSlot& slot) const
    {
        return _index.PeekMember(pos, def.Members[static_cast<std::size_t>(slot.Member)]);
    }

    // The position of a slot's value in an object, stepping over the values before it when needed.
    std::size_t PositionOf(const NrbfIndexEntry& entry, const ClassDefinition& def,
                           const LevelMemberSlot& slot) const
    {
        std::size_t pos = entry.Begin;
        if (slot.Offset >= 0)
        {
            return pos + static_cast<std::size_t>(slot.Offset);
        }
        for (std::int32_t m = 0; m < slot.Member; ++m)
        {
            _index.SkipMember(pos, def.Members[static_cast<std::size_t>(m)]);
        }
        return pos;
    }

    template <class M>
    void ReadField(M& member, std::string_view name, const LevelMemberSlot& slot, const ClassDefinition& def,
                   std::size_t pos)
    {
        if (!slot.Present())
        {
            return;
        }
        if constexpr (std::is_same_v<M, std::int32_t>)
        {
            member = slot.Direct ? Int32At(pos)
                                 : static_cast<std::int32_t>(
                                       Primitive(ValueAt(pos, def, slot), PrimitiveType::Int32, name));
        }
        else if constexpr (std::is_same_v<M, float>)
        {
            const auto bits = slot.Direct ? static_cast<std::uint32_t>(Int32At(pos))
                                          : static_cast<std::uint32_t>(Primitive(
                                                ValueAt(pos, def, slot), PrimitiveType::Single, name));
            member = std::bit_cast<float>(bits);
        }
        else if constexpr (std::is_same_v<M, bool>)
        {
            member = slot.Direct ? _bytes[pos] != 0
                                 : Primitive(ValueAt(pos, def, slot), PrimitiveType::Boolean, name) != 0;
        }
        else if constexpr (std::is_enum_v<M>)
        {
            // An enum written in place by id, whose layout holds value__ at a known place: read there.
            if (_bytes[pos] == ClassWithIdRecord &&
                def.Members[static_cast<std::size_t>(slot.Member)].Type != BinaryType::Primitive)
            {
                const std::int32_t layout = _index.LayoutOf(Int32At(pos + 5));
                const LevelMemberSlot& value = _classes[layout].Value;
                if (_classes[layout].Enum == EnumIndex<M> && value.Direct && value.Offset >= 0)
                {
                    member = EnumValue<M>(Int32At(pos + 9 + static_cast<std::size_t>(value.Offset)), name);
                    return;
                }
            }
            member = Enum<M>(ValueAt(pos, def, slot), name);
        }
        else if constexpr (std::is_same_v<M, std::optional<std::string>>)
        {
            member = Text(ValueAt(pos, def, slot), name);
        }
        else if constexpr (std::is_same_v<M, std::optional<Grid>>)
        {
            // A cell written in place by id whose layout is packed: its X and Y follow the record's ids.
            if (_bytes[pos] == ClassWithIdRecord &&
                def.Members[static_cast<std::size_t>(slot.Member)].Type != BinaryType::Primitive)
            {
                const LevelClassBinding& cell = _classes[_index.LayoutOf(Int32At(pos + 5))];
                if (cell.Record == RecordIndex<Grid> && cell.PackedCell)
                {
                    Count(1);
                    member = Grid(Int32At(pos + 9), Int32At(pos + 13));
                    return;
                }
            }
            member = GridValue(ValueAt(pos, def, slot), name);
        }
        else if constexpr (std::is_same_v<M, std::optional<GridArray>>)
        {
            member = Grids(ValueAt(pos, def, slot), name);
        }
        else
        {
            static_assert(IsSaveList<M>::value, "a record member of a kind the level files do not have");
            member = List<typename IsSaveList<M>::Element>(ValueAt(pos, def, slot), name);
        }
    }

    static std::uint64_t Primitive(const NrbfValueView& value, PrimitiveType type, std::string_view member)
    {
        if (!value.IsPrimitive() || value.Type != type)
        {
            WrongPrimitive(member, type);
        }
        return value.Bits;
    }

    std::optional<std::string> Text(const NrbfValueView& value, std::string_view member) const
    {
        if (value.IsNull())
        {
            return std::nullopt;
        }
        const NrbfIndexEntry* text = value.IsReference() ? _index.Find(value.Id) : nullptr;
        if (text == nullptr || text->Kind != NrbfIndexEntry::String)
        {
            throw UserLevelFormatError("member " + std::string(member) + " does not hold a text");
        }
        return std::string(_index.Text(*text));
    }

    // The class instance a value refers to, when its layout is bound as `expected` says.
    template <class Expected>
    const NrbfIndexEntry& Class(const NrbfValueView& value, Expected expected, std::string_view member,
                                const std::string& (*className)()) const
    {
        const NrbfIndexEntry* object = value.IsReference() ? _index.Find(value.Id) : nullptr;
        if (object == nullptr || !object->IsClass() || !expected(_classes[object->Kind]))
        {
            throw UserLevelFormatError("member " + std::string(member) + " does not hold a " + className());
        }
        return *object;
    }

    template <class R> static const std::string& ClassNameOf()
    {
        static const std::string name = FullClassName<R>();
        return name;
    }

    template <class E> static const std::string& EnumNameOf()
    {
        static const std::string name = StreamEnum<E>::FullName;
        return name;
    }

    template <class E> E Enum(const NrbfValueView& value, std::string_view member) const
    {
        const NrbfIndexEntry& object = Class(
            value, [](const LevelClassBinding& b) { return b.Enum == EnumIndex<E>; }, member, &EnumNameOf<E>);
        const LevelClassBinding& binding = _classes[object.Kind];
        if (!binding.Value.Present())
        {
            throw UserLevelFormatError("enum value of " + std::string(member) + " has no value__");
        }
        const ClassDefinition& def = _index.ClassOf(object);
        const std::size_t pos = PositionOf(object, def, binding.Value);
        const auto raw = binding.Value.Direct
                             ? Int32At(pos)
                             : static_cast<std::int32_t>(static_cast<std::uint32_t>(Primitive(
                                   ValueAt(pos, def, binding.Value), PrimitiveType::Int32, member)));
        return EnumValue<E>(raw, member);
    }

    template <class E> static E EnumValue(std::int32_t raw, std::string_view member)
    {
        const auto result = static_cast<E>(raw);
        if (!StreamEnum<E>::Valid(result))
        {
            RejectEnum(member, StreamEnum<E>::FullName, raw);
        }
        return result;
    }

    [[noreturn, gnu::cold, gnu::noinline]] static void RejectEnum(std::string_view member,
                                                                  const char* enumName, std::int32_t raw)
    {
        throw RecordRejected("member " + std::string(member) + " holds " + enumName + " value " +
                             std::to_string(raw) + ", which has no meaning");
    }

    std::optional<Grid> GridValue(const NrbfValueView& value, std::string_view member)
    {
        if (value.IsNull())
        {
            return std::nullopt;
        }
        return Record<Grid>(Class(
            value, [](const LevelClassBinding& b) { return b.Record == RecordIndex<Grid>; }, member,
            &ClassNameOf<Grid>));
    }

    std::optional<GridArray> Grids(const NrbfValueView& value, std::string_view member)
    {
        if (value.IsNull())
        {
            return std::nullopt;
        }
        const NrbfIndexEntry* array = value.IsReference() ? _index.Find(value.Id) : nullptr;
        if (array == nullptr || array->Kind != NrbfIndexEntry::Array)
        {
            throw UserLevelFormatError("member " + std::string(member) + " does not hold an array");
        }
        const auto view = _index.Array(*array);
        Count(view.Count);
        GridArray grids;
        grids.reserve(view.Count);
        NrbfElementCursor elements(_index, view);
        for (std::size_t i = 0; i < view.Count; ++i)
        {
            grids.push_back(GridValue(elements.Next(), member));
        }
        return grids;
    }

    template <class T> SaveList<T> List(const NrbfValueView& value, std::string_view member)
    {
        if (value.IsNull())
        {
            return std::nullopt;
        }
        const NrbfIndexEntry* list = value.IsReference() ? _index.Find(value.Id) : nullptr;
        if (list == nullptr || !list->IsClass() || _classes[list->Kind].ListOf != RecordIndex<T>)
        {
            throw UserLevelFormatError("member " + std::string(member) + " does not hold a list of " +
                                       ClassNameOf<T>());
        }
        const LevelClassBinding& binding = _classes[list->Kind];
        const ClassDefinition& def = _index.ClassOf(*list);
        const NrbfIndexEntry* items = nullptr;
        if (binding.Items.Present())
        {
            const NrbfValueView itemsValue =
                ValueAt(PositionOf(*list, def, binding.Items), def, binding.Items);
            items = itemsValue.IsReference() ? _index.Find(itemsValue.Id) : nullptr;
            items = items != nullptr && items->Kind == NrbfIndexEntry::Array ? items : nullptr;
        }
        if (items == nullptr || !binding.Size.Present())
        {
            throw UserLevelFormatError("list of " + std::string(member) + " has no items or size");
        }
        const std::size_t sizePos = PositionOf(*list, def, binding.Size);
        const std::int32_t size = binding.Size.Direct
                                      ? Int32At(sizePos)
                                      : static_cast<std::int32_t>(static_cast<std::uint32_t>(
                                            Primitive(ValueAt(sizePos, def, binding.Size),
                                                      PrimitiveType::Int32, std::string(member) + "._size")));
        const auto view = _index.Array(*items);
        if (size < 0 || static_cast<std::size_t>(size) > view.Count)
        {
            throw UserLevelFormatError("list of " + std::string(member) + " has size " +
                                       std::to_string(size) + " but " + std::to_string(view.Count) +
                                       " slots");
        }
        Count(static_cast<std::size_t>(size));
        std::vector<T> result;
        result.reserve(static_cast<std::size_t>(size));
        NrbfElementCursor elements(_index, view);
        for (std::int32_t i = 0; i < size; ++i)
        {
            const NrbfValueView element = elements.Next();
            if (element.IsNull())
            {
                _warnings.push_back("dropped null element " + std::to_string(i) + " of " +
                                    std::string(member));
                continue;
            }
            const NrbfIndexEntry& object = Class(
                element, [](const LevelClassBinding& b) { return b.Record == RecordIndex<T>; }, member,
                &ClassNameOf<T>);
            try
            {
                result.push_back(Record<T>(object));
            }
            catch (const RecordRejected& rejected)
            {
                _warnings.push_back("dropped element " + std::to_string(i) + " of " + std::string(member) +
                                    ": " + rejected.what());
            }
        }
        return result;
    }

    const NrbfIndex& _index;
    const std::uint8_t* _bytes;
    const LevelClassTable& _classes;
    std::vector<std::string>& _warnings;
    std::size_t _records = 0;
};

template <class R>
std::optional<R> Decode(std::span<const std::uint8_t> bytes, const Platform::Serial::NrbfLimits& limits,
                        std::vector<std::string>& warnings)
{
    const NrbfIndex index = Platform::Serial::NrbfScanner(limits).Scan(bytes);
    const NrbfIndexEntry* root = index.Find(index.RootId());
    if (root == nullptr || !root->IsClass())
    {
        return std::nullopt;
    }
    const LevelClassTable classes(index.Classes());
    if (classes[root->Kind].Record != RecordIndex<R>)
    {
        return std::nullopt;
    }
    RecordFiller filler(index, classes, warnings);
    try
    {
        return filler.Record<R>(*root);
    }
    catch (const RecordRejected& rejected)
    {
        throw UserLevelFormatError(rejected.what());
    }
}

} // namespace

std::optional<UserLevelData> UserLevelDecoder::DecodeLevel(std::span<const std::uint8_t> bytes,
                                                           std::vector<std::string>& warnings) const
{
    if (_path == Path::SinglePassFirst)
    {
        if (auto level = UserLevelSinglePassDecoder(_limits).DecodeLevel(bytes))
        {
            return level;
        }
    }
    return Decode<UserLevelData>(bytes, _limits, warnings);
}

std::optional<UserLevelMetaData> UserLevelDecoder::DecodeMetaData(std::span<const std::uint8_t> bytes,
                                                                  std::vector<std::string>& warnings) const
{
    if (_path == Path::SinglePassFirst)
    {
        if (auto meta = UserLevelSinglePassDecoder(_limits).DecodeMetaData(bytes))
        {
            return meta;
        }
    }
    return Decode<UserLevelMetaData>(bytes, _limits, warnings);
}

} // namespace Vantrel::Engine::UserLevelEditor
