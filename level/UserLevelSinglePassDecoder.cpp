#include "level/UserLevelSinglePassDecoder.h"

#include "level/LevelObjectIds.h"
#include "level/LevelRecordLayout.h"
#include "level/LevelRecordShapeLearner.h"
#include "level/LevelStreamDeclined.h"
#include "level/LevelStreamLayouts.h"
#include "level/UserLevelSerializer.h"
#include "platform/serial/ClassDefinition.h"
#include "platform/serial/RecordType.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

using Platform::Serial::BinaryType;
using Platform::Serial::ClassDefinition;
using Platform::Serial::FixedPrimitiveSize;
using Platform::Serial::IsValuePrimitive;
using Platform::Serial::MemberInfo;
using Platform::Serial::NrbfLimits;
using Platform::Serial::PrimitiveType;
using Platform::Serial::RecordType;

namespace
{

template <class T> struct IsSaveList : std::false_type
{
};
template <class T> struct IsSaveList<SaveList<T>> : std::true_type
{
    using Element = T;
};

constexpr std::uint8_t Type(RecordType type)
{
    return static_cast<std::uint8_t>(type);
}

using Wait = LevelObjectIds::Wait;
using Pending = LevelObjectIds::Pending;
using Layout = LevelStreamLayout;
using MemberStep = LevelStreamLayout::MemberStep;

class SinglePass;
using RecordFill = void (*)(SinglePass&, void*, const Layout&);
using ItemsFill = void (*)(SinglePass&, void*, std::size_t, std::size_t);

class SinglePass
{
public:
    SinglePass(std::span<const std::uint8_t> bytes, const NrbfLimits& limits)
        : _data(bytes.data()), _size(bytes.size()), _limits(limits),
          _budget(limits.ValueBudget(bytes.size())),
          // Writers number objects from one counter, about one for every 16 to 30 bytes.
          _ids(bytes.size() / 4 + 16, bytes.size() / 16 + 64)
    {
    }

    template <class R> R Run()
    {
        if (_size > _limits.MaxStreamBytes || _size > static_cast<std::size_t>(INT32_MAX) ||
            _limits.MaxDepth < 2)
        {
            DeclineLevelStream();
        }
        Need(17);
        if (_data[0] != Type(RecordType::SerializedStreamHeader))
        {
            DeclineLevelStream();
        }
        _pos = 1;
        const std::int32_t root = I32();
        (void)I32();
        const std::int32_t major = I32();
        const std::int32_t minor = I32();
        if (root <= 0 || major != 1 || minor != 0)
        {
            DeclineLevelStream();
        }
        R result;
        _ids.Want(root, Pending{Wait::Root, static_cast<std::int16_t>(RecordIndex<R>), 0, &result});
        while (true)
        {
            const std::uint8_t type = U8();
            switch (static_cast<RecordType>(type))
            {
            case RecordType::MessageEnd:
                CheckLimits();
                if (_pos != _size || _ids.Awaited() != 0)
                {
                    DeclineLevelStream();
                }
                return result;
            case RecordType::BinaryLibrary:
                Library();
                break;
            case RecordType::ClassWithId:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::SystemClassWithMembersAndTypes:
                TopClass(type);
                break;
            case RecordType::BinaryObjectString:
                InPlaceText();
                break;
            case RecordType::BinaryArray:
            case RecordType::ArraySingleObject:
                TopArray(type);
                break;
            default:
                DeclineLevelStream();
            }
        }
    }

