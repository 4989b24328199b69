/*
 * Turns a document graph into stream bytes with one Emitter per call. Run writes the header and
 * then drains a first-in, first-out queue of objects; writing an object's values may write texts
 * and value types on the spot or append further objects to that queue. An id is handed out when an
 * object is first met, before its record exists, which is how shared and circular references come
 * to an end. Bytes are only ever appended, so whatever a record depends on, such as a library,
 * must be emitted before the record's first byte. Any exception drops the partly filled buffer
 * together with the Emitter.
 */
#include "platform/serial/NrbfWriter.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Vantrel::Platform::Serial
{
namespace
{

class Emitter
{
public:
    explicit Emitter(const NrbfDocument& doc) : _doc(doc) {}

    std::vector<std::uint8_t> Run()
    {
        const NrbfObject* root = _doc.Root();
        if (root == nullptr)
        {
            throw std::invalid_argument("document has no root object " + std::to_string(_doc.RootId()));
        }
        // Only a starting capacity to save regrowth; the output may be smaller or larger.
        _out.reserve(_doc.ObjectCount() * 16 + 64);
        const ObjectId rootId = _next++;
        // Registered before anything is written, so a reference back to the root resolves to this
        // id instead of queueing the root again.
        _streamIds.Insert(root->Id, rootId);
        Byte(RecordType::SerializedStreamHeader);
        I32(rootId);
        I32(_doc.HeaderId());
        I32(1);
        I32(0);
        _queue.emplace_back(root, rootId);
        while (!_queue.empty())
        {
            // Copied out of the queue, because the entry is popped next and WriteObject may append
            // to the queue.
            const auto [object, id] = _queue.front();
            _queue.pop_front();
            WriteObject(*object, id);
        }
        Byte(RecordType::MessageEnd);
        // _out is a member, so without the move the return would copy the whole buffer.
        return std::move(_out);
    }

private:
    void U8(std::uint8_t value) { _out.push_back(value); }
    void Byte(RecordType type) { _out.push_back(static_cast<std::uint8_t>(type)); }

    // Emits the low size bytes of value, lowest first: 0x1234 with size 2 gives 34 12. Higher bits
    // are dropped, so size must cover the value.
    void LittleEndian(std::uint64_t value, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i)
        {
            _out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    }

    void I32(std::int32_t value) { LittleEndian(static_cast<std::uint32_t>(value), 4); }

    // Writes the length in bytes, not characters, as groups of 7 bits from the lowest up, with
    // 0x80 set on each byte that has a successor. A length of 300 gives AC 02: 300 & 0x7F is 0x2C,
    // marked as 0xAC, and 300 >> 7 is 2. The loop body runs at least once, so an empty text still
    // writes its single 0 byte.
    void String(const std::string& text)
    {
        if (text.size() > 0x7FFFFFFFu)
        {
            throw std::invalid_argument("text too long for a stream");
        }
        auto length = static_cast<std::uint32_t>(text.size());
        do
        {
            std::uint8_t byte = length & 0x7F;
            length >>= 7;
            if (length != 0)
            {
                byte |= 0x80;
            }
            _out.push_back(byte);
        } while (length != 0);
        _out.insert(_out.end(), text.begin(), text.end());
    }

    // For values whose type is declared once, by the layout or the array, and not repeated beside
    // them. A value of another type could take a different number of bytes and shift everything
    // after it, so a mismatch throws.
    void Primitive(const PrimitiveValue& value, PrimitiveType expected)
    {
        if (value.Type != expected)
        {
            throw std::invalid_argument("primitive value of type " +
                                        std::to_string(static_cast<int>(value.Type)) + " where type " +
                                        std::to_string(static_cast<int>(expected)) + " is declared");
        }
        PrimitiveRaw(value);
    }

    void PrimitiveRaw(const PrimitiveValue& value)
    {
        // None, Null and String have a fixed size of 0 and would otherwise fall through to the
        // last branch and write nothing.
        if (!IsValuePrimitive(value.Type))
        {
            throw std::invalid_argument("invalid primitive type");
        }
        if (value.Type == PrimitiveType::Decimal)
        {
            String(value.Text);
        }
        else if (value.Type == PrimitiveType::Char)
        {
            // Only the byte count, 1 to 4, is checked here, and no length is written in front of
            // the bytes.
            if (value.Text.empty() || value.Text.size() > 4)
            {
                throw std::invalid_argument("char value is not one UTF-8 character");
            }
            _out.insert(_out.end(), value.Text.begin(), value.Text.end());
        }
        else
        {
            LittleEndian(value.Bits, FixedPrimitiveSize(value.Type));
        }
    }

    // Maps a document library id to its stream id, writing the BinaryLibrary record on first use.
    // Because that record lands at the current end of the output, callers run this before the
    // first byte of their own record. Library ids come from the same counter as object ids, so the
    // two never share a number.
    ObjectId Library(ObjectId docId)
    {
        auto it = _libraryIds.find(docId);
        if (it != _libraryIds.end())
        {
            return it->second;
        }
        const std::string* name = _doc.FindLibrary(docId);
        if (name == nullptr)
        {
            throw std::invalid_argument("unknown library id " + std::to_string(docId));
        }
        const ObjectId id = _next++;
        _libraryIds.emplace(docId, id);
        Byte(RecordType::BinaryLibrary);
        I32(id);
        String(*name);
        return id;
    }

    // Writes the extra description that some member or element types need; the remaining types add
    // no bytes. For BinaryType::Class the library must already have gone through Library,
    // otherwise at() throws std::out_of_range.
    void AdditionalInfo(BinaryType type, PrimitiveType primitive, const std::string& typeName,
                        ObjectId library)
    {
        switch (type)
        {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            if (!IsValuePrimitive(primitive))
            {
                throw std::invalid_argument("member of primitive type without a valid primitive type");
            }
            U8(static_cast<std::uint8_t>(primitive));
            break;
        case BinaryType::SystemClass:
            String(typeName);
            break;
        case BinaryType::Class:
            String(typeName);
            I32(_libraryIds.at(library));
            break;
        default:
            break;
        }
    }

    void WriteClass(const ClassObject& object, ObjectId id)
    {
        const ClassDefinition* def = object.Class.get();
        if (def == nullptr || object.Values.size() != def->Members.size())
        {
            throw std::invalid_argument("class object of object id " + std::to_string(id) +
                                        " does not match its layout");
        }
        // Layouts are told apart by the address of the ClassDefinition, not by content: two equal
        // definitions held separately each write a full layout.
        auto known = _classRecords.find(def);
        if (known != _classRecords.end())
        {
            Byte(RecordType::ClassWithId);
            I32(id);
            I32(known->second);
        }
        else
        {
            if (!def->IsSystemClass)
            {
                Library(def->LibraryId);
            }
            // Member types can name libraries of their own, and those records too must precede the
            // class record.
            for (const auto& member : def->Members)
            {
                if (member.Type == BinaryType::Class)
                {
                    Library(member.LibraryId);
                }
            }
            // Registered before the values are written, so a nested value type of the same layout
            // already finds this record and refers to it by id.
            _classRecords.emplace(def, id);
            Byte(def->IsSystemClass ? RecordType::SystemClassWithMembersAndTypes
                                    : RecordType::ClassWithMembersAndTypes);
            I32(id);
            String(def->Name);
            I32(static_cast<std::int32_t>(def->Members.size()));
            // The layout goes out in columns: all names, then all type bytes, then all extra
            // descriptions. For an Int32 member followed by one whose type needs no description,
            // the last column is a single byte.
            for (const auto& member : def->Members)
            {
                String(member.Name);
            }
            for (const auto& member : def->Members)
            {
                U8(static_cast<std::uint8_t>(member.Type));
            }
            for (const auto& member : def->Members)
            {
                AdditionalInfo(member.Type, member.Primitive, member.TypeName, member.LibraryId);
            }
            if (!def->IsSystemClass)
            {
                I32(_libraryIds.at(def->LibraryId));
            }
        }
        // Values follow in member order with no count or names. Null members get one ObjectNull
        // each; runs are merged only for array elements.
        for (std::size_t i = 0; i < def->Members.size(); ++i)
        {
            const MemberInfo& member = def->Members[i];
            if (member.Type == BinaryType::Primitive)
            {
                if (!object.Values[i].IsPrimitive())
                {
                    throw std::invalid_argument("member " + member.Name + " of " + def->Name +
                                                " needs a primitive value");
                }
                Primitive(object.Values[i].AsPrimitive(), member.Primitive);
            }
            else
            {
                ValueRecord(object.Values[i]);
            }
        }
    }

    // Writes a value as a record of its own. The check for a known id comes before the branches
    // that write in place, so a text or value type used twice is written once and then referenced.
    void ValueRecord(const NrbfValue& value)
    {
        switch (value.GetKind())
        {
        case NrbfValue::Kind::Null:
            Byte(RecordType::ObjectNull);
            return;
        case NrbfValue::Kind::Primitive:
            // No declared primitive type applies in this position, so the type byte travels with
            // the value.
            Byte(RecordType::MemberPrimitiveTyped);
            U8(static_cast<std::uint8_t>(value.AsPrimitive().Type));
            PrimitiveRaw(value.AsPrimitive());
            return;
        case NrbfValue::Kind::Reference:
            break;
        }
        const NrbfObject* target = _doc.Find(value.AsReference());
        if (target == nullptr)
        {
            throw std::invalid_argument("reference to missing object id " +
                                        std::to_string(value.AsReference()));
        }
        if (const auto known = _streamIds.Find(target->Id))
        {
            Byte(RecordType::MemberReference);
            I32(static_cast<ObjectId>(*known));
            return;
        }
        if (const StringObject* text = target->AsString())
        {
            const ObjectId id = _next++;
            _streamIds.Insert(target->Id, id);
            Byte(RecordType::BinaryObjectString);
            I32(id);
            String(text->Text);
            return;
        }
        const ClassObject* object = target->AsClass();
        if (object != nullptr && object->Class && object->Class->IsValueType)
        {
            // Nested value types are the only objects written by recursion; the others go through
            // the queue, so a long chain of class objects adds no stack depth. 256 levels pass and
            // the 257th throws.
            if (++_depth > 256)
            {
                throw std::invalid_argument("value types nested too deeply");
            }
            // The counter still advances: with _next at 7 the id is -7 and the next object gets 8,
            // so no number is used twice, whatever its sign.
            const ObjectId id = -(_next++);
            _streamIds.Insert(target->Id, id);
            WriteClass(*object, id);
            --_depth;
            return;
        }
        const ObjectId id = _next++;
        _streamIds.Insert(target->Id, id);
        _queue.emplace_back(target, id);
        Byte(RecordType::MemberReference);
        I32(id);
    }

    // Picks the shortest form for a run of at least 1: one null takes 1 byte, 255 take 2 bytes and
    // 256 take 5.
    void NullRun(std::size_t run)
    {
        if (run == 1)
        {
            Byte(RecordType::ObjectNull);
        }
        else if (run < 256)
        {
            Byte(RecordType::ObjectNullMultiple256);
            U8(static_cast<std::uint8_t>(run));
        }
        else
        {
            Byte(RecordType::ObjectNullMultiple);
            I32(static_cast<std::int32_t>(run));
        }
    }

    void Elements(const ArrayObject& array)
    {
        if (array.ElementType == BinaryType::Primitive)
        {
            for (const auto& element : array.Elements)
            {
                if (!element.IsPrimitive())
                {
                    throw std::invalid_argument("primitive array element is not a primitive");
                }
                Primitive(element.AsPrimitive(), array.ElementPrimitive);
            }
            return;
        }
        // Nulls are held back until a non-null element or the end settles the run's length. The
        // elements null, null, null, A, null become a run of 3, the record of A and a run of 1.
        std::size_t run = 0;
        for (const auto& element : array.Elements)
        {
            if (element.IsNull())
            {
                ++run;
                continue;
            }
            if (run != 0)
            {
                NullRun(run);
                run = 0;
            }
            ValueRecord(element);
        }
        if (run != 0)
        {
            NullRun(run);
        }
    }

    // Checks the shape, writes the header that the array's Form asks for, then hands the elements
    // to Elements, which is the same for all forms.
    void WriteArray(const ArrayObject& array, ObjectId id)
    {
        // Lengths 2 and 3 need 6 elements, and a length of 0 needs none. Empty lengths are refused
        // separately, since the product would stay 1 and match a single element.
        std::size_t count = 1;
        for (std::int32_t length : array.Lengths)
        {
            if (length < 0)
            {
                throw std::invalid_argument("negative array length");
            }
            count *= static_cast<std::size_t>(length);
        }
        if (array.Lengths.empty() || count != array.Elements.size())
        {
            throw std::invalid_argument("array of object id " + std::to_string(id) +
                                        " has elements that differ from its lengths");
        }
        switch (array.Form)
        {
        case RecordType::BinaryArray:
            if (array.ElementType == BinaryType::Class)
            {
                Library(array.ElementLibraryId);
            }
            Byte(RecordType::BinaryArray);
            I32(id);
            U8(static_cast<std::uint8_t>(array.ArrayType));
            I32(static_cast<std::int32_t>(array.Lengths.size()));
            for (std::int32_t length : array.Lengths)
            {
                I32(length);
            }
            // Bounds are written only for array types that have them; for others LowerBounds is
            // ignored.
            if (HasLowerBounds(array.ArrayType))
            {
                if (array.LowerBounds.size() != array.Lengths.size())
                {
                    throw std::invalid_argument("array lower bounds do not match its rank");
                }
                for (std::int32_t bound : array.LowerBounds)
                {
                    I32(bound);
                }
            }
            U8(static_cast<std::uint8_t>(array.ElementType));
            AdditionalInfo(array.ElementType, array.ElementPrimitive, array.ElementTypeName,
                           array.ElementLibraryId);
            break;
        case RecordType::ArraySinglePrimitive:
            if (array.ElementType != BinaryType::Primitive || array.Lengths.size() != 1)
            {
                throw std::invalid_argument("ArraySinglePrimitive needs one dimension of primitives");
            }
            Byte(RecordType::ArraySinglePrimitive);
            I32(id);
            I32(array.Lengths[0]);
            if (!IsValuePrimitive(array.ElementPrimitive))
            {
                throw std::invalid_argument("invalid primitive element type");
            }
            U8(static_cast<std::uint8_t>(array.ElementPrimitive));
            break;
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            if (array.ElementType == BinaryType::Primitive || array.Lengths.size() != 1)
            {
                throw std::invalid_argument("single object or string array needs one dimension of records");
            }
            Byte(array.Form);
            I32(id);
            I32(array.Lengths[0]);
            break;
        default:
            throw std::invalid_argument("invalid array form");
        }
        Elements(array);
    }

    void WriteObject(const NrbfObject& object, ObjectId id)
    {
        if (const ClassObject* instance = object.AsClass())
        {
            WriteClass(*instance, id);
        }
        else if (const StringObject* text = object.AsString())
        {
            // Reached only when the root itself is a text, since ValueRecord writes the others in
            // place and never queues them.
            Byte(RecordType::BinaryObjectString);
            I32(id);
            String(text->Text);
        }
        else
        {
            WriteArray(*object.AsArray(), id);
        }
    }

    // Held by reference, and _queue and _classRecords keep pointers to its objects and layouts, so
    // the document must stay alive and unchanged during Run.
    const NrbfDocument& _doc;
    std::vector<std::uint8_t> _out;
    ObjectId _next = 1;
    int _depth = 0;
    // From document ids to stream ids; an entry means the object has been written, is being
    // written or waits in _queue.
    IdIndex _streamIds;
    std::unordered_map<ObjectId, ObjectId> _libraryIds;
    std::unordered_map<const ClassDefinition*, ObjectId> _classRecords;
    std::deque<std::pair<const NrbfObject*, ObjectId>> _queue;
};

} // namespace

std::vector<std::uint8_t> NrbfWriter::Write(const NrbfDocument& document)
{
    return Emitter(document).Run();
}

} // namespace Vantrel::Platform::Serial
