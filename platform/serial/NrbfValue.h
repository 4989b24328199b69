#pragma once

#include "platform/serial/ObjectId.h"
#include "platform/serial/PrimitiveValue.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vantrel::Platform::Serial
{

// A member value or array element: null, a primitive, or a reference to an object of the document. Strings,
// class instances and arrays are objects, whether the stream wrote them in place or behind a reference.
// A value takes 24 bytes: the bits of a fixed-size primitive are kept in place, and only the texts of Char
// and Decimal values live apart, so a document costs a small multiple of its stream.
class NrbfValue
{
public:
    enum class Kind : std::uint8_t
    {
        Null,
        Primitive,
        Reference,
    };

    NrbfValue() = default;
    NrbfValue(const NrbfValue& other);
    NrbfValue& operator=(const NrbfValue& other);
    NrbfValue(NrbfValue&&) noexcept = default;
    NrbfValue& operator=(NrbfValue&&) noexcept = default;
    ~NrbfValue() = default;

    static NrbfValue Null() { return NrbfValue(); }
    static NrbfValue Primitive(PrimitiveValue value);
    static NrbfValue Reference(ObjectId id);

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsPrimitive() const { return _kind == Kind::Primitive; }
    bool IsReference() const { return _kind == Kind::Reference; }
    // Valid only for the matching kind.
    PrimitiveValue AsPrimitive() const;
    ObjectId AsReference() const { return _reference; }
    // The primitive's type and bits without building a PrimitiveValue (valid for primitives only).
    PrimitiveType PrimitiveKind() const { return _type; }
    std::uint64_t PrimitiveBits() const { return _bits; }

    bool operator==(const NrbfValue& other) const;

private:
    Kind _kind = Kind::Null;
    PrimitiveType _type = PrimitiveType::Int32;
    ObjectId _reference = 0;
    std::uint64_t _bits = 0;
    std::unique_ptr<std::string> _text; // Char and Decimal only, and only when not empty
};

} // namespace Vantrel::Platform::Serial