    template <class R> void FillRecord(R& record, const Layout& layout, int depth)
    {
        Count(1);
        if constexpr (std::is_same_v<R, Grid>)
        {
            if (layout.Binding.PackedCell && layout.FixedSize >= 0)
            {
                Need(static_cast<std::size_t>(layout.FixedSize));
                record = Grid(Int32At(_pos), Int32At(_pos + 4));
                _pos += static_cast<std::size_t>(layout.FixedSize);
                return;
            }
        }
        if constexpr (ShapedFields<R>(std::make_index_sequence<FieldCount<R>>{}))
        {
            if (ShapedFill(record, layout, depth))
            {
                return;
            }
        }
        ClearFields(record, std::make_index_sequence<FieldCount<R>>{});
        for (const MemberStep step : layout.Steps)
        {
            const int field = step.Field;
            if (step.Size != 0)
            {
                if (step.Size == MemberStep::Variable)
                {
                    DeclineLevelStream();
                }
                Need(step.Size);
                if (field >= 0)
                {
                    if (!step.Direct)
                    {
                        DeclineLevelStream();
                    }
                    PrimitiveField(record, field, std::make_index_sequence<FieldCount<R>>{});
                }
                _pos += step.Size;
            }
            else if (field < 0)
            {
                (void)SkipValue(depth, false);
            }
            else
            {
                ValueField(record, field, depth, std::make_index_sequence<FieldCount<R>>{});
            }
        }
    }

    // Writers put the records of one kind one after another. The records that follow one just filled, of
    // its layout and awaited the same way, are filled here as the top-level loop would fill them, without
    // going back through it.
    template <class R> void FillFollowing(const Layout& layout, Wait as)
    {
        while (_size - _pos >= 9 && _data[_pos] == Type(RecordType::ClassWithId) &&
               Int32At(_pos + 5) == layout.Id)
        {
            const std::int32_t id = Int32At(_pos + 1);
            const Pending pending = _ids.Awaiting(id);
            if (pending.Op != as || pending.Record != RecordIndex<R>)
            {
                return;
            }
            (void)_ids.Claim(id);
            _pos += 9;
            Spend(layout.MemberCount);
            if constexpr (std::is_same_v<R, Grid>)
            {
                if (as == Wait::Cell)
                {
                    auto& cell = *static_cast<std::optional<Grid>*>(pending.Dest);
                    cell.emplace();
                    FillRecord(*cell, layout, 1);
                    continue;
                }
            }
            FillRecord(*static_cast<R*>(pending.Dest), layout, 1);
        }
    }

    template <class T> void FillList(SaveList<T>& list, const Layout& layout, int depth)
    {
        const LevelClassBinding& binding = layout.Binding;
        if (!binding.Items.Present() || !binding.Size.Present() || !binding.Size.Direct)
        {
            DeclineLevelStream();
        }
        std::int32_t items = 0;
        std::int32_t size = -1;
        const auto& members = layout.Def.Members;
        for (std::size_t m = 0; m < members.size(); ++m)
        {
            const auto index = static_cast<std::int32_t>(m);
            if (index == binding.Items.Member)
            {
                if (members[m].Type == BinaryType::Primitive || U8() != Type(RecordType::MemberReference))
                {
                    DeclineLevelStream();
                }
                items = I32();
            }
            else if (index == binding.Size.Member)
            {
                size = I32();
            }
            else
            {
                SkipMember(members[m], depth);
            }
        }
        if (size < 0)
        {
            DeclineLevelStream();
        }
        list.emplace();
        _ids.Want(items, Pending{Wait::Items, static_cast<std::int16_t>(RecordIndex<T>), size, &*list});
    }

