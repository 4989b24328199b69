#pragma once

#include "platform/serial/ClassDefinition.h"
#include "platform/serial/NrbfArrayView.h"
#include "platform/serial/NrbfIndexEntry.h"
#include "platform/serial/NrbfObjectTable.h"
#include "platform/serial/NrbfValueView.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Vantrel::Platform::Serial
{

// A stream that NrbfScanner has checked, and where each of its objects lies, for a reader that takes its
// values straight from the bytes instead of from a document. The bytes are not copied: they must outlive the
// index. Every read below trusts the scan and checks nothing again, so it may be given only positions that
// the index itself gave (an entry's Begin, an array's ElementsBegin, and the positions the reads advance to).
class NrbfIndex
{
public:
    std::span<const std::uint8_t> Bytes() const { return _bytes; }
    ObjectId RootId() const { return _rootId; }
    std::int32_t HeaderId() const { return _headerId; }

    const NrbfIndexEntry* Find(ObjectId id) const { return _objects.Find(id); }
    // Class layouts in stream order; a class instance's entry Kind indexes them.
    const std::vector<ClassDefinition>& Classes() const { return _classes; }
    const ClassDefinition& ClassOf(const NrbfIndexEntry& entry) const
    {
        return _classes[static_cast<std::size_t>(entry.Kind)];
    }

    std::string_view Text(const NrbfIndexEntry& string) const
    {
        return {reinterpret_cast<const char*>(_bytes.data()) + string.Begin, string.End - string.Begin};
    }
    NrbfArrayView Array(const NrbfIndexEntry& array) const;

    // The value of a member of the given layout at pos, moving pos past it.
    NrbfValueView ReadMember(std::size_t& pos, const MemberInfo& member) const
    {
        return member.Type == BinaryType::Primitive ? ReadPrimitive(pos, member.Primitive) : ReadRecord(pos);
    }
    // Moves pos past a member's value without reading it.
    void SkipMember(std::size_t& pos, const MemberInfo& member) const;
    // A primitive of the type at pos (no record around it), moving pos past it.
    NrbfValueView ReadPrimitive(std::size_t& pos, PrimitiveType type) const;
    // A value record at pos (null, reference, typed primitive or an object in place, after any library
    // records); a run of nulls reads as one null and sets nullRun to its length.
    NrbfValueView ReadRecord(std::size_t& pos, std::size_t* nullRun = nullptr) const;

    std::int32_t Int32At(std::size_t pos) const;

private:
    friend class NrbfScanner;

    std::span<const std::uint8_t> _bytes;
    ObjectId _rootId = 1;
    std::int32_t _headerId = -1;
    NrbfObjectTable _objects;
    std::vector<ClassDefinition> _classes;
};

} // namespace Vantrel::Platform::Serial
