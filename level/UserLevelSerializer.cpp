/*
 * Converts level and metadata records to and from the object graph of the .NET binary format, and
 * hands byte streams to the writer and the decoder. One schema per record type drives both
 * directions: each field knows its stream name and how to clear, write and read itself. Builder
 * walks a record depth first and adds its objects to a document, while Reader starts at the
 * document's root and fills a record member by member. A malformed stream throws
 * UserLevelFormatError. A meaningless enum value inside a list element costs that element and
 * leaves a warning.
 */
#include "level/UserLevelSerializer.h"

#include "level/LevelStreamEnum.h"
#include "level/UserLevelDecoder.h"
#include "level/UserLevelFormatError.h"
#include "level/UserLevelSerializerAccess.h"
#include "platform/engine/ConsoleText.h"
#include "platform/serial/NrbfWriter.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace Vantrel::Engine::UserLevelEditor
{

using Platform::Serial::ArrayObject;
using Platform::Serial::ClassDefinition;
using Platform::Serial::ClassObject;
using Platform::Serial::MemberInfo;
using Platform::Serial::NrbfDocument;
using Platform::Serial::NrbfValue;
using Platform::Serial::ObjectId;
using Platform::Serial::PrimitiveType;
using Platform::Serial::PrimitiveValue;
using Platform::Serial::StringObject;

namespace
{

// The builder's id of the level library; the writer numbers it in stream order.
constexpr ObjectId LibraryId = -1;
// Limit on what one Reader may visit. Record and Count both charge against it, so it bounds list
// and array slots as well as records.
constexpr std::size_t MaxRecords = UserLevelSerializer::MaxRecords;

// Opening of the .NET name of a generic list, where `1 is the number of type arguments.
// ListClassName writes it and IsListOf matches against it, so both sides change together.
const std::string ListPrefix = "System.Collections.Generic.List`1[[";

// An element record that cannot be used (an enum value out of range): dropped from its list with a warning.
class RecordRejected : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Field names both classes in its function signatures, while their own code needs the schemas
// built from Field, so they are declared ahead.
class Builder;
class Reader;

// One member of record type R with its C++ type hidden behind three functions. That lets a single
// vector hold numbers, texts, grids and lists side by side.
template <class R> struct Field
{
    MemberInfo Info;
    // Sets the member to zero or nothing. Reader runs it for the whole record before reading, so a
    // member absent from the stream does not keep an initial value of the C++ type.
    std::function<void(R&)> Clear;
    std::function<NrbfValue(Builder&, const R&)> Write;
    // Throws UserLevelFormatError when the value has the wrong shape; an enum field may also throw
    // RecordRejected.
    std::function<void(Reader&, const NrbfValue&, R&)> Read;
};

// Stream layout of one record type. The order of Fields is the order in which members are written;
// reading goes by name and accepts another order.
template <class R> struct Schema
{
    std::string ClassName;
    std::vector<Field<R>> Fields;
    // Left empty by MakeSchema and filled in by SchemaOf, so take schemas from SchemaOf when the
    // definition is needed.
    std::shared_ptr<const ClassDefinition> Definition;
};

// Has no general body: each record type supplies a specialisation below, and using a type without
// one does not build.
template <class R> Schema<R> MakeSchema();

// Builds the schema of R on first use and keeps it for the life of the program, so all objects
// written for R share one definition.
template <class R> const Schema<R>& SchemaOf()
{
    // Building one schema can build others: the ChunkSave schema asks for the list definition of
    // TileSave, which asks for the TileSave schema. A record type that held a list of itself would
    // re-enter its own unfinished static here.
    static const Schema<R> schema = []
    {
        Schema<R> s = MakeSchema<R>();
        auto def = std::make_shared<ClassDefinition>();
        def->Name = s.ClassName;
        def->LibraryId = LibraryId;
        // Members are copied in field order. Builder::Record fills its values in the same order,
        // so value i belongs to member i.
        for (const auto& field : s.Fields)
        {
            def->Members.push_back(field.Info);
        }
        s.Definition = std::move(def);
        return s;
    }();
    return schema;
}

// An enum value travels as an object of its own with a single Int32 member named value__, the way
// .NET stores a boxed enum. Reader::Enum looks for that same member name.
template <class E> const std::shared_ptr<const ClassDefinition>& EnumDefinition()
{
    static const std::shared_ptr<const ClassDefinition> def = []
    {
        auto d = std::make_shared<ClassDefinition>();
        d->Name = StreamEnum<E>::FullName;
        d->Members = {MemberInfo::OfPrimitive("value__", PrimitiveType::Int32)};
        d->LibraryId = LibraryId;
        d->IsValueType = true;
        return d;
    }();
    return def;
}

// Describes the .NET generic list by its three private fields. Builder::List supplies its values
// in exactly this order: items, size, version.
template <class T> const std::shared_ptr<const ClassDefinition>& ListDefinition()
{
    static const std::shared_ptr<const ClassDefinition> def = []
    {
        auto d = std::make_shared<ClassDefinition>();
        const std::string& element = SchemaOf<T>().ClassName;
        d->Name = UserLevelSerializer::ListClassName(element);
        d->Members = {MemberInfo::OfClass("_items", element + "[]", LibraryId),
                      MemberInfo::OfPrimitive("_size", PrimitiveType::Int32),
                      MemberInfo::OfPrimitive("_version", PrimitiveType::Int32)};
        // The list class belongs to the .NET core library, so no LibraryId is set, unlike the
        // element array, which names the level library.
        d->IsSystemClass = true;
        return d;
    }();
    return def;
}

// The capacity a list reaches when its elements are added one by one: 0, then 4, doubling.
std::size_t ListCapacity(std::size_t size)
{
    if (size == 0)
    {
        // An empty list gets an array without slots, not one with four free ones.
        return 0;
    }
    std::size_t capacity = 4;
    // Stops at the first capacity that fits. Four elements keep 4 slots, five go from 4 to 8, and
    // nine go from 4 through 8 to 16.
    while (capacity < size)
    {
        capacity *= 2;
    }
    return capacity;
}

// Collects the objects of one document. Children are added before their parent, because the
// parent's values hold the ids that adding the children returned. A builder serves one root
// record: Take moves the document out.
class Builder
{
public:
    // The library is registered first because the class definitions refer to it by LibraryId. The
    // object count is an estimate used for reserving and has no effect on what is written.
    explicit Builder(std::size_t objects)
    {
        _doc.AddLibrary(LibraryId, UserLevelSerializer::LibraryName);
        _doc.Reserve(objects);
    }

    // Last call on a builder, since the document is moved away. The root has to be named
    // explicitly: it is added after everything it refers to.
    NrbfDocument Take(ObjectId root)
    {
        _doc.SetRootId(root);
        return std::move(_doc);
    }

    // Runs each field's writer in schema order, which adds nested grids, enums, texts and lists on
    // the way, and then adds the record itself. Equal records are not merged: two tiles with the
    // same grid make two Grid objects.
    template <class R> ObjectId Record(const R& record)
    {
        const Schema<R>& schema = SchemaOf<R>();
        std::vector<NrbfValue> values;
        values.reserve(schema.Fields.size());
        for (const auto& field : schema.Fields)
        {
            values.push_back(field.Write(*this, record));
        }
        return _doc.Add(ClassObject{schema.Definition, std::move(values)});
    }

    template <class E> NrbfValue Enum(E value)
    {
        // The value is wrapped in its own object and the member holds a reference to it, not the
        // bare number.
        return NrbfValue::Reference(_doc.Add(
            ClassObject{EnumDefinition<E>(),
                        {NrbfValue::Primitive(PrimitiveValue::Int32(static_cast<std::int32_t>(value)))}}));
    }

    // Every text is a record of its own, except the empty text: the platform keeps a single empty text
    // object, so its second and later uses refer to the first record.
    NrbfValue Text(const std::optional<std::string>& text)
    {
        // Missing and empty text stay distinct: a missing one is a null value, an empty one is a
        // reference to a text object.
        if (!text)
        {
            return NrbfValue::Null();
        }
        if (text->empty())
        {
            if (!_emptyText)
            {
                // The id is kept for the whole document, so with an empty Name and an empty
                // CreatorTag the first adds the object and the second reuses it.
                _emptyText = _doc.Add(StringObject{std::string()});
            }
            return NrbfValue::Reference(*_emptyText);
        }
        return NrbfValue::Reference(_doc.Add(StringObject{*text}));
    }

    NrbfValue GridValue(const std::optional<Grid>& grid)
    {
        return grid ? NrbfValue::Reference(Record(*grid)) : NrbfValue::Null();
    }

    // Writes a plain array with exactly one slot per entry. An entry without a grid becomes a null
    // slot, so the positions of the others are kept.
    NrbfValue Grids(const std::optional<GridArray>& grids)
    {
        if (!grids)
        {
            return NrbfValue::Null();
        }
        std::vector<NrbfValue> elements;
        elements.reserve(grids->size());
        for (const auto& grid : *grids)
        {
            elements.push_back(GridValue(grid));
        }
        return NrbfValue::Reference(
            _doc.Add(ArrayObject::OfClass(SchemaOf<Grid>().ClassName, LibraryId, std::move(elements))));
    }

    // Adds the element records, then the array that refers to them, then the list object that
    // refers to the array. A missing list is written as null and an empty one as a list of size 0,
    // so the two can be told apart after reading.
    template <class T> NrbfValue List(const SaveList<T>& list)
    {
        if (!list)
        {
            return NrbfValue::Null();
        }
        std::vector<NrbfValue> elements;
        // Reserves the padded capacity at once, so the resize below does not have to move the
        // elements.
        elements.reserve(ListCapacity(list->size()));
        for (const auto& element : *list)
        {
            elements.push_back(NrbfValue::Reference(Record(element)));
        }
        // Pads the array to the capacity a grown .NET list would have. Five elements give 8 slots
        // with size 5, and Reader::List looks at the first 5 only.
        elements.resize(ListCapacity(list->size()));
        const ObjectId items =
            _doc.Add(ArrayObject::OfClass(SchemaOf<T>().ClassName, LibraryId, std::move(elements)));
        // The same number serves as size and as version: a .NET list raises its version with each
        // Add, so a list filled by five Adds holds 5 in both.
        const auto size = PrimitiveValue::Int32(static_cast<std::int32_t>(list->size()));
        return NrbfValue::Reference(_doc.Add(ClassObject{
            ListDefinition<T>(),
            {NrbfValue::Reference(items), NrbfValue::Primitive(size), NrbfValue::Primitive(size)}}));
    }

private:
    NrbfDocument _doc;
    // Id of the shared empty text; unset until the first empty text is written.
    std::optional<ObjectId> _emptyText;
};

// Reads records out of one document. It keeps references to the document and the warning list, so
// both must outlive it. The record count and the member lookup cover everything read through one
// instance.
class Reader
{
public:
    Reader(const NrbfDocument& doc, std::vector<std::string>& warnings) : _doc(doc), _warnings(warnings) {}

    // Fills a new record from an object whose class name the caller has already checked. Members
    // are matched by name through Indices, so order and missing members do not matter. Nested
    // values come back here through GridValue and List.
    template <class R> R Record(const ClassObject& object)
    {
        // Counts visits, not distinct objects: a Grid shared by ten tiles is counted ten times.
        // This bounds the work when a small stream refers to the same objects again and again.
        if (++_records > MaxRecords)
        {
            throw UserLevelFormatError("level holds more than " + std::to_string(MaxRecords) + " records");
        }
        const Schema<R>& schema = SchemaOf<R>();
        R record;
        // Clears before reading, so a member the stream lacks ends as zero or nothing, whatever
        // the type's own initial value is.
        for (const auto& field : schema.Fields)
        {
            field.Clear(record);
        }
        const std::vector<int>& indices = Indices(schema, *object.Class);
        for (std::size_t i = 0; i < schema.Fields.size(); ++i)
        {
            // A negative index marks a member that the stream's class does not have; its cleared
            // value stays.
            if (indices[i] >= 0)
            {
                schema.Fields[i].Read(*this, object.Values[static_cast<std::size_t>(indices[i])], record);
            }
        }
        return record;
    }

    // Demands the exact primitive type and converts nothing: an Int32 found where a Single belongs
    // throws.
    static PrimitiveValue Primitive(const NrbfValue& value, PrimitiveType type, const std::string& member)
    {
        if (!value.IsPrimitive() || value.AsPrimitive().Type != type)
        {
            throw UserLevelFormatError("member " + member + " does not hold a value of primitive type " +
                                       std::to_string(static_cast<int>(type)));
        }
        return value.AsPrimitive();
    }

    // Null gives an empty optional. Anything else has to be a reference to a text object, and the
    // text is copied into the record.
    std::optional<std::string> Text(const NrbfValue& value, const std::string& member) const
    {
        if (value.IsNull())
        {
            return std::nullopt;
        }
        const StringObject* text = value.IsReference() ? _doc.FindString(value.AsReference()) : nullptr;
        if (text == nullptr)
        {
            throw UserLevelFormatError("member " + member + " does not hold a text");
        }
        return text->Text;
    }

    // Follows a reference and insists on the exact class name. Null fails here too, so callers
    // that accept null test for it first. The result refers into the document and is not a copy.
    const ClassObject& Class(const NrbfValue& value, const std::string& className,
                             const std::string& member) const
    {
        const ClassObject* object = value.IsReference() ? _doc.FindClass(value.AsReference()) : nullptr;
        if (object == nullptr || object->Class->Name != className)
        {
            throw UserLevelFormatError("member " + member + " does not hold a " + className);
        }
        return *object;
    }

    // Tells two failures apart. A value that is not an enum object of the expected class ends the
    // read with UserLevelFormatError, while a well-formed number that StreamEnum does not accept
    // throws RecordRejected, which List turns into one dropped element.
    template <class E> E Enum(const NrbfValue& value, const std::string& member) const
    {
        const ClassObject& object = Class(value, StreamEnum<E>::FullName, member);
        const NrbfValue* raw = object.Member("value__");
        if (raw == nullptr)
        {
            throw UserLevelFormatError("enum value of " + member + " has no value__");
        }
        const auto result = static_cast<E>(Primitive(*raw, PrimitiveType::Int32, member).AsInt32());
        if (!StreamEnum<E>::Valid(result))
        {
            throw RecordRejected("member " + member + " holds " + std::string(StreamEnum<E>::FullName) +
                                 " value " + std::to_string(static_cast<std::int32_t>(result)) +
                                 ", which has no meaning");
        }
        return result;
    }

    std::optional<Grid> GridValue(const NrbfValue& value, const std::string& member)
    {
        if (value.IsNull())
        {
            return std::nullopt;
        }
        // The class is checked before the record is read, so a reference to some other object
        // throws instead of giving a grid of zeros.
        return Record<Grid>(Class(value, SchemaOf<Grid>().ClassName, member));
    }

    std::optional<GridArray> Grids(const NrbfValue& value, const std::string& member)
    {
        if (value.IsNull())
        {
            return std::nullopt;
        }
        // The check here is that the value is an array; the class of each non-null entry is
        // checked by GridValue.
        const ArrayObject* array = value.IsReference() ? _doc.FindArray(value.AsReference()) : nullptr;
        if (array == nullptr)
        {
            throw UserLevelFormatError("member " + member + " does not hold an array");
        }
        // Charged before the reserve, so a huge array fails on the limit before memory is set
        // aside for it. Null entries count as well.
        Count(array->Elements.size());
        GridArray grids;
        grids.reserve(array->Elements.size());
        for (const auto& element : array->Elements)
        {
            grids.push_back(GridValue(element, member));
        }
        return grids;
    }

    // Reads a .NET list through its private fields: _items holds the slots and _size says how many
    // are in use. Null stays a missing list. Wrong structure throws for the whole document, while
    // null or rejected elements are left out, so the result can be shorter than _size.
    template <class T> SaveList<T> List(const NrbfValue& value, const std::string& member)
    {
        if (value.IsNull())
        {
            return std::nullopt;
        }
        const std::string& elementClass = SchemaOf<T>().ClassName;
        const ClassObject* list = value.IsReference() ? _doc.FindClass(value.AsReference()) : nullptr;
        if (list == nullptr || !IsListOf(list->Class->Name, elementClass))
        {
            throw UserLevelFormatError("member " + member + " does not hold a list of " + elementClass);
        }
        const NrbfValue* itemsValue = list->Member("_items");
        const NrbfValue* sizeValue = list->Member("_size");
        const ArrayObject* items =
            itemsValue && itemsValue->IsReference() ? _doc.FindArray(itemsValue->AsReference()) : nullptr;
        if (items == nullptr || sizeValue == nullptr)
        {
            throw UserLevelFormatError("list of " + member + " has no items or size");
        }
        const std::int32_t size = Primitive(*sizeValue, PrimitiveType::Int32, member + "._size").AsInt32();
        // Fewer used elements than slots is normal because of the spare capacity: size 5 with 8
        // slots passes, size 9 with 8 slots throws. The negative test comes first, as the cast to
        // an unsigned type would change such a value.
        if (size < 0 || static_cast<std::size_t>(size) > items->Elements.size())
        {
            throw UserLevelFormatError("list of " + member + " has size " + std::to_string(size) + " but " +
                                       std::to_string(items->Elements.size()) + " slots");
        }
        // Charges the used size, not the slot count, and does so before reserving. Each element
        // read below is charged once more by Record, so five plain elements add ten, plus their
        // grids.
        Count(static_cast<std::size_t>(size));
        std::vector<T> result;
        result.reserve(static_cast<std::size_t>(size));
        for (std::int32_t i = 0; i < size; ++i)
        {
            const NrbfValue& element = items->Elements[static_cast<std::size_t>(i)];
            if (element.IsNull())
            {
                // The number is the position in the stream. Later elements move up in the result,
                // so it need not match the index there.
                _warnings.push_back("dropped null element " + std::to_string(i) + " of " + member);
                continue;
            }
            // An element of another class is a broken stream, not a bad value: the
            // UserLevelFormatError from here passes through the loop and ends the read.
            const ClassObject& object = Class(element, elementClass, member);
            // The innermost list around a rejected value catches it. A tile with a bad TileType is
            // dropped from its chunk, and the chunk with its other tiles stays.
            // UserLevelFormatError is a sibling type and is not caught.
            try
            {
                result.push_back(Record<T>(object));
            }
            catch (const RecordRejected& rejected)
            {
                _warnings.push_back("dropped element " + std::to_string(i) + " of " + member + ": " +
                                    rejected.what());
            }
        }
        return result;
    }

private:
    // The length test guarantees that the character after the element name exists. Requiring a
    // comma there keeps a class whose name merely starts with the element name from matching.
    static bool IsListOf(const std::string& listName, const std::string& elementClass)
    {
        // "System.Collections.Generic.List`1[[<element>, <library>]]": the library's version is not checked.
        return listName.size() > ListPrefix.size() + elementClass.size() &&
               listName.starts_with(ListPrefix) &&
               listName.compare(ListPrefix.size(), elementClass.size(), elementClass) == 0 &&
               listName[ListPrefix.size() + elementClass.size()] == ',' && listName.ends_with("]]");
    }

    // Adds a whole block of slots to the count that Record raises one by one. Reaching the limit
    // exactly is allowed; one more throws.
    void Count(std::size_t elements)
    {
        _records += elements;
        if (_records > MaxRecords)
        {
            throw UserLevelFormatError("level holds more than " + std::to_string(MaxRecords) + " records");
        }
    }

    // Gives, for each schema field, its position among the members of the stream's class, or a
    // negative number when it is absent. The result is kept per definition, so a list of a
    // thousand tiles sharing one definition is looked up once and warns once about an unknown
    // member.
    template <class R> const std::vector<int>& Indices(const Schema<R>& schema, const ClassDefinition& def)
    {
        // The address serves as the key because records of one class can share a definition. It
        // stays valid as the document, which outlives the reader, holds the definitions.
        auto it = _indices.find(&def);
        if (it != _indices.end())
        {
            return it->second;
        }
        std::vector<int> indices;
        indices.reserve(schema.Fields.size());
        for (const auto& field : schema.Fields)
        {
            indices.push_back(def.MemberIndex(field.Info.Name));
        }
        // A member the record does not have is skipped, but never silently: a misspelt list name would
        // otherwise read as an empty list.
        for (std::size_t m = 0; m < def.Members.size(); ++m)
        {
            if (std::find(indices.begin(), indices.end(), static_cast<int>(m)) == indices.end())
            {
                // The member name comes from the stream, so control characters in it are escaped
                // before it goes into a message.
                _warnings.push_back(std::string(UserLevelSerializer::UnknownMemberWarning) +
                                    Platform::ConsoleText::EscapeControls(def.Members[m].Name) + " of " +
                                    schema.ClassName + ", which this reader does not know");
            }
        }
        // Record keeps this reference while nested records add entries of their own. That works
        // because an unordered_map does not move its elements when it grows; a container that does
        // would leave the reference dangling.
        return _indices.emplace(&def, std::move(indices)).first->second;
    }

    const NrbfDocument& _doc;
    std::vector<std::string>& _warnings;
    // Running total of records visited and slots charged. It is not lowered when an element is
    // dropped.
    std::size_t _records = 0;
    std::unordered_map<const ClassDefinition*, std::vector<int>> _indices;
};

// Field makers: the member's name and binary type, and how it is cleared, written and read.

template <class R> Field<R> Int(const char* name, std::int32_t R::*member)
{
    // The lambdas keep the name as a bare pointer inside a schema that lives as long as the
    // program, so pass string literals. This holds for all the field makers below.
    return {MemberInfo::OfPrimitive(name, PrimitiveType::Int32), [member](R& r) { r.*member = 0; },
            [member](Builder&, const R& r) { return NrbfValue::Primitive(PrimitiveValue::Int32(r.*member)); },
            [member, name](Reader&, const NrbfValue& v, R& r)
            { r.*member = Reader::Primitive(v, PrimitiveType::Int32, name).AsInt32(); }};
}

template <class R> Field<R> Float(const char* name, float R::*member)
{
    return {MemberInfo::OfPrimitive(name, PrimitiveType::Single), [member](R& r) { r.*member = 0.0f; },
            [member](Builder&, const R& r)
            { return NrbfValue::Primitive(PrimitiveValue::Single(r.*member)); },
            [member, name](Reader&, const NrbfValue& v, R& r)
            { r.*member = Reader::Primitive(v, PrimitiveType::Single, name).AsSingle(); }};
}

template <class R> Field<R> Bool(const char* name, bool R::*member)
{
    return {MemberInfo::OfPrimitive(name, PrimitiveType::Boolean), [member](R& r) { r.*member = false; },
            [member](Builder&, const R& r)
            { return NrbfValue::Primitive(PrimitiveValue::Boolean(r.*member)); },
            [member, name](Reader&, const NrbfValue& v, R& r)
            { r.*member = Reader::Primitive(v, PrimitiveType::Boolean, name).AsBoolean(); }};
}

template <class R> Field<R> Text(const char* name, std::optional<std::string> R::*member)
{
    // Goes through the Builder, unlike the number fields, because a text is an object that the
    // member refers to.
    return {MemberInfo::OfString(name), [member](R& r) { (r.*member).reset(); },
            [member](Builder& b, const R& r) { return b.Text(r.*member); },
            [member, name](Reader& reader, const NrbfValue& v, R& r) { r.*member = reader.Text(v, name); }};
}

template <class R, class E> Field<R> Enum(const char* name, E R::*member)
{
    // Clearing stores 0 without asking whether 0 is a valid value, so a missing enum member does
    // not reject its record; a value present in the stream is checked.
    return {MemberInfo::OfClass(name, StreamEnum<E>::FullName, LibraryId),
            [member](R& r) { r.*member = static_cast<E>(0); },
            [member](Builder& b, const R& r) { return b.Enum(r.*member); },
            [member, name](Reader& reader, const NrbfValue& v, R& r)
            { r.*member = reader.Enum<E>(v, name); }};
}

template <class R> Field<R> GridRef(const char* name, std::optional<Grid> R::*member)
{
    // The class name is spelled out here, while Reader::GridValue compares with the name in the
    // Grid schema, so the two have to agree.
    return {MemberInfo::OfClass(name, "Vantrel.Engine.UserLevelEditor.Grid", LibraryId),
            [member](R& r) { (r.*member).reset(); },
            [member](Builder& b, const R& r) { return b.GridValue(r.*member); },
            [member, name](Reader& reader, const NrbfValue& v, R& r)
            { r.*member = reader.GridValue(v, name); }};
}

template <class R> Field<R> Grids(const char* name, std::optional<GridArray> R::*member)
{
    // The member is declared as an array of the level library, not as a .NET list: it has no
    // separate size or spare slots.
    return {MemberInfo::OfClass(name, "Vantrel.Engine.UserLevelEditor.Grid[]", LibraryId),
            [member](R& r) { (r.*member).reset(); },
            [member](Builder& b, const R& r) { return b.Grids(r.*member); },
            [member, name](Reader& reader, const NrbfValue& v, R& r) { r.*member = reader.Grids(v, name); }};
}

template <class R, class T> Field<R> List(const char* name, SaveList<T> R::*member)
{
    // Asking for the list's name builds the list definition, and with it the schema of the element
    // type, before the enclosing schema is finished.
    return {
        MemberInfo::OfSystemClass(name, ListDefinition<T>()->Name), [member](R& r) { (r.*member).reset(); },
        [member](Builder& b, const R& r) { return b.List(r.*member); },
        [member, name](Reader& reader, const NrbfValue& v, R& r) { r.*member = reader.List<T>(v, name); }};
}

// Puts the level namespace in front of a short name. These full names are what Reader compares
// with the class names in a stream.
std::string Class(const char* name)
{
    return UserLevelSerializer::ClassName(name);
}

// Record layouts, members in stream order.

template <> Schema<Grid> MakeSchema<Grid>()
{
    // The last, empty part is the definition that SchemaOf fills in. The quoted names are the
    // stream's names: changing one makes existing streams report the old member as unknown and
    // leaves the new one at zero.
    return {Class("Grid"), {Int<Grid>("X", &Grid::X), Int<Grid>("Y", &Grid::Y)}, {}};
}

template <> Schema<TileSave> MakeSchema<TileSave>()
{
    // A complete tile makes three objects: the tile, its grid and its enum value. ObjectEstimate
    // relies on this number.
    return {Class("TileSave"),
            {Int<TileSave>("ID", &TileSave::ID), GridRef<TileSave>("Grid", &TileSave::Grid),
             Enum<TileSave>("TileType", &TileSave::TileType)},
            {}};
}

template <> Schema<ChunkSave> MakeSchema<ChunkSave>()
{
    // The tiles form a list inside an element of another list, so a rejected tile is handled here
    // and does not cost the level the chunk.
    return {Class("ChunkSave"),
            {GridRef<ChunkSave>("ChunkGrid", &ChunkSave::ChunkGrid),
             List<ChunkSave>("TileSaves", &ChunkSave::TileSaves)},
            {}};
}

template <> Schema<WireSave> MakeSchema<WireSave>()
{
    return {Class("WireSave"),
            {Int<WireSave>("ID", &WireSave::ID), GridRef<WireSave>("Grid", &WireSave::Grid)},
            {}};
}

template <> Schema<ClimbSave> MakeSchema<ClimbSave>()
{
    // A Direction without meaning drops this one entry from ClimbSaves.
    return {Class("ClimbSave"),
            {Int<ClimbSave>("ID", &ClimbSave::ID), GridRef<ClimbSave>("Grid", &ClimbSave::Grid),
             Enum<ClimbSave>("Direction", &ClimbSave::Direction)},
            {}};
}

template <> Schema<DecorationSave> MakeSchema<DecorationSave>()
{
    return {Class("DecorationSave"),
            {Int<DecorationSave>("ID", &DecorationSave::ID),
             GridRef<DecorationSave>("Grid", &DecorationSave::Grid),
             Float<DecorationSave>("Angle", &DecorationSave::Angle)},
            {}};
}

template <> Schema<RailConnection> MakeSchema<RailConnection>()
{
    return {Class("RailConnection"),
            {GridRef<RailConnection>("Grid", &RailConnection::Grid),
             Enum<RailConnection>("Mode", &RailConnection::Mode)},
            {}};
}

template <> Schema<PathBlockerConnection> MakeSchema<PathBlockerConnection>()
{
    // Each end may be null on its own and is then read as no grid; a connection with one end is
    // still kept.
    return {Class("PathBlockerConnection"),
            {GridRef<PathBlockerConnection>("StartGrid", &PathBlockerConnection::StartGrid),
             GridRef<PathBlockerConnection>("EndGrid", &PathBlockerConnection::EndGrid)},
            {}};
}

template <> Schema<TeleportAreaConnection> MakeSchema<TeleportAreaConnection>()
{
    return {Class("TeleportAreaConnection"),
            {GridRef<TeleportAreaConnection>("StartGrid", &TeleportAreaConnection::StartGrid),
             GridRef<TeleportAreaConnection>("EndGrid", &TeleportAreaConnection::EndGrid)},
            {}};
}

template <> Schema<UserSpawnPointSave> MakeSchema<UserSpawnPointSave>()
{
    // SubPoints is a plain array in which null entries keep their place, whereas null elements of
    // a list are dropped.
    return {Class("UserSpawnPointSave"),
            {Grids<UserSpawnPointSave>("SubPoints", &UserSpawnPointSave::SubPoints),
             Enum<UserSpawnPointSave>("Direction", &UserSpawnPointSave::Direction),
             GridRef<UserSpawnPointSave>("Grid", &UserSpawnPointSave::Grid)},
            {}};
}

template <> Schema<UserCheckPointSave> MakeSchema<UserCheckPointSave>()
{
    return {Class("UserCheckPointSave"),
            {Int<UserCheckPointSave>("CheckPointSize", &UserCheckPointSave::CheckPointSize),
             GridRef<UserCheckPointSave>("Grid", &UserCheckPointSave::Grid)},
            {}};
}

template <> Schema<UserBotTriggerSave> MakeSchema<UserBotTriggerSave>()
{
    // Two enum members: a meaningless value in either one drops the whole trigger, including its
    // timing values.
    return {Class("UserBotTriggerSave"),
            {Enum<UserBotTriggerSave>("BotTriggerType", &UserBotTriggerSave::BotTriggerType),
             Enum<UserBotTriggerSave>("BotDifficultyType", &UserBotTriggerSave::BotDifficultyType),
             Float<UserBotTriggerSave>("Cooldown", &UserBotTriggerSave::Cooldown),
             Float<UserBotTriggerSave>("Delay", &UserBotTriggerSave::Delay),
             Float<UserBotTriggerSave>("DelayRandomSize", &UserBotTriggerSave::DelayRandomSize),
             Float<UserBotTriggerSave>("Probability", &UserBotTriggerSave::Probability),
             GridRef<UserBotTriggerSave>("Grid", &UserBotTriggerSave::Grid)},
            {}};
}

template <> Schema<UserGoalAreaSave> MakeSchema<UserGoalAreaSave>()
{
    return {Class("UserGoalAreaSave"), {GridRef<UserGoalAreaSave>("Grid", &UserGoalAreaSave::Grid)}, {}};
}

template <> Schema<UserInstantBoostSave> MakeSchema<UserInstantBoostSave>()
{
    return {Class("UserInstantBoostSave"),
            {Float<UserInstantBoostSave>("Angle", &UserInstantBoostSave::Angle),
             GridRef<UserInstantBoostSave>("Grid", &UserInstantBoostSave::Grid)},
            {}};
}

template <> Schema<UserSmallBoostPadSave> MakeSchema<UserSmallBoostPadSave>()
{
    // BoostType is the one member here that can reject the record; a wrong type in the others ends
    // the read.
    return {Class("UserSmallBoostPadSave"),
            {Float<UserSmallBoostPadSave>("Angle", &UserSmallBoostPadSave::Angle),
             Enum<UserSmallBoostPadSave>("BoostType", &UserSmallBoostPadSave::BoostType),
             GridRef<UserSmallBoostPadSave>("Grid", &UserSmallBoostPadSave::Grid)},
            {}};
}

template <> Schema<UserBoxObstacleSave> MakeSchema<UserBoxObstacleSave>()
{
    return {
        Class("UserBoxObstacleSave"), {GridRef<UserBoxObstacleSave>("Grid", &UserBoxObstacleSave::Grid)}, {}};
}

template <> Schema<UserItemBoxSave> MakeSchema<UserItemBoxSave>()
{
    return {Class("UserItemBoxSave"), {GridRef<UserItemBoxSave>("Grid", &UserItemBoxSave::Grid)}, {}};
}

template <> Schema<UserManaOrbSave> MakeSchema<UserManaOrbSave>()
{
    return {Class("UserManaOrbSave"), {GridRef<UserManaOrbSave>("Grid", &UserManaOrbSave::Grid)}, {}};
}

template <> Schema<UserLifeOrbSave> MakeSchema<UserLifeOrbSave>()
{
    return {Class("UserLifeOrbSave"), {GridRef<UserLifeOrbSave>("Grid", &UserLifeOrbSave::Grid)}, {}};
}

template <> Schema<UserDeathBlockSave> MakeSchema<UserDeathBlockSave>()
{
    return {
        Class("UserDeathBlockSave"), {GridRef<UserDeathBlockSave>("Grid", &UserDeathBlockSave::Grid)}, {}};
}

template <> Schema<UserBlinkingBlockSave> MakeSchema<UserBlinkingBlockSave>()
{
    return {Class("UserBlinkingBlockSave"),
            {Float<UserBlinkingBlockSave>("DurationOn", &UserBlinkingBlockSave::DurationOn),
             Float<UserBlinkingBlockSave>("DurationOff", &UserBlinkingBlockSave::DurationOff),
             GridRef<UserBlinkingBlockSave>("Grid", &UserBlinkingBlockSave::Grid)},
            {}};
}

template <> Schema<UserTouchDropBlockSave> MakeSchema<UserTouchDropBlockSave>()
{
    return {Class("UserTouchDropBlockSave"),
            {Float<UserTouchDropBlockSave>("Duration", &UserTouchDropBlockSave::Duration),
             Float<UserTouchDropBlockSave>("RespawnTime", &UserTouchDropBlockSave::RespawnTime),
             GridRef<UserTouchDropBlockSave>("Grid", &UserTouchDropBlockSave::Grid)},
            {}};
}

template <> Schema<UserPushingBlockSave> MakeSchema<UserPushingBlockSave>()
{
    return {Class("UserPushingBlockSave"),
            {GridRef<UserPushingBlockSave>("Grid", &UserPushingBlockSave::Grid)},
            {}};
}

template <> Schema<UserSoundBlockSave> MakeSchema<UserSoundBlockSave>()
{
    return {Class("UserSoundBlockSave"),
            {Int<UserSoundBlockSave>("PitchLevel", &UserSoundBlockSave::PitchLevel),
             GridRef<UserSoundBlockSave>("Grid", &UserSoundBlockSave::Grid)},
            {}};
}

template <> Schema<UserProjectileShooterSave> MakeSchema<UserProjectileShooterSave>()
{
    // ProjectileID and SkillLevel are taken as any Int32; the reader does not compare them with a
    // table.
    return {Class("UserProjectileShooterSave"),
            {Int<UserProjectileShooterSave>("ProjectileID", &UserProjectileShooterSave::ProjectileID),
             Float<UserProjectileShooterSave>("Duration", &UserProjectileShooterSave::Duration),
             Float<UserProjectileShooterSave>("Angle", &UserProjectileShooterSave::Angle),
             Int<UserProjectileShooterSave>("SkillLevel", &UserProjectileShooterSave::SkillLevel),
             GridRef<UserProjectileShooterSave>("Grid", &UserProjectileShooterSave::Grid)},
            {}};
}

template <> Schema<UserMovingPlatformSave> MakeSchema<UserMovingPlatformSave>()
{
    // Failures act at two levels: a rejected entry of PathInfos is dropped from that list alone,
    // while a meaningless Mode drops the platform together with its path.
    return {Class("UserMovingPlatformSave"),
            {Int<UserMovingPlatformSave>("Length", &UserMovingPlatformSave::Length),
             Float<UserMovingPlatformSave>("Speed", &UserMovingPlatformSave::Speed),
             Float<UserMovingPlatformSave>("Duration", &UserMovingPlatformSave::Duration),
             Enum<UserMovingPlatformSave>("Mode", &UserMovingPlatformSave::Mode),
             List<UserMovingPlatformSave>("PathInfos", &UserMovingPlatformSave::PathInfos),
             GridRef<UserMovingPlatformSave>("Grid", &UserMovingPlatformSave::Grid)},
            {}};
}

template <> Schema<UserConveyorBeltSave> MakeSchema<UserConveyorBeltSave>()
{
    return {Class("UserConveyorBeltSave"),
            {Int<UserConveyorBeltSave>("Length", &UserConveyorBeltSave::Length),
             Float<UserConveyorBeltSave>("Speed", &UserConveyorBeltSave::Speed),
             Enum<UserConveyorBeltSave>("Direction", &UserConveyorBeltSave::Direction),
             GridRef<UserConveyorBeltSave>("Grid", &UserConveyorBeltSave::Grid)},
            {}};
}

template <> Schema<UserJumpSpringSave> MakeSchema<UserJumpSpringSave>()
{
    return {Class("UserJumpSpringSave"),
            {Int<UserJumpSpringSave>("Length", &UserJumpSpringSave::Length),
             Float<UserJumpSpringSave>("Velocity", &UserJumpSpringSave::Velocity),
             GridRef<UserJumpSpringSave>("Grid", &UserJumpSpringSave::Grid)},
            {}};
}

template <> Schema<UserOneWayPlatformSave> MakeSchema<UserOneWayPlatformSave>()
{
    return {Class("UserOneWayPlatformSave"),
            {Int<UserOneWayPlatformSave>("Length", &UserOneWayPlatformSave::Length),
             GridRef<UserOneWayPlatformSave>("Grid", &UserOneWayPlatformSave::Grid)},
            {}};
}

template <> Schema<UserWindmillSave> MakeSchema<UserWindmillSave>()
{
    // IsTriggerAction and TriggerID are read independently, so a TriggerID is kept even when the
    // flag is false.
    return {Class("UserWindmillSave"),
            {Float<UserWindmillSave>("Angle", &UserWindmillSave::Angle),
             Float<UserWindmillSave>("ForceMultiplier", &UserWindmillSave::ForceMultiplier),
             Int<UserWindmillSave>("Width", &UserWindmillSave::Width),
             Float<UserWindmillSave>("DelayLaunch", &UserWindmillSave::DelayLaunch),
             Float<UserWindmillSave>("DelayLoop", &UserWindmillSave::DelayLoop),
             Bool<UserWindmillSave>("IsTriggerAction", &UserWindmillSave::IsTriggerAction),
             Int<UserWindmillSave>("TriggerID", &UserWindmillSave::TriggerID),
             GridRef<UserWindmillSave>("Grid", &UserWindmillSave::Grid)},
            {}};
}

template <> Schema<UserTriggerAreaSave> MakeSchema<UserTriggerAreaSave>()
{
    return {Class("UserTriggerAreaSave"),
            {Int<UserTriggerAreaSave>("TriggerID", &UserTriggerAreaSave::TriggerID),
             Int<UserTriggerAreaSave>("Width", &UserTriggerAreaSave::Width),
             Int<UserTriggerAreaSave>("Height", &UserTriggerAreaSave::Height),
             Float<UserTriggerAreaSave>("Duration", &UserTriggerAreaSave::Duration),
             GridRef<UserTriggerAreaSave>("Grid", &UserTriggerAreaSave::Grid)},
            {}};
}

template <> Schema<UserInteractionRailSave> MakeSchema<UserInteractionRailSave>()
{
    // Both members have the same class, so their names alone tell the target from the object's own
    // position.
    return {Class("UserInteractionRailSave"),
            {GridRef<UserInteractionRailSave>("TargetGrid", &UserInteractionRailSave::TargetGrid),
             GridRef<UserInteractionRailSave>("Grid", &UserInteractionRailSave::Grid)},
            {}};
}

template <> Schema<UserSwitchSave> MakeSchema<UserSwitchSave>()
{
    return {Class("UserSwitchSave"),
            {Int<UserSwitchSave>("GroupID", &UserSwitchSave::GroupID),
             Float<UserSwitchSave>("Duration", &UserSwitchSave::Duration),
             GridRef<UserSwitchSave>("Grid", &UserSwitchSave::Grid)},
            {}};
}

template <> Schema<UserPressurePlateSave> MakeSchema<UserPressurePlateSave>()
{
    return {Class("UserPressurePlateSave"),
            {Int<UserPressurePlateSave>("GroupID", &UserPressurePlateSave::GroupID),
             GridRef<UserPressurePlateSave>("Grid", &UserPressurePlateSave::Grid)},
            {}};
}

template <> Schema<UserPathBlockerSave> MakeSchema<UserPathBlockerSave>()
{
    // Connections are separate lists of the root record. Dropping a blocker for its SignalType
    // leaves PathBlockerConnections as they were read.
    return {Class("UserPathBlockerSave"),
            {Int<UserPathBlockerSave>("GroupID", &UserPathBlockerSave::GroupID),
             Enum<UserPathBlockerSave>("SignalType", &UserPathBlockerSave::SignalType),
             GridRef<UserPathBlockerSave>("Grid", &UserPathBlockerSave::Grid)},
            {}};
}

template <> Schema<UserTeleportAreaSave> MakeSchema<UserTeleportAreaSave>()
{
    return {Class("UserTeleportAreaSave"),
            {GridRef<UserTeleportAreaSave>("Grid", &UserTeleportAreaSave::Grid)},
            {}};
}

template <> Schema<UserTutorialTriggerSave> MakeSchema<UserTutorialTriggerSave>()
{
    return {Class("UserTutorialTriggerSave"),
            {Int<UserTutorialTriggerSave>("TriggerID", &UserTutorialTriggerSave::TriggerID),
             Int<UserTutorialTriggerSave>("TriggerWidth", &UserTutorialTriggerSave::TriggerWidth),
             Int<UserTutorialTriggerSave>("TriggerHeight", &UserTutorialTriggerSave::TriggerHeight),
             Int<UserTutorialTriggerSave>("TriggerNumber", &UserTutorialTriggerSave::TriggerNumber),
             GridRef<UserTutorialTriggerSave>("Grid", &UserTutorialTriggerSave::Grid)},
            {}};
}

template <> Schema<UserLaserSave> MakeSchema<UserLaserSave>()
{
    // All the numbers are Single and are taken as they stand, without a range check.
    return {Class("UserLaserSave"),
            {Float<UserLaserSave>("StartTime", &UserLaserSave::StartTime),
             Float<UserLaserSave>("LaserLength", &UserLaserSave::LaserLength),
             Float<UserLaserSave>("LineOfSightRotateSpeed", &UserLaserSave::LineOfSightRotateSpeed),
             Float<UserLaserSave>("StartAngle", &UserLaserSave::StartAngle),
             Float<UserLaserSave>("IntervalTime", &UserLaserSave::IntervalTime),
             Float<UserLaserSave>("IntervalStep", &UserLaserSave::IntervalStep),
             GridRef<UserLaserSave>("Grid", &UserLaserSave::Grid)},
            {}};
}

template <> Schema<UserLevelData> MakeSchema<UserLevelData>()
{
    // Root layout: nine members shared with the metadata record, then DeadZoneOn and the lists. A
    // list added to UserLevelData has to be added here too, or it is not written and its name in a
    // stream gives an unknown-member warning. The enums here sit in no list, so a bad value in one
    // of them fails the whole read.
    return {Class("UserLevelData"),
            {Enum<UserLevelData>("FlagData", &UserLevelData::FlagData),
             Text<UserLevelData>("Name", &UserLevelData::Name),
             Text<UserLevelData>("CreatorId", &UserLevelData::CreatorId),
             Text<UserLevelData>("CreatorTag", &UserLevelData::CreatorTag),
             Text<UserLevelData>("AuthorId", UserLevelSerializer::Access::LevelAuthorId),
             Text<UserLevelData>("AuthorNickname", UserLevelSerializer::Access::LevelAuthorNickname),
             Int<UserLevelData>("ThemeID", &UserLevelData::ThemeID),
             Enum<UserLevelData>("ModeType", &UserLevelData::ModeType),
             Enum<UserLevelData>("CameraMode", &UserLevelData::CameraMode),
             Bool<UserLevelData>("DeadZoneOn", &UserLevelData::DeadZoneOn),
             List<UserLevelData>("ChunkSaves", &UserLevelData::ChunkSaves),
             List<UserLevelData>("WireSaves", &UserLevelData::WireSaves),
             List<UserLevelData>("ClimbSaves", &UserLevelData::ClimbSaves),
             List<UserLevelData>("DecorationSaves", &UserLevelData::DecorationSaves),
             List<UserLevelData>("SpawnPointSaves", &UserLevelData::SpawnPointSaves),
             List<UserLevelData>("CheckPointSaves", &UserLevelData::CheckPointSaves),
             List<UserLevelData>("BotTriggerSaves", &UserLevelData::BotTriggerSaves),
             List<UserLevelData>("GoalAreaSaves", &UserLevelData::GoalAreaSaves),
             List<UserLevelData>("InstantBoostSaves", &UserLevelData::InstantBoostSaves),
             List<UserLevelData>("SmallBoostPadSaves", &UserLevelData::SmallBoostPadSaves),
             List<UserLevelData>("BoxObstacleSaves", &UserLevelData::BoxObstacleSaves),
             List<UserLevelData>("ItemBoxSaves", &UserLevelData::ItemBoxSaves),
             List<UserLevelData>("ManaOrbSaves", &UserLevelData::ManaOrbSaves),
             List<UserLevelData>("LifeOrbSaves", &UserLevelData::LifeOrbSaves),
             List<UserLevelData>("DeathBlockSaves", &UserLevelData::DeathBlockSaves),
             List<UserLevelData>("BlinkingBlockSaves", &UserLevelData::BlinkingBlockSaves),
             List<UserLevelData>("TouchDropBlockSaves", &UserLevelData::TouchDropBlockSaves),
             List<UserLevelData>("PushingBlockSaves", &UserLevelData::PushingBlockSaves),
             List<UserLevelData>("SoundBlockSaves", &UserLevelData::SoundBlockSaves),
             List<UserLevelData>("ProjectileShooterSaves", &UserLevelData::ProjectileShooterSaves),
             List<UserLevelData>("MovingPlatformSaves", &UserLevelData::MovingPlatformSaves),
             List<UserLevelData>("ConveyorBeltSaves", &UserLevelData::ConveyorBeltSaves),
             List<UserLevelData>("JumpSpringSaves", &UserLevelData::JumpSpringSaves),
             List<UserLevelData>("OneWayPlatformSaves", &UserLevelData::OneWayPlatformSaves),
             List<UserLevelData>("WindmillSaves", &UserLevelData::WindmillSaves),
             List<UserLevelData>("TriggerAreaSaves", &UserLevelData::TriggerAreaSaves),
             List<UserLevelData>("InteractionRailSaves", &UserLevelData::InteractionRailSaves),
             List<UserLevelData>("SwitchSaves", &UserLevelData::SwitchSaves),
             List<UserLevelData>("PressurePlateSaves", &UserLevelData::PressurePlateSaves),
             List<UserLevelData>("PathBlockerSaves", &UserLevelData::PathBlockerSaves),
             List<UserLevelData>("TeleportAreaSaves", &UserLevelData::TeleportAreaSaves),
             List<UserLevelData>("TutorialTriggerSaves", &UserLevelData::TutorialTriggerSaves),
             List<UserLevelData>("LaserSaves", &UserLevelData::LaserSaves),
             List<UserLevelData>("RailConnections", &UserLevelData::RailConnections),
             List<UserLevelData>("PathBlockerConnections", &UserLevelData::PathBlockerConnections),
             List<UserLevelData>("TeleportAreaConnections", &UserLevelData::TeleportAreaConnections)},
            {}};
}

template <> Schema<UserLevelMetaData> MakeSchema<UserLevelMetaData>()
{
    // The author texts are private in the record, so their member pointers come from
    // UserLevelSerializer::Access. Name, order and type of each member have to stay in step with
    // the start of the UserLevelData layout.
    return {Class("UserLevelMetaData"),
            {Enum<UserLevelMetaData>("FlagData", &UserLevelMetaData::FlagData),
             Text<UserLevelMetaData>("Name", &UserLevelMetaData::Name),
             Text<UserLevelMetaData>("CreatorId", &UserLevelMetaData::CreatorId),
             Text<UserLevelMetaData>("CreatorTag", &UserLevelMetaData::CreatorTag),
             Text<UserLevelMetaData>("AuthorId", UserLevelSerializer::Access::MetaAuthorId),
             Text<UserLevelMetaData>("AuthorNickname", UserLevelSerializer::Access::MetaAuthorNickname),
             Int<UserLevelMetaData>("ThemeID", &UserLevelMetaData::ThemeID),
             Enum<UserLevelMetaData>("ModeType", &UserLevelMetaData::ModeType),
             Enum<UserLevelMetaData>("CameraMode", &UserLevelMetaData::CameraMode)},
            {}};
}

// Has three outcomes: nothing when the root is not an object of class R, a record when it is, and
// UserLevelFormatError when the class fits but the content does not. A caller can thus try another
// record type after an empty result.
template <class R>
std::optional<R> FromDocument(const NrbfDocument& document, std::vector<std::string>& warnings)
{
    const Platform::Serial::NrbfObject* root = document.Root();
    const ClassObject* object = root ? root->AsClass() : nullptr;
    if (object == nullptr || object->Class->Name != SchemaOf<R>().ClassName)
    {
        return std::nullopt;
    }
    // A new reader for each document, so the record count starts at zero and no member lookup is
    // carried over from another document.
    Reader reader(document, warnings);
    try
    {
        return reader.Record<R>(*object);
    }
    catch (const RecordRejected& rejected)
    {
        // Reached when the rejected value lies in the root record itself, as no list is there to
        // drop it. The conversion keeps RecordRejected, which is private to this code, from
        // reaching callers.
        throw UserLevelFormatError(rejected.what());
    }
}

// A rough count of the objects a level makes, so the document is laid out once.
std::size_t ObjectEstimate(const UserLevelMetaData&)
{
    // Covers the largest case: the record itself, three enum values and five texts make 9 objects.
    return 16;
}

std::size_t ObjectEstimate(const UserLevelData& level)
{
    // Covers a level whose lists are all present but empty: 36 lists make two objects each, 72 in
    // all, and the root with its three enums and five texts makes 9 more, 81 together.
    std::size_t count = 128;
    if (level.ChunkSaves)
    {
        for (const auto& chunk : *level.ChunkSaves)
        {
            // Three objects per tile. The chunk itself needs at most four: the record, its grid,
            // the item array and the list. A chunk of 100 tiles adds 308 here and makes up to 304.
            count += 8 + (chunk.TileSaves ? chunk.TileSaves->size() * 3 : 0);
        }
    }
    // A missing list adds nothing. Four per element is a round figure: a wire makes two objects
    // and a climb three. Lists not named below are left out, which affects the reservation and not
    // the result.
    auto add = [&count](const auto& list) { count += list ? list->size() * 4 : 0; };
    add(level.WireSaves);
    add(level.ClimbSaves);
    add(level.DecorationSaves);
    add(level.SpawnPointSaves);
    add(level.MovingPlatformSaves);
    add(level.ItemBoxSaves);
    add(level.CheckPointSaves);
    add(level.WindmillSaves);
    return count;
}

template <class R> NrbfDocument ToDocumentOf(const R& record)
{
    Builder builder(ObjectEstimate(record));
    // The root is added last and gets its id only then, so Take has to follow this call.
    const ObjectId root = builder.Record(record);
    return builder.Take(root);
}

} // namespace

std::string UserLevelSerializer::ClassName(const std::string& name)
{
    return std::string(Namespace) + "." + name;
}

std::string UserLevelSerializer::ListClassName(const std::string& elementClassName)
{
    // Writes the full library name after the comma. IsListOf checks the comma and the closing
    // brackets but not the name between them, so lists written against another library version are
    // still accepted.
    return ListPrefix + elementClassName + ", " + LibraryName + "]]";
}

NrbfDocument UserLevelSerializer::ToDocument(const UserLevelData& level)
{
    // Gives the object graph without encoding it; Serialize passes the same graph to the writer.
    return ToDocumentOf(level);
}

NrbfDocument UserLevelSerializer::ToDocument(const UserLevelMetaData& meta)
{
    return ToDocumentOf(meta);
}

std::vector<std::uint8_t> UserLevelSerializer::Serialize(const UserLevelData& level)
{
    // The whole document is built in memory before the first byte is produced.
    return Platform::Serial::NrbfWriter::Write(ToDocument(level));
}

std::vector<std::uint8_t> UserLevelSerializer::Serialize(const UserLevelMetaData& meta)
{
    return Platform::Serial::NrbfWriter::Write(ToDocument(meta));
}

std::optional<UserLevelData> UserLevelSerializer::LevelFromDocument(const NrbfDocument& document,
                                                                    std::vector<std::string>& warnings)
{
    // For a document that is already parsed. Warnings are appended, so what the caller's list
    // already holds stays in it.
    return FromDocument<UserLevelData>(document, warnings);
}

std::optional<UserLevelMetaData> UserLevelSerializer::MetaDataFromDocument(const NrbfDocument& document,
                                                                           std::vector<std::string>& warnings)
{
    return FromDocument<UserLevelMetaData>(document, warnings);
}

std::optional<UserLevelData> UserLevelSerializer::DeserializeLevel(std::span<const std::uint8_t> bytes,
                                                                   std::vector<std::string>& warnings)
{
    // Bytes go to UserLevelDecoder and not through FromDocument here, so a change to the reading
    // rules in this code has to be compared with the decoder.
    return UserLevelDecoder().DecodeLevel(bytes, warnings);
}

std::optional<UserLevelData> UserLevelSerializer::DeserializeLevel(std::span<const std::uint8_t> bytes)
{
    // Warnings are collected and then discarded. Callers that want to report dropped elements or
    // unknown members need the overload that takes the list.
    std::vector<std::string> warnings;
    return DeserializeLevel(bytes, warnings);
}

std::optional<UserLevelMetaData> UserLevelSerializer::DeserializeMetaData(std::span<const std::uint8_t> bytes,
                                                                          std::vector<std::string>& warnings)
{
    // The metadata counterpart of DeserializeLevel, using a decoder made for this one call.
    return UserLevelDecoder().DecodeMetaData(bytes, warnings);
}

std::optional<UserLevelMetaData> UserLevelSerializer::DeserializeMetaData(std::span<const std::uint8_t> bytes)
{
    std::vector<std::string> warnings;
    // Passing the local list selects the two-argument overload, so this call does not recurse.
    return DeserializeMetaData(bytes, warnings);
}

} // namespace Vantrel::Engine::UserLevelEditor