    template <class T> void FillItems(std::vector<T>& items, std::size_t size, std::size_t count)
    {
        // Each of the first size elements is a reference of five bytes: all there before room is made.
        if (size > count || size > (_size - _pos) / 5)
        {
            DeclineLevelStream();
        }
        Count(size);
        CheckLimits();
        items.resize(size);
        for (std::size_t i = 0; i < size; ++i)
        {
            if (_data[_pos] != Type(RecordType::MemberReference))
            {
                DeclineLevelStream();
            }
            const std::int32_t id = Int32At(_pos + 1);
            _pos += 5;
            _ids.Want(id, Pending{Wait::Element, static_cast<std::int16_t>(RecordIndex<T>), 0, &items[i]});
        }
        SkipElements(count - size, 1);
    }

private:
    // A record of a shaped kind read in one step when its bytes repeat its layout's shape; false, with
    // nothing read, when they do not (the record is then read member by member, which declines what is
    // wrong with it). It checks and fills what the member-by-member read checks and fills; the ids it
    // claims and awaits decline the same streams in any order.
    template <class R> bool ShapedFill(R& record, const Layout& layout, int depth)
    {
        LevelRecordShape& shape = layout.Shape;
        if (shape.Is == LevelRecordShape::State::Unknown)
        {
            LevelRecordShapeLearner<R>::Learn(layout, {_data + _pos, _size - _pos}, _layouts);
        }
        if (shape.Is != LevelRecordShape::State::Usable || shape.Bytes > _size - _pos ||
            depth + 1 > _limits.MaxDepth)
        {
            return false;
        }
        return FillShaped(record, shape, std::make_index_sequence<FieldCount<R>>{});
    }
    template <class R, std::size_t... F>
    bool FillShaped(R& record, const LevelRecordShape& shape, std::index_sequence<F...>)
    {
        const std::size_t base = _pos;
        if (!(Repeats<FieldType<R, F>>(shape.Fields[F], base) && ...))
        {
            return false;
        }
        Count(1);
        (Take(record.*(std::get<F>(LevelRecordLayout<R>::Fields).Member), shape.Fields[F], base), ...);
        _pos = base + shape.Bytes;
        return true;
    }
    // Whether a record's bytes at base repeat a field's head.
    template <class M> bool Repeats(const LevelRecordShape::Member& member, std::size_t base) const
    {
        if constexpr (std::is_arithmetic_v<M>)
        {
            return true;
        }
        else
        {
            const std::size_t at = base + member.Offset;
            return member.Head == 0 || (_data[at] == member.Head &&
                                        (member.Layout == nullptr || Int32At(at + 5) == member.LayoutId));
        }
    }
    // Fills one field from a record whose bytes at base repeat the shape; a field no member fills is cleared.
    template <class M> void Take(M& member, const LevelRecordShape::Member& shaped, std::size_t base)
    {
        if (shaped.Offset == LevelRecordShape::Absent)
        {
            Clear(member);
            return;
        }
        const std::size_t at = base + shaped.Offset;
        if constexpr (std::is_arithmetic_v<M>)
        {
            if constexpr (std::is_same_v<M, std::int32_t>)
                member = Int32At(at);
            else if constexpr (std::is_same_v<M, float>)
                member = std::bit_cast<float>(Int32At(at));
            else if constexpr (std::is_same_v<M, bool>)
                member = _data[at] != 0;
            else
                DeclineLevelStream();
        }
        else if constexpr (std::is_same_v<M, std::optional<Grid>>)
        {
            if (shaped.Layout == nullptr)
            {
                member.reset();
                _ids.Want(Int32At(at + 1),
                          Pending{Wait::Cell, static_cast<std::int16_t>(RecordIndex<Grid>), 0, &member});
                return;
            }
            ClaimInPlace(at, *shaped.Layout);
            Count(1);
            member.emplace(Int32At(at + 9), Int32At(at + 13));
        }
        else
        {
            static_assert(std::is_enum_v<M>);
            ClaimInPlace(at, *shaped.Layout);
            const auto value = static_cast<M>(
                Int32At(at + 9 + static_cast<std::size_t>(shaped.Layout->Binding.Value.Offset)));
            if (!StreamEnum<M>::Valid(value))
            {
                DeclineLevelStream();
            }
            member = value;
        }
    }
    void ClaimInPlace(std::size_t at, const Layout& nested)
    {
        const Pending before = _ids.Claim(Int32At(at + 1));
        if (before.Op != Wait::Free && before.Op != Wait::Loose)
        {
            DeclineLevelStream();
        }
        Spend(nested.MemberCount);
    }

