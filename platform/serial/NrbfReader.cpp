/*
 * Decodes a whole stream into an NrbfDocument in one forward pass. Run reads the header, then
 * takes records until the end record, where Finish settles what could not be known earlier.
 * Objects nest through recursion: ReadObjectRecord reads members or elements, these call
 * ReadValueRecord, and that calls ReadObjectRecord again for an object written in place. The
 * nested object becomes an entry of the document in its own right, and its holder keeps a
 * reference to its id. Errors go through Fail with a stream offset, and the code after such a call
 * relies on it not returning.
 */
#include "platform/serial/NrbfReader.h"

#include "platform/serial/NrbfByteCursor.h"
#include "platform/serial/NrbfError.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform::Serial
{
namespace
{

std::string RecordName(std::uint8_t type)
{
    return "record type " + std::to_string(static_cast<int>(type));
}

// Holds the state of one pass. Run moves the document out at the end, so a Parser serves for one
// stream.
class Parser : private NrbfByteCursor
{
public:
    Parser(std::span<const std::uint8_t> data, const NrbfLimits& limits)
        : NrbfByteCursor(data, limits.MaxStringBytes), _limits(limits),
          _budget(limits.ValueBudget(data.size()))
    {
    }

    NrbfDocument Run()
    {
        if (_data.size() > _limits.MaxStreamBytes)
        {
            Fail("stream of " + std::to_string(_data.size()) + " bytes exceeds the limit", 0);
        }
        ReadHeader();
        // Guesses one object for every 16 bytes. The cap of 65536 is reached at 1 MiB, so a larger
        // stream does not raise the memory asked for before its records are read.
        _doc.Reserve(std::min<std::size_t>(_data.size() / 16, 1u << 16));
        while (true)
        {
            const std::size_t offset = _pos;
            const std::uint8_t type = U8("a record type");
            switch (static_cast<RecordType>(type))
            {
            case RecordType::MessageEnd:
                Finish();
                return std::move(_doc);
            case RecordType::BinaryLibrary:
                ReadLibrary();
                break;
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                // The returned id is not needed here, as the object is already in the document.
                // Nulls, references and typed primitives are values and fall to the default case
                // at this level.
                ReadObjectRecord(static_cast<RecordType>(type), offset, false);
                break;
            default:
                Fail("unexpected " + RecordName(type) + " between objects", offset);
            }
        }
    }

private:
    // Takes units of the value budget before the memory they stand for is taken.
    void Spend(std::size_t units, std::size_t offset)
    {
        // _spent stays at or below _budget, so the subtraction cannot wrap, whereas adding units
        // to _spent first might. With the default limits a stream of 1600 bytes has 262144 + 100 *
        // 12 = 263344 units.
        if (units > _budget - _spent)
        {
            Fail("the stream decodes to more values than its " + std::to_string(_data.size()) +
                     " bytes allow (a budget of " + std::to_string(_budget) + ")",
                 offset);
        }
        _spent += units;
    }

    PrimitiveValue ReadPrimitive(PrimitiveType type)
    {
        PrimitiveValue value;
        value.Type = type;
        const std::size_t size = FixedPrimitiveSize(type);
        if (size != 0)
        {
            // Fixed-size values are little-endian, as the host is.
            Need(size, "a primitive value");
            // Need goes first because memcpy checks no bounds. A value shorter than Bits fills its
            // low bytes and leaves the others as they were initialized.
            std::memcpy(&value.Bits, _data.data() + _pos, size);
            _pos += size;
            return value;
        }
        if (type == PrimitiveType::Decimal)
        {
            value.Text = LengthPrefixedString("a decimal value");
            return value;
        }
        // For the other types without a fixed size, SkipPrimitive moves _pos to the end of the
        // value, and the raw bytes passed over are kept as the text.
        const std::size_t begin = _pos;
        SkipPrimitive(type);
        value.Text.assign(reinterpret_cast<const char*>(_data.data() + begin), _pos - begin);
        return value;
    }

    // Reads a new object's id and takes its place in the document at once (the content follows), so that an
    // id used again inside the object's own record is caught as well.
    ObjectId NewObjectId(const char* what, std::size_t& slot)
    {
        const std::size_t offset = _pos;
        const ObjectId id = I32(what);
        if (id == 0)
        {
            Fail(std::string("object id 0 in ") + what, offset);
        }
        // Both the count and the budget are checked before the insertion, so an object over either
        // limit takes no place in the document.
        if (_doc.ObjectCount() >= _limits.MaxObjects)
        {
            Fail("too many objects", offset);
        }
        Spend(_limits.ObjectUnits, offset);
        // The empty StringObject is a placeholder, whatever the object's kind. ReadObjectRecord
        // replaces it through the slot once the whole record has been read.
        if (!_doc.TryInsert(id, StringObject{}, slot))
        {
            Fail("object id " + std::to_string(id) + " is used twice", offset);
        }
        return id;
    }

    void ReadHeader()
    {
        const std::uint8_t type = U8("the header");
        if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
        {
            Fail("stream does not begin with a header record", 0);
        }
        const std::size_t rootOffset = _pos;
        const std::int32_t root = I32("the header");
        const std::int32_t header = I32("the header");
        const std::size_t versionOffset = _pos;
        const std::int32_t major = I32("the header");
        const std::int32_t minor = I32("the header");
        if (root == 0)
        {
            Fail("header names root id 0", rootOffset);
        }
        if (major != 1 || minor != 0)
        {
            Fail("unsupported stream version " + std::to_string(major) + "." + std::to_string(minor),
                 versionOffset);
        }
        // Kept for Finish: a root object that is missing shows itself at the end of the stream,
        // but the error should point at the header field that names it.
        _rootOffset = rootOffset;
        _doc.SetRootId(root);
        _doc.SetHeaderId(header);
    }

    // Called for library records between objects and for those that stand before a value. Library
    // ids are compared with each other and not with object ids, so a library and an object may
    // share a number.
    void ReadLibrary()
    {
        const std::size_t offset = _pos;
        const ObjectId id = I32("a library record");
        std::string name = LengthPrefixedString("a library name");
        if (id == 0 || _doc.FindLibrary(id) != nullptr)
        {
            Fail("library id " + std::to_string(id) + " is zero or used twice", offset);
        }
        if (_doc.Libraries().size() >= _limits.MaxLibraries)
        {
            Fail("too many libraries", offset);
        }
        _doc.AddLibrary(id, std::move(name));
    }

    // A library must come before its first use, unlike an object, whose references may point
    // forward and are checked in Finish.
    ObjectId KnownLibrary(const char* what)
    {
        const std::size_t offset = _pos;
        const ObjectId id = I32(what);
        if (_doc.FindLibrary(id) == nullptr)
        {
            Fail("reference to unknown library id " + std::to_string(id), offset);
        }
        return id;
    }

    // Additional type information of one member or element type.
    void ReadAdditionalInfo(BinaryType type, PrimitiveType& primitive, std::string& typeName,
                            ObjectId& library)
    {
        // The outputs a type has no information for are left as the caller initialized them, so a
        // String or Object member reads no bytes here.
        switch (type)
        {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            primitive = ReadPrimitiveType("a member type");
            break;
        case BinaryType::SystemClass:
            typeName = LengthPrefixedString("a class name");
            break;
        case BinaryType::Class:
            typeName = LengthPrefixedString("a class name");
            library = KnownLibrary("a class type");
            break;
        default:
            break;
        }
    }

    // Reads a class record up to its member values. The id is claimed first, through NewObjectId,
    // and the values are left to ReadMembers, which needs the finished layout.
    std::shared_ptr<const ClassDefinition> ReadClassLayout(bool system, bool inPlace, ObjectId& id,
                                                           std::size_t& slot)
    {
        auto def = std::make_shared<ClassDefinition>();
        id = NewObjectId("a class record", slot);
        def->Name = LengthPrefixedString("a class name");
        const std::size_t countOffset = _pos;
        const std::int32_t count = Count("member count", _limits.MaxMembers);
        // Each member takes at least a name length and a binary type.
        if (static_cast<std::size_t>(count) * 2 > Remaining())
        {
            Fail("member count " + std::to_string(count) + " exceeds the stream", countOffset);
        }
        Spend(static_cast<std::size_t>(count) * _limits.LayoutMemberUnits, countOffset);
        def->Members.resize(static_cast<std::size_t>(count));
        // The stream holds the members column by column: all names, then all types, then the
        // additional information. The three loops therefore cannot be merged. For an Int32 member
        // A and a String member B the order is A, B, Primitive, String, and then the primitive
        // type of A.
        for (auto& member : def->Members)
        {
            member.Name = LengthPrefixedString("a member name");
        }
        for (auto& member : def->Members)
        {
            member.Type = ReadBinaryType("a member type");
        }
        for (auto& member : def->Members)
        {
            ReadAdditionalInfo(member.Type, member.Primitive, member.TypeName, member.LibraryId);
        }
        def->IsSystemClass = system;
        def->IsValueType = inPlace;
        if (!system)
        {
            def->LibraryId = KnownLibrary("a class record");
        }
        // The index stored is the place the next line fills, so the two lines belong together.
        // They run before the member values are read, which lets an object nested in this very
        // record name the layout through a ClassWithId record.
        _classes.Insert(id, static_cast<std::int64_t>(_classList.size()));
        _classList.push_back(def);
        return def;
    }

    void ReadMembers(ClassObject& object, std::size_t offset)
    {
        // Paid for each instance, not once for a layout: a short ClassWithId record can refer to a
        // layout with thousands of members, and the reserve below takes memory for all of them.
        Spend(object.Class->Members.size(), offset);
        object.Values.reserve(object.Class->Members.size());
        for (const auto& member : object.Class->Members)
        {
            // A primitive member has no record type byte before it, since the layout already gives
            // its type. Other members come as full value records.
            if (member.Type == BinaryType::Primitive)
            {
                object.Values.push_back(NrbfValue::Primitive(ReadPrimitive(member.Primitive)));
            }
            else
            {
                std::size_t nullRun = 0;
                const std::size_t offset = _pos;
                NrbfValue value = ReadValueRecord(false, nullRun);
                if (nullRun != 0)
                {
                    Fail("run of nulls outside an array", offset);
                }
                object.Values.push_back(std::move(value));
            }
        }
    }

    void CountElements(std::size_t count, std::size_t offset)
    {
        // The total runs over all arrays of the stream. Under the default limit of 1000000, two
        // arrays of 600000 elements each pass alone, but the second one fails on the sum.
        _totalElements += count;
        if (count > _limits.MaxTotalElements || _totalElements > _limits.MaxTotalElements)
        {
            Fail("array elements exceed the limit", offset);
        }
        Spend(count, offset);
    }

    void ReadElements(ArrayObject& array, std::size_t count, std::size_t offset)
    {
        CountElements(count, offset);
        if (array.ElementType == BinaryType::Primitive)
        {
            const std::size_t size = FixedPrimitiveSize(array.ElementPrimitive);
            // Fixed-size elements must all be there before anything is allocated; Char and Decimal take a
            // byte at least.
            if (count > Remaining() / std::max<std::size_t>(size, 1))
            {
                Fail("array of " + std::to_string(count) + " elements exceeds the stream", offset);
            }
            array.Elements.reserve(count);
            for (std::size_t i = 0; i < count; ++i)
            {
                array.Elements.push_back(NrbfValue::Primitive(ReadPrimitive(array.ElementPrimitive)));
            }
            return;
        }
        // The count may rightly exceed the bytes left, because one run record covers many nulls.
        // Only the room that separate records could fill is reserved: for 1000 elements with 7
        // bytes left, that is 7.
        array.Elements.reserve(std::min(count, Remaining()));
        while (array.Elements.size() < count)
        {
            std::size_t nullRun = 0;
            const std::size_t elementOffset = _pos;
            NrbfValue value = ReadValueRecord(true, nullRun);
            if (nullRun == 0)
            {
                array.Elements.push_back(std::move(value));
                continue;
            }
            // The loop condition keeps the size below count, so the subtraction cannot wrap. With
            // 3 of 5 elements read, a run of 2 fits and a run of 3 fails.
            if (nullRun > count - array.Elements.size())
            {
                Fail("run of " + std::to_string(nullRun) + " nulls overruns its array", elementOffset);
            }
            // Relies on a default NrbfValue standing for null.
            array.Elements.resize(array.Elements.size() + nullRun);
        }
    }

    ArrayObject ReadBinaryArray(ObjectId& id, std::size_t& slot)
    {
        ArrayObject array;
        array.Form = RecordType::BinaryArray;
        id = NewObjectId("an array record", slot);
        const std::size_t typeOffset = _pos;
        const std::uint8_t arrayType = U8("an array record");
        // Checked before the cast, so that ArrayType holds no value beyond the last enumerator.
        if (arrayType > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset))
        {
            Fail("invalid array type " + std::to_string(static_cast<int>(arrayType)), typeOffset);
        }
        array.ArrayType = static_cast<BinaryArrayType>(arrayType);
        const std::size_t rankOffset = _pos;
        const std::int32_t rank = Count("array rank", _limits.MaxRank);
        // These four forms have one dimension; in a jagged array the nesting comes from elements
        // that are arrays themselves.
        const bool single =
            array.ArrayType == BinaryArrayType::Single || array.ArrayType == BinaryArrayType::SingleOffset ||
            array.ArrayType == BinaryArrayType::Jagged || array.ArrayType == BinaryArrayType::JaggedOffset;
        if (rank == 0 || (single && rank != 1))
        {
            Fail("invalid array rank " + std::to_string(rank), rankOffset);
        }
        std::size_t count = 1;
        for (std::int32_t i = 0; i < rank; ++i)
        {
            const std::size_t lengthOffset = _pos;
            const std::int32_t length = Count("array length", std::numeric_limits<std::int32_t>::max());
            array.Lengths.push_back(length);
            // Tests by division before multiplying, so the product cannot overflow. With a limit
            // of 1000000 and lengths 2000 and 600, 1000000 / 600 gives 1666, and 2000 exceeds it.
            // Once a length of 0 has made count 0, later lengths keep it there.
            if (length != 0 && count > _limits.MaxTotalElements / static_cast<std::size_t>(length))
            {
                Fail("array elements exceed the limit", lengthOffset);
            }
            count *= static_cast<std::size_t>(length);
        }
        // The bounds lie between the lengths and the element type, so they must be read here for
        // the forms that have them. They may be negative and do not affect the element count.
        if (HasLowerBounds(array.ArrayType))
        {
            for (std::int32_t i = 0; i < rank; ++i)
            {
                array.LowerBounds.push_back(I32("array lower bounds"));
            }
        }
        array.ElementType = ReadBinaryType("an array element type");
        ReadAdditionalInfo(array.ElementType, array.ElementPrimitive, array.ElementTypeName,
                           array.ElementLibraryId);
        ReadElements(array, count, rankOffset);
        return array;
    }

    ArrayObject ReadSingleArray(RecordType form, ObjectId& id, std::size_t& slot)
    {
        ArrayObject array;
        array.Form = form;
        id = NewObjectId("an array record", slot);
        const std::size_t lengthOffset = _pos;
        const std::int32_t length = Count("array length", std::numeric_limits<std::int32_t>::max());
        array.Lengths = {length};
        // Only the primitive form is followed by a type byte. For the other two the record type
        // itself tells the element type.
        if (form == RecordType::ArraySinglePrimitive)
        {
            array.ElementType = BinaryType::Primitive;
            array.ElementPrimitive = ReadPrimitiveType("an array record");
        }
        else
        {
            array.ElementType =
                form == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
        }
        ReadElements(array, static_cast<std::size_t>(length), lengthOffset);
        return array;
    }

    // Reads a record that stands for an object (at the top level or in place as a value) and returns its id.
    ObjectId ReadObjectRecord(RecordType type, std::size_t offset, bool inPlace)
    {
        // Bounds the recursion and with it the call stack. A top-level object counts as depth 1,
        // so the default of 64 leaves 63 levels in place below it. A failure skips the decrement
        // below, which does not matter as the parse ends there.
        if (++_depth > _limits.MaxDepth)
        {
            Fail("records nested too deeply", offset);
        }
        ObjectId id = 0;
        std::size_t slot = 0;
        NrbfObject::Content content;
        switch (type)
        {
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::SystemClassWithMembersAndTypes:
        {
            ClassObject object;
            object.Class =
                ReadClassLayout(type == RecordType::SystemClassWithMembersAndTypes, inPlace, id, slot);
            ReadMembers(object, offset);
            content = std::move(object);
            break;
        }
        case RecordType::ClassWithId:
        {
            id = NewObjectId("a class record", slot);
            const std::size_t metaOffset = _pos;
            const ObjectId metadata = I32("a class record");
            // The layout must have come earlier in the stream. All instances share the one
            // ClassDefinition held in _classList.
            const auto known = _classes.Find(metadata);
            if (!known)
            {
                Fail("class record refers to unknown class metadata id " + std::to_string(metadata),
                     metaOffset);
            }
            ClassObject object;
            object.Class = _classList[static_cast<std::size_t>(*known)];
            ReadMembers(object, offset);
            content = std::move(object);
            break;
        }
        case RecordType::BinaryObjectString:
            id = NewObjectId("a string record", slot);
            content = StringObject{LengthPrefixedString("a string record")};
            break;
        case RecordType::BinaryArray:
            content = ReadBinaryArray(id, slot);
            break;
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            content = ReadSingleArray(type, id, slot);
            break;
        default:
            Fail("unexpected " + RecordName(static_cast<std::uint8_t>(type)), offset);
        }
        // The object is looked up by its slot only now, because nested objects may have been added
        // to the document since the slot was given out.
        _doc.ObjectAt(slot).Value = std::move(content);
        --_depth;
        return id;
    }

    // Reads the record of a non-primitive member value or array element. A run of nulls returns null and sets
    // nullRun to its length.
    NrbfValue ReadValueRecord(bool inArray, std::size_t& nullRun)
    {
        nullRun = 0;
        // Loops because library records may stand before the value they belong to; the first
        // record of another kind ends the loop.
        while (true)
        {
            const std::size_t offset = _pos;
            const std::uint8_t raw = U8("a value record");
            const auto type = static_cast<RecordType>(raw);
            switch (type)
            {
            case RecordType::BinaryLibrary:
                ReadLibrary();
                continue;
            case RecordType::ObjectNull:
                return NrbfValue::Null();
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple:
            {
                if (!inArray)
                {
                    Fail("run of nulls outside an array", offset);
                }
                // The short form has a one-byte length, so it covers up to 255 nulls; the long
                // form has a four-byte one.
                const std::size_t run =
                    type == RecordType::ObjectNullMultiple256
                        ? U8("a null run")
                        : static_cast<std::size_t>(
                              Count("null run length", std::numeric_limits<std::int32_t>::max()));
                // A zero length must not get through: callers take nullRun 0 to mean a single
                // value and would store one null for an empty run.
                if (run == 0)
                {
                    Fail("empty run of nulls", offset);
                }
                nullRun = run;
                return NrbfValue::Null();
            }
            case RecordType::MemberReference:
            {
                const std::size_t idOffset = _pos;
                const ObjectId id = I32("a reference");
                if (id == 0)
                {
                    Fail("reference to object id 0", idOffset);
                }
                // The target may come later in the stream, so the id is noted with its offset and
                // checked in Finish. An object in place needs no such note, as its id is in the
                // document before it is returned.
                _references.emplace_back(id, idOffset);
                return NrbfValue::Reference(id);
            }
            case RecordType::MemberPrimitiveTyped:
            {
                const PrimitiveType primitive = ReadPrimitiveType("a typed primitive");
                return NrbfValue::Primitive(ReadPrimitive(primitive));
            }
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return NrbfValue::Reference(ReadObjectRecord(type, offset, true));
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembers:
                Fail("class record without member types is not supported", offset);
            default:
                Fail("unexpected " + RecordName(raw) + " as a value", offset);
            }
        }
    }

    void Finish()
    {
        if (_pos != _data.size())
        {
            Fail("data after the end record", _pos);
        }
        // The references are in stream order, so the error names the earliest one whose object is
        // missing.
        for (const auto& [id, offset] : _references)
        {
            if (!_doc.Contains(id))
            {
                Fail("reference to missing object id " + std::to_string(id), offset);
            }
        }
        if (_doc.Root() == nullptr)
        {
            Fail("root object id " + std::to_string(_doc.RootId()) + " never comes", _rootOffset);
        }
    }

    const NrbfLimits& _limits;
    std::size_t _rootOffset = 0;
    std::size_t _totalElements = 0;
    std::size_t _budget = 0;
    std::size_t _spent = 0;
    int _depth = 0;
    NrbfDocument _doc;
    // Maps the id of a class record to the index of its layout in _classList.
    IdIndex _classes;
    std::vector<std::shared_ptr<const ClassDefinition>> _classList;
    std::vector<std::pair<ObjectId, std::size_t>> _references;
};

} // namespace

NrbfDocument NrbfReader::Read(std::span<const std::uint8_t> bytes) const
{
    // Each call gets a Parser of its own, so no state passes from one stream to the next. The
    // Parser refers to _limits without copying them, which is sound as it does not outlive this
    // call.
    Parser parser(bytes, _limits);
    return parser.Run();
}

} // namespace Vantrel::Platform::Serial
