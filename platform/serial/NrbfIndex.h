#pragma once

#include "platform/serial/ClassDefinition.h"
#include "platform/serial/IdIndex.h"
#include "platform/serial/NrbfArrayView.h"
#include "platform/serial/NrbfIndexEntry.h"
#include "platform/serial/NrbfObjectTable.h"
#include "platform/serial/NrbfValueView.h"

#include <cstdint>
#include <cstring>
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
    // The layout index of the class record with the given id (the metadata id of a ClassWithId record), or
    // -1.
    std::int32_t LayoutOf(ObjectId classRecordId) const
    {
        const std::int64_t magnitude =
            classRecordId < 0 ? -static_cast<std::int64_t>(classRecordId) : classRecordId;
        const auto& dense = classRecordId < 0 ? _layoutByNegativeId : _layoutByPositiveId;
        if (static_cast<std::uint64_t>(magnitude) < dense.size())
        {
            return dense[static_cast<std::size_t>(magnitude)];
        }
        if (_layoutBySparseId.Size() == 0)
        {
            return -1;
        }
        const auto known = _layoutBySparseId.Find(classRecordId);
        return known ? static_cast<std::int32_t>(*known) : -1;
    }
    // Class layouts in stream order; a class instance's entry Kind indexes them.
    const std::vector<ClassDefinition>& Classes() const { return _classes; }
    const ClassDefinition& ClassOf(const NrbfIndexEntry& entry) const
    {
        return _classes[static_cast<std::size_t>(entry.Kind)];
    }

    std::string_view Text(const NrbfIndexEntry& string) const;
    NrbfArrayView Array(const NrbfIndexEntry& array) const;
    // One past the record of an object written in place whose record begins at pos.
    std::size_t EndOf(const NrbfIndexEntry& object) const;

    // The value of a member of the given layout at pos.
    NrbfValueView PeekMember(std::size_t pos, const MemberInfo& member) const
    {
        if (member.Type == BinaryType::Primitive)
        {
            return ReadPrimitive(pos, member.Primitive);
        }
        return Record<false>(pos, nullptr);
    }
    // Moves pos past a member's value.
    void SkipMember(std::size_t& pos, const MemberInfo& member) const
    {
        if (member.Type == BinaryType::Primitive)
        {
            const std::size_t size = FixedPrimitiveSize(member.Primitive);
            if (size != 0)
            {
                pos += size;
                return;
            }
            (void)ReadPrimitive(pos, member.Primitive);
            return;
        }
        (void)Record<true>(pos, nullptr);
    }
    // A primitive of the type at pos (no record around it), moving pos past it.
    NrbfValueView ReadPrimitive(std::size_t& pos, PrimitiveType type) const
    {
        const std::size_t size = FixedPrimitiveSize(type);
        if (size == 0)
        {
            return ReadVariablePrimitive(pos, type);
        }
        NrbfValueView value;
        value.Kind = NrbfValue::Kind::Primitive;
        value.Type = type;
        std::memcpy(&value.Bits, _bytes.data() + pos, size);
        pos += size;
        return value;
    }
    // A value record at pos (null, reference, typed primitive or an object in place, after any library
    // records), moving pos past it; a run of nulls reads as one null and sets nullRun to its length.
    NrbfValueView ReadRecord(std::size_t& pos, std::size_t* nullRun = nullptr) const
    {
        return Record<true>(pos, nullRun);
    }

    std::int32_t Int32At(std::size_t pos) const
    {
        std::int32_t value = 0;
        std::memcpy(&value, _bytes.data() + pos, sizeof value);
        return value;
    }

private:
    friend class NrbfScanner;

    template <bool Advance> NrbfValueView Record(std::size_t& pos, std::size_t* nullRun) const
    {
        NrbfValueView value;
        switch (_bytes[pos])
        {
        case 9: // MemberReference
            value.Kind = NrbfValue::Kind::Reference;
            value.Id = Int32At(pos + 1);
            pos += 5;
            return value;
        case 10: // ObjectNull
            pos += 1;
            if (nullRun != nullptr)
            {
                *nullRun = 0;
            }
            return value;
        case 1: // ClassWithId written in place
            value.Kind = NrbfValue::Kind::Reference;
            value.Id = Int32At(pos + 1);
            if constexpr (Advance)
            {
                // A layout whose values are all fixed-size primitives gives the record's end at once.
                const std::int32_t size = _valuesSize[static_cast<std::size_t>(LayoutOf(Int32At(pos + 5)))];
                pos = size >= 0 ? pos + 9 + static_cast<std::size_t>(size) : EndOf(*_objects.Find(value.Id));
            }
            return value;
        default:
            return OtherRecord(pos, nullRun, Advance);
        }
    }
    NrbfValueView OtherRecord(std::size_t& pos, std::size_t* nullRun, bool advance) const;
    NrbfValueView ReadVariablePrimitive(std::size_t& pos, PrimitiveType type) const;

    std::span<const std::uint8_t> _bytes;
    ObjectId _rootId = 1;
    std::int32_t _headerId = -1;
    NrbfObjectTable _objects;
    std::vector<ClassDefinition> _classes;
    // Layouts by the id of their class record: small ids (of either sign) index the arrays, others the index.
    std::vector<std::int32_t> _layoutByPositiveId;
    std::vector<std::int32_t> _layoutByNegativeId;
    IdIndex _layoutBySparseId;
    // Per layout: the bytes its values take when all are fixed-size primitives, or -1.
    std::vector<std::int32_t> _valuesSize;
};

} // namespace Vantrel::Platform::Serial