    // The checked reads.
    [[gnu::always_inline]] void Need(std::size_t bytes) const
    {
        if (bytes > _size - _pos)
        {
            DeclineLevelStream();
        }
    }
    [[gnu::always_inline]] std::uint8_t U8()
    {
        Need(1);
        return _data[_pos++];
    }
    std::int32_t Int32At(std::size_t pos) const
    {
        std::int32_t value = 0;
        std::memcpy(&value, _data + pos, 4);
        return value;
    }
    [[gnu::always_inline]] std::int32_t I32()
    {
        Need(4);
        const std::int32_t value = Int32At(_pos);
        _pos += 4;
        return value;
    }
    std::string_view String()
    {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7)
        {
            const std::uint8_t byte = U8();
            if (shift == 28 && (byte & 0xF8) != 0)
            {
                DeclineLevelStream();
            }
            length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0)
            {
                break;
            }
        }
        if (length > _limits.MaxStringBytes)
        {
            DeclineLevelStream();
        }
        Need(length);
        const std::string_view text(reinterpret_cast<const char*>(_data + _pos), length);
        _pos += length;
        return text;
    }
    // A text this pass has checked, from its length prefix.
    std::string_view TextAt(std::size_t pos) const
    {
        std::size_t length = 0;
        for (int shift = 0;; shift += 7)
        {
            const std::uint8_t byte = _data[pos++];
            length |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0)
            {
                return {reinterpret_cast<const char*>(_data + pos), length};
            }
        }
    }

    // The value budget, the object and record counts are summed as the stream is read and checked before
    // anything is sized from the stream and at its end: what a stream makes between two checks is bounded by
    // its own bytes, and a stream over a limit is declined either way.
    void Spend(std::size_t units) { _spent += units; }
    void Count(std::size_t records) { _records += records; }
    void CheckLimits() const
    {
        if (_spent + _ids.Objects() * _limits.ObjectUnits > _budget || _ids.Objects() > _limits.MaxObjects ||
            _records > UserLevelSerializer::MaxRecords)
        {
            DeclineLevelStream();
        }
    }

    void Library()
    {
        const std::int32_t id = I32();
        (void)String();
        if (id == 0 || KnownLibrary(id) ||
            _libraries.size() >= std::min<std::size_t>(_limits.MaxLibraries, 64))
        {
            DeclineLevelStream();
        }
        _libraries.push_back(id);
    }
    bool KnownLibrary(std::int32_t id) const
    {
        return std::find(_libraries.begin(), _libraries.end(), id) != _libraries.end();
    }

    // Class layouts.
    const Layout& ReadLayout(std::int32_t id, bool system)
    {
        ClassDefinition def;
        def.Name = std::string(String());
        const std::int32_t count = I32();
        if (count < 0 || count > _limits.MaxMembers || static_cast<std::size_t>(count) * 2 > _size - _pos)
        {
            DeclineLevelStream();
        }
        Spend(static_cast<std::size_t>(count) * _limits.LayoutMemberUnits);
        def.Members.resize(static_cast<std::size_t>(count));
        for (auto& member : def.Members)
        {
            member.Name = std::string(String());
        }
        for (auto& member : def.Members)
        {
            const std::uint8_t type = U8();
            if (type > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
            {
                DeclineLevelStream();
            }
            member.Type = static_cast<BinaryType>(type);
        }
        for (auto& member : def.Members)
        {
            switch (member.Type)
            {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                member.Primitive = static_cast<PrimitiveType>(U8());
                if (!IsValuePrimitive(member.Primitive))
                {
                    DeclineLevelStream();
                }
                break;
            case BinaryType::SystemClass:
                member.TypeName = std::string(String());
                break;
            case BinaryType::Class:
                member.TypeName = std::string(String());
                member.LibraryId = I32();
                if (!KnownLibrary(member.LibraryId))
                {
                    DeclineLevelStream();
                }
                break;
            default:
                break;
            }
        }
        def.IsSystemClass = system;
        if (!system)
        {
            def.LibraryId = I32();
            if (!KnownLibrary(def.LibraryId))
            {
                DeclineLevelStream();
            }
        }
        LevelStreamLayout layout = LevelStreamLayout::Of(std::move(def));
        // A record class with a member the record does not have reads with a warning: the document's way.
        if (layout.Binding.Record >= 0 &&
            std::find(layout.FieldOf.begin(), layout.FieldOf.end(), -1) != layout.FieldOf.end())
        {
            DeclineLevelStream();
        }
        return _layouts.Add(id, std::move(layout));
    }

    static bool IsClassRecord(std::uint8_t type)
    {
        return type == Type(RecordType::ClassWithId) || type == Type(RecordType::ClassWithMembersAndTypes) ||
               type == Type(RecordType::SystemClassWithMembersAndTypes);
    }

    // The object id of a class record whose type byte was read and, for a record of a layout met before, the
    // id of the object that brought the layout.
    struct ClassHead
    {
        std::int32_t Id = 0;
        std::int32_t LayoutId = 0;
    };
    [[gnu::always_inline]] ClassHead Head(std::uint8_t type)
    {
        if (type != Type(RecordType::ClassWithId))
        {
            return {I32(), 0};
        }
        Need(8);
        const ClassHead head{Int32At(_pos), Int32At(_pos + 4)};
        _pos += 8;
        return head;
    }
    // The layout of a class record whose head was read, after claiming its id and spending its values.
    const Layout& ClassRecord(std::uint8_t type, const ClassHead& head)
    {
        const Layout& layout =
            type == Type(RecordType::ClassWithId)
                ? _layouts.Of(head.LayoutId)
                : ReadLayout(head.Id, type == Type(RecordType::SystemClassWithMembersAndTypes));
        Spend(layout.MemberCount);
        return layout;
    }

    // A class record written in place as a value of an object at the depth.
    [[gnu::always_inline]] const Layout& InPlaceClass(std::uint8_t type, int depth)
    {
        if (!IsClassRecord(type) || depth + 1 > _limits.MaxDepth)
        {
            DeclineLevelStream();
        }
        const ClassHead head = Head(type);
        const Pending before = _ids.Claim(head.Id);
        if (before.Op != Wait::Free && before.Op != Wait::Loose)
        {
            DeclineLevelStream();
        }
        return ClassRecord(type, head);
    }

    [[gnu::always_inline]] void TopClass(std::uint8_t type)
    {
        const ClassHead head = Head(type);
        const Pending pending = _ids.Claim(head.Id);
        const Layout& layout = ClassRecord(type, head);
        switch (pending.Op)
        {
        case Wait::Free:
        case Wait::Loose:
            SkipValues(layout, 1);
            return;
        case Wait::Root:
        case Wait::Element:
            if (layout.Binding.Record != pending.Record)
            {
                DeclineLevelStream();
            }
            RecordFillTable[static_cast<std::size_t>(pending.Record)](*this, pending.Dest, layout);
            return;
        case Wait::Cell:
        {
            if (layout.Binding.Record != RecordIndex<Grid>)
            {
                DeclineLevelStream();
            }
            auto& cell = *static_cast<std::optional<Grid>*>(pending.Dest);
            cell.emplace();
            FillRecord(*cell, layout, 1);
            FillFollowing<Grid>(layout, Wait::Cell);
            return;
        }
        case Wait::List:
            if (layout.Binding.ListOf != pending.Record)
            {
                DeclineLevelStream();
            }
            ListFillTable[static_cast<std::size_t>(pending.Record)](*this, pending.Dest, layout);
            return;
        default:
            DeclineLevelStream();
        }
    }

    void InPlaceText()
    {
        const std::int32_t id = I32();
        const Pending before = _ids.Claim(id, Wait::Text, static_cast<std::int32_t>(_pos));
        if (before.Op != Wait::Free && before.Op != Wait::Loose)
        {
            DeclineLevelStream();
        }
        (void)String();
    }

    void TopArray(std::uint8_t type)
    {
        const std::int32_t id = I32();
        const Pending pending = _ids.Claim(id);
        if (type == Type(RecordType::BinaryArray))
        {
            // One dimension, from zero, of records.
            const std::uint8_t arrayType = U8();
            const std::int32_t rank = I32();
            if (arrayType != 0 || rank != 1 || rank > _limits.MaxRank)
            {
                DeclineLevelStream();
            }
        }
        const std::int32_t length = I32();
        if (length < 0)
        {
            DeclineLevelStream();
        }
        if (type == Type(RecordType::BinaryArray))
        {
            const std::uint8_t element = U8();
            if (element == static_cast<std::uint8_t>(BinaryType::Primitive) ||
                element > static_cast<std::uint8_t>(BinaryType::StringArray))
            {
                DeclineLevelStream(); // primitives, or no valid element type
            }
            if (element == static_cast<std::uint8_t>(BinaryType::SystemClass))
            {
                (void)String();
            }
            else if (element == static_cast<std::uint8_t>(BinaryType::Class))
            {
                (void)String();
                if (!KnownLibrary(I32()))
                {
                    DeclineLevelStream();
                }
            }
        }
        const auto count = static_cast<std::size_t>(length);
        _totalElements += count;
        if (count > _limits.MaxTotalElements || _totalElements > _limits.MaxTotalElements)
        {
            DeclineLevelStream();
        }
        Spend(count);
        CheckLimits();
        switch (pending.Op)
        {
        case Wait::Free:
        case Wait::Loose:
            SkipElements(count, 1);
            return;
        case Wait::Items:
            ItemsFillTable[static_cast<std::size_t>(pending.Record)](
                *this, pending.Dest, static_cast<std::size_t>(pending.Aux), count);
            return;
        case Wait::Cells:
            FillCells(*static_cast<std::optional<GridArray>*>(pending.Dest), count);
            return;
        default:
            DeclineLevelStream();
        }
    }

    // Values nothing is filled from, checked and stepped over.
    void SkipValues(const Layout& layout, int depth)
    {
        if (layout.FixedSize >= 0)
        {
            Need(static_cast<std::size_t>(layout.FixedSize));
            _pos += static_cast<std::size_t>(layout.FixedSize);
            return;
        }
        for (const MemberInfo& member : layout.Def.Members)
        {
            SkipMember(member, depth);
        }
    }
    void SkipMember(const MemberInfo& member, int depth)
    {
        if (member.Type != BinaryType::Primitive)
        {
            (void)SkipValue(depth, false);
            return;
        }
        const std::size_t size = FixedPrimitiveSize(member.Primitive);
        if (size == 0)
        {
            DeclineLevelStream();
        }
        Need(size);
        _pos += size;
    }
    std::size_t NullRun(std::uint8_t type)
    {
        const std::size_t run =
            type == Type(RecordType::ObjectNullMultiple256) ? U8() : static_cast<std::size_t>(I32());
        if (run == 0 || run > static_cast<std::size_t>(INT32_MAX))
        {
            DeclineLevelStream();
        }
        return run;
    }
    // A value record of an object at the depth; the length of a run of nulls, or 0 for any other value.
    std::size_t SkipValue(int depth, bool inArray)
    {
        const std::uint8_t type = U8();
        switch (static_cast<RecordType>(type))
        {
        case RecordType::ObjectNull:
            return 0;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple:
            if (!inArray)
            {
                DeclineLevelStream();
            }
            return NullRun(type);
        case RecordType::MemberReference:
            _ids.WantLoose(I32());
            return 0;
        case RecordType::BinaryObjectString:
            if (depth + 1 > _limits.MaxDepth)
            {
                DeclineLevelStream();
            }
            InPlaceText();
            return 0;
        default:
            SkipValues(InPlaceClass(type, depth), depth + 1);
            return 0;
        }
    }
    void SkipElements(std::size_t count, int depth)
    {
        std::size_t read = 0;
        while (read < count)
        {
            const std::size_t run = SkipValue(depth, true);
            if (run > count - read)
            {
                DeclineLevelStream();
            }
            read += run == 0 ? 1 : run;
        }
    }

    void FillCells(std::optional<GridArray>& cells, std::size_t count)
    {
        Count(count);
        CheckLimits();
        cells.emplace(count);
        std::size_t i = 0;
        while (i < count)
        {
            const std::uint8_t type = U8();
            if (type == Type(RecordType::ObjectNull))
            {
                ++i;
            }
            else if (type == Type(RecordType::ObjectNullMultiple256) ||
                     type == Type(RecordType::ObjectNullMultiple))
            {
                const std::size_t run = NullRun(type);
                if (run > count - i)
                {
                    DeclineLevelStream();
                }
                i += run;
            }
            else
            {
                CellValue(type, (*cells)[i++], 1);
            }
        }
    }

    // A cell value whose record type was read, of an object at the depth: in place, or by reference to a
    // cell that comes later.
    void CellValue(std::uint8_t type, std::optional<Grid>& cell, int depth)
    {
        if (type == Type(RecordType::MemberReference))
        {
            _ids.Want(I32(), Pending{Wait::Cell, static_cast<std::int16_t>(RecordIndex<Grid>), 0, &cell});
            return;
        }
        const Layout& layout = InPlaceClass(type, depth);
        if (layout.Binding.Record != RecordIndex<Grid>)
        {
            DeclineLevelStream();
        }
        cell.emplace();
        FillRecord(*cell, layout, depth + 1);
    }

    template <class R, std::size_t... F> static void ClearFields(R& record, std::index_sequence<F...>)
    {
        (Clear(record.*(std::get<F>(LevelRecordLayout<R>::Fields).Member)), ...);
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

    template <class R, std::size_t... F> void PrimitiveField(R& record, int field, std::index_sequence<F...>)
    {
        (void)((field == static_cast<int>(F) &&
                (Primitive(record.*(std::get<F>(LevelRecordLayout<R>::Fields).Member)), true)) ||
               ...);
    }
    template <class M> void Primitive(M& member) const
    {
        if constexpr (std::is_same_v<M, std::int32_t>)
            member = Int32At(_pos);
        else if constexpr (std::is_same_v<M, float>)
            member = std::bit_cast<float>(Int32At(_pos));
        else if constexpr (std::is_same_v<M, bool>)
            member = _data[_pos] != 0;
        else
            DeclineLevelStream();
    }

    template <class R, std::size_t... F>
    void ValueField(R& record, int field, int depth, std::index_sequence<F...>)
    {
        (void)((field == static_cast<int>(F) &&
                (Value(record.*(std::get<F>(LevelRecordLayout<R>::Fields).Member), depth), true)) ||
               ...);
    }
    template <class M> void Value(M& member, int depth)
    {
        if constexpr (std::is_arithmetic_v<M>)
        {
            DeclineLevelStream();
        }
        else if constexpr (std::is_enum_v<M>)
        {
            member = EnumValue<M>(depth);
        }
        else if constexpr (std::is_same_v<M, std::optional<std::string>>)
        {
            TextValue(member, depth);
        }
        else if constexpr (std::is_same_v<M, std::optional<Grid>>)
        {
            const std::uint8_t type = U8();
            if (type == Type(RecordType::ObjectNull))
            {
                member.reset();
                return;
            }
            CellValue(type, member, depth);
        }
        else if constexpr (std::is_same_v<M, std::optional<GridArray>>)
        {
            if (const std::int32_t id = Reference(member))
            {
                _ids.Want(id, Pending{Wait::Cells, -1, 0, &member});
            }
        }
        else
        {
            static_assert(IsSaveList<M>::value, "a record member of a kind the level files do not have");
            if (const std::int32_t id = Reference(member))
            {
                _ids.Want(id, Pending{Wait::List,
                                      static_cast<std::int16_t>(RecordIndex<typename IsSaveList<M>::Element>),
                                      0, &member});
            }
        }
    }
    // The id a list or array value refers to, or 0 for null (the member left empty).
    template <class M> std::int32_t Reference(M& member)
    {
        const std::uint8_t type = U8();
        if (type == Type(RecordType::ObjectNull))
        {
            member.reset();
            return 0;
        }
        if (type != Type(RecordType::MemberReference))
        {
            DeclineLevelStream();
        }
        const std::int32_t id = I32();
        if (id == 0)
        {
            DeclineLevelStream();
        }
        return id;
    }

    template <class E> E EnumValue(int depth)
    {
        const Layout& layout = InPlaceClass(U8(), depth);
        const LevelMemberSlot& value = layout.Binding.Value;
        if (layout.Binding.Enum != EnumIndex<E> || !value.Present() || !value.Direct)
        {
            DeclineLevelStream();
        }
        std::int32_t raw = 0;
        if (layout.FixedSize >= 0 && value.Offset >= 0)
        {
            Need(static_cast<std::size_t>(layout.FixedSize));
            raw = Int32At(_pos + static_cast<std::size_t>(value.Offset));
            _pos += static_cast<std::size_t>(layout.FixedSize);
        }
        else
        {
            const auto& members = layout.Def.Members;
            for (std::size_t m = 0; m < members.size(); ++m)
            {
                if (static_cast<std::int32_t>(m) == value.Member)
                {
                    raw = I32();
                }
                else
                {
                    SkipMember(members[m], depth + 1);
                }
            }
        }
        const auto result = static_cast<E>(raw);
        if (!StreamEnum<E>::Valid(result))
        {
            DeclineLevelStream();
        }
        return result;
    }

    void TextValue(std::optional<std::string>& member, int depth)
    {
        const std::uint8_t type = U8();
        if (type == Type(RecordType::ObjectNull))
        {
            member.reset();
        }
        else if (type == Type(RecordType::BinaryObjectString))
        {
            if (depth + 1 > _limits.MaxDepth)
            {
                DeclineLevelStream();
            }
            const std::size_t at = _pos + 4;
            InPlaceText();
            member.emplace(TextAt(at));
        }
        else if (type == Type(RecordType::MemberReference))
        {
            member.emplace(TextAt(_ids.TextPosition(I32())));
        }
        else
        {
            DeclineLevelStream();
        }
    }

    template <class... R>
    static constexpr std::array<RecordFill, sizeof...(R)> RecordFills(LevelTypeList<R...>)
    {
        return std::array<RecordFill, sizeof...(R)>{[](SinglePass& pass, void* dest, const Layout& layout)
                                                    {
                                                        pass.FillRecord(*static_cast<R*>(dest), layout, 1);
                                                        pass.FillFollowing<R>(layout, Wait::Element);
                                                    }...};
    }
    template <class... R> static constexpr std::array<RecordFill, sizeof...(R)> ListFills(LevelTypeList<R...>)
    {
        return std::array<RecordFill, sizeof...(R)>{[](SinglePass& pass, void* dest, const Layout& layout) {
            pass.FillList(*static_cast<SaveList<R>*>(dest), layout, 1);
        }...};
    }
    template <class... R> static constexpr std::array<ItemsFill, sizeof...(R)> ItemsFills(LevelTypeList<R...>)
    {
        return std::array<ItemsFill, sizeof...(R)>{
            [](SinglePass& pass, void* dest, std::size_t size, std::size_t count)
            { pass.FillItems(*static_cast<std::vector<R>*>(dest), size, count); }...};
    }

    // The fills of each record kind, by record index.
    static const std::array<RecordFill, LevelRecordTypes::Size> RecordFillTable;
    static const std::array<RecordFill, LevelRecordTypes::Size> ListFillTable;
    static const std::array<ItemsFill, LevelRecordTypes::Size> ItemsFillTable;

    const std::uint8_t* _data;
    std::size_t _size;
    std::size_t _pos = 0;
    const NrbfLimits& _limits;
    std::size_t _budget;
    std::size_t _spent = 0;
    std::size_t _records = 0;
    std::size_t _totalElements = 0;
    std::vector<std::int32_t> _libraries;
    LevelObjectIds _ids;
    LevelStreamLayouts _layouts;
};

constexpr std::array<RecordFill, LevelRecordTypes::Size> SinglePass::RecordFillTable =
    SinglePass::RecordFills(LevelRecordTypes{});
constexpr std::array<RecordFill, LevelRecordTypes::Size> SinglePass::ListFillTable =
    SinglePass::ListFills(LevelRecordTypes{});
constexpr std::array<ItemsFill, LevelRecordTypes::Size> SinglePass::ItemsFillTable =
    SinglePass::ItemsFills(LevelRecordTypes{});

template <class R> std::optional<R> Decode(std::span<const std::uint8_t> bytes, const NrbfLimits& limits)
{
    try
    {
        return SinglePass(bytes, limits).Run<R>();
    }
    catch (const LevelStreamDeclined&)
    {
        return std::nullopt;
    }
}

} // namespace

std::optional<UserLevelData>
UserLevelSinglePassDecoder::DecodeLevel(std::span<const std::uint8_t> bytes) const
{
    return Decode<UserLevelData>(bytes, _limits);
}

std::optional<UserLevelMetaData>
UserLevelSinglePassDecoder::DecodeMetaData(std::span<const std::uint8_t> bytes) const
{
    return Decode<UserLevelMetaData>(bytes, _limits);
}

} // namespace Vantrel::Engine::UserLevelEditor
