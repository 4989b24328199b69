/*
 * Walks a serialised stream once from front to back and fills an index with where objects lie and
 * how their classes are laid out, stepping over member values instead of decoding them. Run reads
 * the header and then top-level records; ReadObjectRecord and ReadValueRecord call each other for
 * records nested in members and arrays, with TryQuickValue and TryClassWithId as shortcuts for
 * common cases. They share the cursor position, the nesting depth and the spent budget. A class
 * layout must be read before a record can use it by id, while references to objects may point
 * forward and are settled in Finish.
 */
#include "platform/serial/NrbfScanner.h"

#include "platform/serial/BinaryArrayType.h"
#include "platform/serial/IdIndex.h"
#include "platform/serial/NrbfByteCursor.h"
#include "platform/serial/NrbfError.h"
#include "platform/serial/NrbfValueStep.h"
#include "platform/serial/RecordType.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace Vantrel::Platform::Serial
{
namespace
{

// Gives the raw byte as a number, so a value that matches no RecordType can still be reported.
std::string RecordName(std::uint8_t type)
{
    return "record type " + std::to_string(static_cast<int>(type));
}

// The parts of the index a scan fills in.
struct ScanTargets
{
    // Refers to the same index whose fields the other references fill in, so a layout stored by
    // AddClassId can be found through LayoutOf straight away, while the scan is still running.
    const NrbfIndex& Index;
    std::vector<ClassDefinition>& Classes;
    std::vector<std::int32_t>& ValuesSize;
    NrbfObjectTable& Objects;
    std::vector<std::int32_t>& LayoutByPositiveId;
    std::vector<std::int32_t>& LayoutByNegativeId;
    IdIndex& LayoutBySparseId;
};

// Holds the state of one scan: the counters start at zero and are not reset, so an object serves
// for a single Run. The cursor base supplies the data, the position and the bounds-checked reads
// that the methods here build on.
class ScanPass : private NrbfByteCursor
{
public:
    // The limits and the targets are kept by reference and must outlive the pass. The value budget
    // is worked out once, from the length of the whole stream.
    ScanPass(std::span<const std::uint8_t> data, const NrbfLimits& limits, const ScanTargets& targets)
        : NrbfByteCursor(data, limits.MaxStringBytes), _limits(limits),
          _budget(limits.ValueBudget(data.size())), _targets(targets), _classDefs(targets.Classes),
          _objects(targets.Objects), _valuesSize(targets.ValuesSize)
    {
    }

    // Handles top-level records until the end record. The outputs are set by ReadHeader, before it
    // is known whether the rest of the stream is sound, so they mean something only if Run returns
    // without throwing.
    void Run(ObjectId& rootId, std::int32_t& headerId)
    {
        if (_data.size() > _limits.MaxStreamBytes)
        {
            Fail("stream of " + std::to_string(_data.size()) + " bytes exceeds the limit", 0);
        }
        ReadHeader(rootId, headerId);
        // Writers spend about 17 to 30 bytes on an object and half of them are written in place.
        // Writers number objects and in-place values from one counter, about one for every 16 to 30 bytes.
        _objects.Reserve(_data.size() / 16 + 16, _data.size() / 16 + 16);
        while (true)
        {
            // Taken before the type byte is read, so that faults and array entries can name the
            // start of the record.
            const std::size_t offset = _pos;
            const std::uint8_t type = U8("a record type");
            switch (static_cast<RecordType>(type))
            {
            case RecordType::MessageEnd:
                Finish(rootId);
                return;
            case RecordType::ClassWithId:
                // The shortcut leaves the position just after the type byte when it declines, so
                // ReadObjectRecord can start again from the object id.
                if (!TryClassWithId())
                {
                    ReadObjectRecord(RecordType::ClassWithId, offset);
                }
                break;
            case RecordType::BinaryLibrary:
                ReadLibrary();
                break;
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                ReadObjectRecord(static_cast<RecordType>(type), offset);
                break;
            default:
                // Nulls, references and typed primitives end up here too: they stand for values
                // inside an object or array, not for objects of their own.
                Fail("unexpected " + RecordName(type) + " between objects", offset);
            }
        }
    }

private:
    void Spend(std::size_t units, std::size_t offset)
    {
        // Compares with what is left instead of adding first: _spent never exceeds _budget, so the
        // subtraction cannot wrap, whereas a sum could. With a budget of 1000 and 990 spent, 10
        // units pass and 11 fail.
        if (units > _budget - _spent)
        {
            Fail("the stream decodes to more values than its " + std::to_string(_data.size()) +
                     " bytes allow (a budget of " + std::to_string(_budget) + ")",
                 offset);
        }
        _spent += units;
    }

    // Reads a new object's id and takes its place in the table at once (the content follows), so that an id
    // used again inside the object's own record is caught as well. The place is to be filled in before the
    // table is used again.
    NrbfIndexEntry& NewObjectId(const char* what, ObjectId& id)
    {
        const std::size_t offset = _pos;
        id = I32(what);
        if (id == 0)
        {
            Fail(std::string("object id 0 in ") + what, offset);
        }
        if (_objects.ObjectCount() >= _limits.MaxObjects)
        {
            Fail("too many objects", offset);
        }
        // The object is paid for before Claim makes room for it, so the table cannot outgrow the
        // budget.
        Spend(_limits.ObjectUnits, offset);
        NrbfIndexEntry* slot = _objects.Claim(id);
        if (slot == nullptr)
        {
            Fail("object id " + std::to_string(id) + " is used twice", offset);
        }
        return *slot;
    }

    void ReadHeader(ObjectId& rootId, std::int32_t& headerId)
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
        // Kept for Finish, which can tell whether the root exists only after the last record and
        // then reports the fault at this place in the header.
        _rootOffset = rootOffset;
        rootId = root;
        headerId = header;
    }

    void ReadLibrary()
    {
        // The name is stepped over before the id is judged, so a name that is cut short is
        // reported ahead of a bad id.
        const std::size_t offset = _pos;
        const ObjectId id = I32("a library record");
        (void)SkipLengthPrefixed("a library name");
        if (id == 0 || _libraries.Find(id).has_value())
        {
            Fail("library id " + std::to_string(id) + " is zero or used twice", offset);
        }
        if (_libraries.Size() >= _limits.MaxLibraries)
        {
            Fail("too many libraries", offset);
        }
        // Only the presence of an id is ever asked for, so the stored 0 carries no meaning.
        _libraries.Insert(id, 0);
    }

    // A library has to be declared earlier in the stream than its first use. Unlike object
    // references, library ids are not held back for a check at the end.
    ObjectId KnownLibrary(const char* what)
    {
        const std::size_t offset = _pos;
        const ObjectId id = I32(what);
        if (!_libraries.Find(id).has_value())
        {
            Fail("reference to unknown library id " + std::to_string(id), offset);
        }
        return id;
    }

    // Reads what follows a type code: a primitive type byte, a class name, or a class name and
    // then a library id. Other types have nothing to read. A null typeName means the caller does
    // not need the name; it is then skipped, but the library id is still checked.
    void ReadAdditionalInfo(BinaryType type, PrimitiveType& primitive, std::string* typeName,
                            ObjectId& library)
    {
        switch (type)
        {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            primitive = ReadPrimitiveType("a member type");
            break;
        case BinaryType::SystemClass:
            if (typeName != nullptr)
                *typeName = LengthPrefixedString("a class name");
            else
                (void)SkipLengthPrefixed("a class name");
            break;
        case BinaryType::Class:
            if (typeName != nullptr)
                *typeName = LengthPrefixedString("a class name");
            else
                (void)SkipLengthPrefixed("a class name");
            library = KnownLibrary("a class type");
            break;
        default:
            break;
        }
    }

    // Reads a full class description, stores it as a new layout and returns its index, leaving the
    // position at the first member value. The caller must fill in the slot before reading those
    // values, because objects nested in them claim places in the same table.
    std::size_t ReadClassLayout(bool system, bool inPlace, NrbfIndexEntry*& slot)
    {
        ClassDefinition def;
        ObjectId id = 0;
        slot = &NewObjectId("a class record", id);
        def.Name = LengthPrefixedString("a class name");
        const std::size_t countOffset = _pos;
        const std::int32_t count = Count("member count", _limits.MaxMembers);
        // A member takes at least two bytes, one for the length of its name and one for its type.
        // A count of 100 with 150 bytes left needs 200 and is refused here, before memory for the
        // members is taken.
        if (static_cast<std::size_t>(count) * 2 > Remaining())
        {
            Fail("member count " + std::to_string(count) + " exceeds the stream", countOffset);
        }
        Spend(static_cast<std::size_t>(count) * _limits.LayoutMemberUnits, countOffset);
        def.Members.resize(static_cast<std::size_t>(count));
        // The stream stores members by column: all names, then all types, then the extra type
        // information. The three loops therefore cannot be merged into one.
        for (auto& member : def.Members)
        {
            member.Name = LengthPrefixedString("a member name");
        }
        for (auto& member : def.Members)
        {
            member.Type = ReadBinaryType("a member type");
        }
        for (auto& member : def.Members)
        {
            ReadAdditionalInfo(member.Type, member.Primitive, &member.TypeName, member.LibraryId);
        }
        def.IsSystemClass = system;
        def.IsValueType = inPlace;
        if (!system)
        {
            // The library id comes after the member information and exists only for non-system
            // classes.
            def.LibraryId = KnownLibrary("a class record");
        }
        const std::size_t index = _classDefs.size();
        // The layout is registered before the object's own values are read, so an object nested in
        // them may already use it, as the next node of a linked list does.
        AddClassId(id, index);
        const std::vector<NrbfValueStep> plan = NrbfValueStep::PlanOf(def);
        const bool fixed =
            std::all_of(plan.begin(), plan.end(),
                        [](const NrbfValueStep& step) { return step.Kind == NrbfValueStep::Op::FixedRun; });
        // A size of -1 marks a layout whose values must be walked step by step. Otherwise the size
        // comes from the first step alone, which relies on PlanOf joining neighbouring fixed-size
        // members into one run. A class without members has an empty plan and size 0.
        _valuesSize.push_back(fixed ? static_cast<std::int32_t>(plan.empty() ? 0 : plan.front().Bytes) : -1);
        // The steps of this layout form a half-open range in the shared list. If 7 steps are
        // stored and the plan has 3, the range is 7 to 10. It is computed before the insertion
        // below, which changes the size.
        _info.push_back(ClassInfo{static_cast<std::uint32_t>(def.Members.size()), _valuesSize.back(),
                                  static_cast<std::uint32_t>(_steps.size()),
                                  static_cast<std::uint32_t>(_steps.size() + plan.size())});
        _steps.insert(_steps.end(), plan.begin(), plan.end());
        _classDefs.push_back(std::move(def));
        return index;
    }

    // Class layouts by the id of their first record: the small ids writers give them (negative for layouts
    // met in place) index two arrays, any other id goes to the index.
    void AddClassId(ObjectId id, std::size_t index)
    {
        // Widened to 64 bits first, because the lowest 32-bit value has no positive counterpart in
        // 32 bits.
        const std::int64_t magnitude = id < 0 ? -static_cast<std::int64_t>(id) : id;
        if (magnitude < DenseClassIds)
        {
            auto& dense = id < 0 ? _targets.LayoutByNegativeId : _targets.LayoutByPositiveId;
            // Grows the array just far enough and marks the gaps with -1, meaning no layout. Id -5
            // has magnitude 5, so an empty negative array grows to 6 entries and the last one
            // receives the index.
            if (static_cast<std::size_t>(magnitude) >= dense.size())
            {
                dense.resize(static_cast<std::size_t>(magnitude) + 1, -1);
            }
            dense[static_cast<std::size_t>(magnitude)] = static_cast<std::int32_t>(index);
            return;
        }
        _targets.LayoutBySparseId.Insert(id, static_cast<std::int64_t>(index));
    }

    std::int32_t FindClassId(ObjectId id) const { return _targets.Index.LayoutOf(id); }

    // Charges one unit per member before the values are read. TryClassWithId has already paid for
    // its members and so calls ReadMemberValues directly.
    void ReadMembers(std::size_t classIndex, std::size_t offset)
    {
        Spend(_classDefs[classIndex].Members.size(), offset);
        ReadMemberValues(classIndex);
    }

    void ReadMemberValues(std::size_t classIndex)
    {
        // The steps are read by index: reading a value in place may add layouts and move the steps.
        const std::uint32_t first = _info[classIndex].FirstStep;
        const std::uint32_t last = _info[classIndex].EndStep;
        for (std::size_t s = first; s < last; ++s)
        {
            // Copied, not referenced, for the same reason: the vector may be reallocated while
            // this step is being carried out.
            const NrbfValueStep step = _steps[s];
            switch (step.Kind)
            {
            case NrbfValueStep::Op::FixedRun:
                if (step.Bytes <= Remaining())
                {
                    _pos += step.Bytes;
                }
                else
                {
                    // The run does not fit in the stream. Its members are skipped one by one so
                    // that the fault is raised at the member that is cut short, not at the start
                    // of the run.
                    for (std::uint32_t m = 0; m < step.Count; ++m)
                    {
                        SkipPrimitive(_classDefs[classIndex].Members[step.First + m].Primitive);
                    }
                }
                break;
            case NrbfValueStep::Op::Primitive:
                SkipPrimitive(_classDefs[classIndex].Members[step.First].Primitive);
                break;
            case NrbfValueStep::Op::Record:
                if (!TryQuickValue())
                {
                    ReadValueRecord(false);
                }
                break;
            }
        }
    }

    // A value record that is a reference, or a ClassWithId record all of whose checks pass, read in one go.
    // False, with nothing changed, for any other record and whenever a check would fail.
    [[gnu::always_inline]] bool TryQuickValue()
    {
        // The shortest record handled here is a reference: one type byte and four bytes of id.
        // Shorter remainders go to ReadValueRecord, which can still accept a one-byte null.
        if (Remaining() < 5)
        {
            return false;
        }
        const auto type = static_cast<RecordType>(_data[_pos]);
        if (type == RecordType::MemberReference)
        {
            std::int32_t id = 0;
            std::memcpy(&id, _data.data() + _pos + 1, 4);
            // Id 0 is left to ReadValueRecord, which reports it with its offset.
            if (id == 0)
            {
                return false;
            }
            // Notes the id and where it was used. The object may come later in the stream, so
            // nothing is looked up yet.
            _objects.Want(id, _pos + 1);
            _pos += 5;
            return true;
        }
        if (type == RecordType::ClassWithId)
        {
            // TryClassWithId expects the position just after the type byte. It declines without
            // moving, so stepping back one byte restores the state fully.
            ++_pos;
            if (TryClassWithId())
            {
                return true;
            }
            --_pos;
        }
        return false;
    }

    // A ClassWithId record all of whose checks pass, read in one go. False, with nothing changed, when any
    // check would fail: the record is then read the long way, which finds the fault where the reader does.
    [[gnu::always_inline]] bool TryClassWithId()
    {
        // Eight bytes hold the object id and the id of the layout. The depth test refuses the same
        // records as the one in ReadObjectRecord, which increments first and then compares.
        if (Remaining() < 8 || _depth >= _limits.MaxDepth)
        {
            return false;
        }
        std::int32_t id = 0;
        std::int32_t metadata = 0;
        std::memcpy(&id, _data.data() + _pos, 4);
        std::memcpy(&metadata, _data.data() + _pos + 4, 4);
        if (id == 0 || _objects.ObjectCount() >= _limits.MaxObjects)
        {
            return false;
        }
        const std::int32_t index = FindClassId(metadata);
        if (index < 0)
        {
            return false;
        }
        const ClassInfo info = _info[static_cast<std::size_t>(index)];
        // The same total that NewObjectId and ReadMembers would charge in two steps, tested at
        // once so that nothing has been spent if the record is declined.
        const std::size_t units = _limits.ObjectUnits + info.Members;
        if (units > _budget - _spent)
        {
            return false;
        }
        // Claiming is the last check because it changes the table. Past this point the method no
        // longer returns false; a fault in the values throws instead.
        NrbfIndexEntry* slot = _objects.Claim(id);
        if (slot == nullptr)
        {
            return false;
        }
        _spent += units;
        _pos += 8;
        *slot = NrbfIndexEntry{static_cast<std::uint32_t>(_pos), index};
        // Values of a known total size are passed over in one move. If too few bytes are left, the
        // walk below finds the member that is cut short.
        if (info.ValuesSize >= 0 && static_cast<std::size_t>(info.ValuesSize) <= Remaining())
        {
            _pos += static_cast<std::size_t>(info.ValuesSize);
            return true;
        }
        ++_depth;
        ReadMemberValues(static_cast<std::size_t>(index));
        --_depth;
        return true;
    }

    void CountElements(std::size_t count, std::size_t offset)
    {
        // The running total covers the arrays of the whole stream. Testing count by itself as well
        // means that a sum which wrapped around could not slip through.
        _totalElements += count;
        if (count > _limits.MaxTotalElements || _totalElements > _limits.MaxTotalElements)
        {
            Fail("array elements exceed the limit", offset);
        }
        Spend(count, offset);
    }

    // Steps over the elements of an array of any rank, which lie one after another. Primitive
    // elements have no record of their own; elements of other types are value records, and one
    // record may stand for a run of nulls.
    void ReadElements(BinaryType elementType, PrimitiveType elementPrimitive, std::size_t count,
                      std::size_t offset)
    {
        CountElements(count, offset);
        if (elementType == BinaryType::Primitive)
        {
            const std::size_t size = FixedPrimitiveSize(elementPrimitive);
            // Dividing avoids an overflow in count * size. For 1000 four-byte elements with 3000
            // bytes left, 1000 exceeds 750 and the array is refused. A size of 0 means no fixed
            // size, and such elements are taken to need at least one byte.
            if (count > Remaining() / std::max<std::size_t>(size, 1))
            {
                Fail("array of " + std::to_string(count) + " elements exceeds the stream", offset);
            }
            if (size != 0)
            {
                // All there, as checked above.
                _pos += count * size;
                return;
            }
            for (std::size_t i = 0; i < count; ++i)
            {
                SkipPrimitive(elementPrimitive);
            }
            return;
        }
        std::size_t read = 0;
        while (read < count)
        {
            if (TryQuickValue())
            {
                ++read;
                continue;
            }
            const std::size_t elementOffset = _pos;
            const std::size_t nullRun = ReadValueRecord(true);
            if (nullRun == 0)
            {
                ++read;
                continue;
            }
            // Compared with the places still open: with 10 elements and 7 read, a run of 3 fits
            // and a run of 4 fails.
            if (nullRun > count - read)
            {
                Fail("run of " + std::to_string(nullRun) + " nulls overruns its array", elementOffset);
            }
            read += nullRun;
        }
    }

    void ReadBinaryArray(std::size_t offset)
    {
        ObjectId id = 0;
        NrbfIndexEntry& slot = NewObjectId("an array record", id);
        // Arrays are indexed by the start of their record, type byte included, whereas class
        // objects are indexed by their first value and strings by their length prefix. Code that
        // uses the entry has to keep these apart.
        slot = NrbfIndexEntry{static_cast<std::uint32_t>(offset), NrbfIndexEntry::Array};
        const std::size_t typeOffset = _pos;
        const std::uint8_t arrayType = U8("an array record");
        if (arrayType > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset))
        {
            Fail("invalid array type " + std::to_string(static_cast<int>(arrayType)), typeOffset);
        }
        const auto type = static_cast<BinaryArrayType>(arrayType);
        const std::size_t rankOffset = _pos;
        const std::int32_t rank = Count("array rank", _limits.MaxRank);
        const bool single = type == BinaryArrayType::Single || type == BinaryArrayType::SingleOffset ||
                            type == BinaryArrayType::Jagged || type == BinaryArrayType::JaggedOffset;
        if (rank == 0 || (single && rank != 1))
        {
            Fail("invalid array rank " + std::to_string(rank), rankOffset);
        }
        std::size_t count = 1;
        for (std::int32_t i = 0; i < rank; ++i)
        {
            const std::size_t lengthOffset = _pos;
            const std::int32_t length = Count("array length", std::numeric_limits<std::int32_t>::max());
            // Checked before multiplying, so the product stays within the limit and cannot
            // overflow. With a limit of 1000000 and lengths 2000 and 1000, the second step
            // compares 2000 with 1000 and fails. A length of 0 makes the count 0 whatever the
            // other lengths are.
            if (length != 0 && count > _limits.MaxTotalElements / static_cast<std::size_t>(length))
            {
                Fail("array elements exceed the limit", lengthOffset);
            }
            count *= static_cast<std::size_t>(length);
        }
        // The bounds do not affect how many elements follow, but their bytes must be passed to
        // reach the element type.
        if (HasLowerBounds(type))
        {
            for (std::int32_t i = 0; i < rank; ++i)
            {
                (void)I32("array lower bounds");
            }
        }
        const BinaryType elementType = ReadBinaryType("an array element type");
        PrimitiveType elementPrimitive = PrimitiveType::None;
        ObjectId library = 0;
        ReadAdditionalInfo(elementType, elementPrimitive, nullptr, library);
        ReadElements(elementType, elementPrimitive, count, rankOffset);
    }

    void ReadSingleArray(RecordType form, std::size_t offset)
    {
        ObjectId id = 0;
        NrbfIndexEntry& slot = NewObjectId("an array record", id);
        slot = NrbfIndexEntry{static_cast<std::uint32_t>(offset), NrbfIndexEntry::Array};
        const std::size_t lengthOffset = _pos;
        const std::int32_t length = Count("array length", std::numeric_limits<std::int32_t>::max());
        // Object and string arrays go through the same loop in ReadElements, which distinguishes
        // only primitive elements from the rest.
        BinaryType elementType = BinaryType::Object;
        PrimitiveType elementPrimitive = PrimitiveType::None;
        if (form == RecordType::ArraySinglePrimitive)
        {
            elementType = BinaryType::Primitive;
            elementPrimitive = ReadPrimitiveType("an array record");
        }
        else if (form == RecordType::ArraySingleString)
        {
            elementType = BinaryType::String;
        }
        ReadElements(elementType, elementPrimitive, static_cast<std::size_t>(length), lengthOffset);
    }

    // Reads a record that stands for an object (at the top level or in place as a value) and notes where it
    // lies under its id.
    void ReadObjectRecord(RecordType type, std::size_t offset)
    {
        // Limits the recursion through members and elements, and with it the use of the call
        // stack. A top-level record has depth 1. If a fault throws, the depth is not restored, as
        // the pass is given up.
        if (++_depth > _limits.MaxDepth)
        {
            Fail("records nested too deeply", offset);
        }
        switch (type)
        {
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::SystemClassWithMembersAndTypes:
        {
            NrbfIndexEntry* slot = nullptr;
            // A depth above 1 means that the record lies inside another one, and the layout is
            // then marked as a value type. The mark reflects where the layout was first met.
            const std::size_t index =
                ReadClassLayout(type == RecordType::SystemClassWithMembersAndTypes, _depth > 1, slot);
            *slot = NrbfIndexEntry{static_cast<std::uint32_t>(_pos), static_cast<std::int32_t>(index)};
            ReadMembers(index, offset);
            break;
        }
        case RecordType::ClassWithId:
        {
            // Reached when the shortcut has declined. The checks are repeated one at a time, so
            // the first that fails raises its own message and offset.
            ObjectId id = 0;
            NrbfIndexEntry& slot = NewObjectId("a class record", id);
            const std::size_t metaOffset = _pos;
            const ObjectId metadata = I32("a class record");
            const std::int32_t index = FindClassId(metadata);
            if (index < 0)
            {
                Fail("class record refers to unknown class metadata id " + std::to_string(metadata),
                     metaOffset);
            }
            slot = NrbfIndexEntry{static_cast<std::uint32_t>(_pos), index};
            // Holds -1 for a layout without a fixed size, so the sign has to be tested before the
            // cast to an unsigned type.
            const std::int32_t fixed = _valuesSize[static_cast<std::size_t>(index)];
            const std::size_t members = _classDefs[static_cast<std::size_t>(index)].Members.size();
            if (fixed >= 0 && static_cast<std::size_t>(fixed) <= Remaining())
            {
                // All values are fixed-size primitives and all there: one check covers them.
                Spend(members, offset);
                _pos += static_cast<std::size_t>(fixed);
                break;
            }
            ReadMembers(static_cast<std::size_t>(index), offset);
            break;
        }
        case RecordType::BinaryObjectString:
        {
            ObjectId id = 0;
            NrbfIndexEntry& slot = NewObjectId("a string record", id);
            slot = NrbfIndexEntry{static_cast<std::uint32_t>(_pos), NrbfIndexEntry::String};
            (void)SkipLengthPrefixed("a string record");
            break;
        }
        case RecordType::BinaryArray:
            ReadBinaryArray(offset);
            break;
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            ReadSingleArray(type, offset);
            break;
        default:
            Fail("unexpected " + RecordName(static_cast<std::uint8_t>(type)), offset);
        }
        --_depth;
    }

    // Reads the record of a non-primitive member value or array element; returns the length of a run of
    // nulls, or 0 for any other value.
    std::size_t ReadValueRecord(bool inArray)
    {
        while (true)
        {
            const std::size_t offset = _pos;
            const std::uint8_t raw = U8("a value record");
            const auto type = static_cast<RecordType>(raw);
            switch (type)
            {
            case RecordType::BinaryLibrary:
                ReadLibrary();
                // A library may be declared right before the value that needs it. It is not a
                // value itself, so the loop goes on to the next record and no element is counted.
                continue;
            case RecordType::ObjectNull:
                return 0;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple:
            {
                if (!inArray)
                {
                    Fail("run of nulls outside an array", offset);
                }
                const std::size_t run =
                    type == RecordType::ObjectNullMultiple256
                        ? U8("a null run")
                        : static_cast<std::size_t>(
                              Count("null run length", std::numeric_limits<std::int32_t>::max()));
                // An empty run must be refused because 0 is also the result for a single value,
                // and ReadElements would count it as one element.
                if (run == 0)
                {
                    Fail("empty run of nulls", offset);
                }
                return run;
            }
            case RecordType::MemberReference:
            {
                const std::size_t idOffset = _pos;
                const ObjectId id = I32("a reference");
                if (id == 0)
                {
                    Fail("reference to object id 0", idOffset);
                }
                _objects.Want(id, idOffset);
                return 0;
            }
            case RecordType::MemberPrimitiveTyped:
            {
                const PrimitiveType primitive = ReadPrimitiveType("a typed primitive");
                SkipPrimitive(primitive);
                return 0;
            }
            case RecordType::ClassWithId:
                if (!TryClassWithId())
                {
                    ReadObjectRecord(type, offset);
                }
                return 0;
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                ReadObjectRecord(type, offset);
                return 0;
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembers:
                // Relies on Fail throwing, since no break keeps this case from running into the
                // next.
                Fail("class record without member types is not supported", offset);
            default:
                Fail("unexpected " + RecordName(raw) + " as a value", offset);
            }
        }
    }

    // Makes the checks that need the whole stream: nothing follows the end record, objects
    // referred to have appeared, and the root is among them. Faults are reported at the place
    // where the missing id was used.
    void Finish(ObjectId rootId)
    {
        if (_pos != _data.size())
        {
            Fail("data after the end record", _pos);
        }
        if (const auto missing = _objects.FirstWanted())
        {
            Fail("reference to missing object id " + std::to_string(missing->first), missing->second);
        }
        if (!_objects.Contains(rootId))
        {
            Fail("root object id " + std::to_string(rootId) + " never comes", _rootOffset);
        }
    }

    const NrbfLimits& _limits;
    std::size_t _rootOffset = 0;
    std::size_t _totalElements = 0;
    std::size_t _budget = 0;
    // Never more than _budget; Spend and TryClassWithId both test before they add.
    std::size_t _spent = 0;
    int _depth = 0;
    const ScanTargets& _targets;
    std::vector<ClassDefinition>& _classDefs;
    NrbfObjectTable& _objects;
    std::vector<std::int32_t>& _valuesSize;
    // The steps of all layouts end to end; ClassInfo holds the range that belongs to each one.
    std::vector<NrbfValueStep> _steps;
    // Per layout, what a ClassWithId record of it needs at hand.
    struct ClassInfo
    {
        std::uint32_t Members = 0;
        // The same value as in _valuesSize: the byte size of all member values together, or -1 if
        // it is not fixed.
        std::int32_t ValuesSize = -1;
        std::uint32_t FirstStep = 0;
        std::uint32_t EndStep = 0;
    };
    // Runs parallel to _classDefs and _valuesSize: one layout index serves all three, so an entry
    // must be added to each of them together.
    std::vector<ClassInfo> _info;
    // Bounds the two arrays indexed by id, so that a single large id cannot make them huge.
    // Magnitudes up to 65535 use the arrays and 65536 already goes to the sparse index.
    static constexpr std::int64_t DenseClassIds = 65536;
    IdIndex _libraries;
};

} // namespace

NrbfIndex NrbfScanner::Scan(std::span<const std::uint8_t> bytes) const
{
    NrbfIndex index;
    index._bytes = bytes;
    // The targets point into the local index, so both must stay in place until Run has finished.
    // If Run throws, the partly filled index is dropped and the caller receives nothing.
    const ScanTargets targets{index,
                              index._classes,
                              index._valuesSize,
                              index._objects,
                              index._layoutByPositiveId,
                              index._layoutByNegativeId,
                              index._layoutBySparseId};
    ScanPass pass(bytes, _limits, targets);
    pass.Run(index._rootId, index._headerId);
    return index;
}

} // namespace Vantrel::Platform::Serial
