/*
 * Reads values, strings and array shapes straight from a stream's bytes, moving a position from
 * record to record. Nothing here tests bounds or type codes: the code relies on the scan having
 * checked the bytes and entered each object in _objects. OtherRecord decodes one record, Array
 * decodes an array's header, and EndOf finds where an object stops, which OtherRecord needs to get
 * past an object written in place.
 */
#include "platform/serial/NrbfIndex.h"

#include "platform/serial/BinaryArrayType.h"
#include "platform/serial/RecordType.h"

#include <bit>
#include <cstring>

namespace Vantrel::Platform::Serial
{
namespace
{

static_assert(std::endian::native == std::endian::little, "values are read in place as little-endian");

// Moves pos past the length prefix of a string the scan has checked, and returns the length.
std::size_t ReadLength(std::span<const std::uint8_t> bytes, std::size_t& pos)
{
    // There is no limit on the shift; the loop ends because a checked prefix has a last byte
    // without the high bit.
    std::size_t length = 0;
    for (int shift = 0;; shift += 7)
    {
        const std::uint8_t byte = bytes[pos++];
        length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
        {
            return length;
        }
    }
}

void SkipLengthPrefixed(std::span<const std::uint8_t> bytes, std::size_t& pos)
{
    const std::size_t length = ReadLength(bytes, pos);
    pos += length;
}

} // namespace

// Meant for the two types without a fixed size: whatever is not Decimal is stepped over as a UTF-8
// char.
NrbfValueView NrbfIndex::ReadVariablePrimitive(std::size_t& pos, PrimitiveType type) const
{
    NrbfValueView value;
    value.Kind = NrbfValue::Kind::Primitive;
    value.Type = type;
    if (type == PrimitiveType::Decimal)
    {
        SkipLengthPrefixed(_bytes, pos);
        return value;
    }
    const std::uint8_t lead = _bytes[pos];
    // Any other lead counts as four bytes, so invalid leads have to be refused before this point.
    pos += lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
    return value;
}

// Expects pos on a record's type byte. nullRun may be null; otherwise it receives the length of a
// run of nulls and 0 for everything else. A single ObjectNull also leaves 0, so callers count 0 as
// one element.
NrbfValueView NrbfIndex::OtherRecord(std::size_t& pos, std::size_t* nullRun, bool advance) const
{
    if (nullRun != nullptr)
    {
        *nullRun = 0;
    }
    while (true)
    {
        NrbfValueView value;
        switch (static_cast<RecordType>(_bytes[pos]))
        {
        case RecordType::BinaryLibrary:
            // Type byte and four-byte id, then the name. A library record is not a value, so the
            // loop goes on to the record behind it.
            pos += 5;
            SkipLengthPrefixed(_bytes, pos);
            continue;
        case RecordType::ObjectNull:
            pos += 1;
            return value;
        case RecordType::ObjectNullMultiple256:
            if (nullRun != nullptr)
            {
                *nullRun = _bytes[pos + 1];
            }
            pos += 2;
            return value;
        case RecordType::ObjectNullMultiple:
            // The run length is four bytes here against one above, hence the step of 5 instead of
            // 2.
            if (nullRun != nullptr)
            {
                *nullRun = static_cast<std::size_t>(Int32At(pos + 1));
            }
            pos += 5;
            return value;
        case RecordType::MemberReference:
            value.Kind = NrbfValue::Kind::Reference;
            value.Id = Int32At(pos + 1);
            pos += 5;
            return value;
        case RecordType::MemberPrimitiveTyped:
        {
            const auto type = static_cast<PrimitiveType>(_bytes[pos + 1]);
            pos += 2;
            return ReadPrimitive(pos, type);
        }
        default:
            // An object written in place: its record was scanned, and its entry says where its values lie.
            value.Kind = NrbfValue::Kind::Reference;
            // The id follows the type byte directly, as in a MemberReference. Find's result is
            // dereferenced unchecked, so the object must already be indexed.
            value.Id = Int32At(pos + 1);
            // Without advance, pos stays on this record and the walk through the object is saved;
            // the other cases move pos regardless.
            if (advance)
            {
                pos = EndOf(*_objects.Find(value.Id));
            }
            return value;
        }
    }
}

// The result points into _bytes and is valid only as long as they are.
std::string_view NrbfIndex::Text(const NrbfIndexEntry& string) const
{
    std::size_t pos = string.Begin;
    const std::size_t length = ReadLength(_bytes, pos);
    return {reinterpret_cast<const char*>(_bytes.data()) + pos, length};
}

// Begin depends on the kind: the length prefix for a string, the first member value for a class
// instance, the record's type byte for an array.
std::size_t NrbfIndex::EndOf(const NrbfIndexEntry& object) const
{
    std::size_t pos = object.Begin;
    if (object.Kind == NrbfIndexEntry::String)
    {
        SkipLengthPrefixed(_bytes, pos);
        return pos;
    }
    if (object.IsClass())
    {
        // For a class instance, Kind serves as the index into _valuesSize. A negative size means
        // the values have no fixed width and must be walked member by member.
        const std::int32_t size = _valuesSize[static_cast<std::size_t>(object.Kind)];
        if (size >= 0)
        {
            return pos + static_cast<std::size_t>(size);
        }
        for (const auto& member : ClassOf(object).Members)
        {
            SkipMember(pos, member);
        }
        return pos;
    }
    const NrbfArrayView array = Array(object);
    pos = array.ElementsBegin;
    if (array.ElementType == BinaryType::Primitive)
    {
        const std::size_t size = FixedPrimitiveSize(array.ElementPrimitive);
        // A size of 0 marks a type of varying width. Otherwise no walk is needed: 1000 elements of
        // 8 bytes end 8000 bytes on.
        if (size != 0)
        {
            return pos + array.Count * size;
        }
        for (std::size_t i = 0; i < array.Count; ++i)
        {
            (void)ReadPrimitive(pos, array.ElementPrimitive);
        }
        return pos;
    }
    for (std::size_t read = 0; read < array.Count;)
    {
        std::size_t run = 0;
        (void)ReadRecord(pos, &run);
        // One record can stand for several elements: with Count 5, a reference, a run of three
        // nulls and a reference take read to 1, 4 and 5.
        read += run > 0 ? run : 1;
    }
    return pos;
}

// Works the shape out from the header on each call. The three single-dimension forms differ only
// in how they give the element type; BinaryArray spells out rank, lengths and type.
NrbfArrayView NrbfIndex::Array(const NrbfIndexEntry& array) const
{
    NrbfArrayView view;
    std::size_t pos = array.Begin;
    const auto form = static_cast<RecordType>(_bytes[pos]);
    // Past the type byte and the four-byte object id, which every array form starts with.
    pos += 5;
    if (form != RecordType::BinaryArray)
    {
        view.Count = static_cast<std::size_t>(Int32At(pos));
        pos += 4;
        if (form == RecordType::ArraySinglePrimitive)
        {
            view.ElementType = BinaryType::Primitive;
            view.ElementPrimitive = static_cast<PrimitiveType>(_bytes[pos++]);
        }
        else
        {
            view.ElementType =
                form == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
        }
        view.ElementsBegin = pos;
        return view;
    }
    const auto type = static_cast<BinaryArrayType>(_bytes[pos++]);
    const auto rank = static_cast<std::size_t>(Int32At(pos));
    pos += 4;
    // The product of all lengths: 3 by 4 gives 12, and a zero length makes the array empty.
    view.Count = 1;
    for (std::size_t i = 0; i < rank; ++i, pos += 4)
    {
        view.Count *= static_cast<std::size_t>(Int32At(pos));
    }
    if (HasLowerBounds(type))
    {
        // One bound per dimension. They shift indices but not the number of elements, so they are
        // skipped.
        pos += 4 * rank;
    }
    view.ElementType = static_cast<BinaryType>(_bytes[pos++]);
    // The extra type information has to be passed exactly, or ElementsBegin would land inside it.
    switch (view.ElementType)
    {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        // Also set for PrimitiveArray, whose elements are records and not bare values, so users of
        // the view must test ElementType before relying on ElementPrimitive.
        view.ElementPrimitive = static_cast<PrimitiveType>(_bytes[pos++]);
        break;
    case BinaryType::SystemClass:
        SkipLengthPrefixed(_bytes, pos);
        break;
    case BinaryType::Class:
        SkipLengthPrefixed(_bytes, pos);
        // The library id behind the class name.
        pos += 4;
        break;
    default:
        break;
    }
    view.ElementsBegin = pos;
    return view;
}

} // namespace Vantrel::Platform::Serial
