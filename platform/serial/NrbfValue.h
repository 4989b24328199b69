#pragma once

#include "platform/serial/ObjectId.h"
#include "platform/serial/PrimitiveValue.h"

namespace Vantrel::Platform::Serial
{

// A member value or array element: null, a primitive, or a reference to an object of the document. Strings,
// class instances and arrays are objects, whether the stream wrote them in place or behind a reference.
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
    static NrbfValue Null() { return NrbfValue(); }
    static NrbfValue Primitive(PrimitiveValue value);
    static NrbfValue Reference(ObjectId id);

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsPrimitive() const { return _kind == Kind::Primitive; }
    bool IsReference() const { return _kind == Kind::Reference; }
    // Valid only for the matching kind.
    const PrimitiveValue& AsPrimitive() const { return _primitive; }
    ObjectId AsReference() const { return _reference; }

    bool operator==(const NrbfValue&) const = default;

private:
    Kind _kind = Kind::Null;
    ObjectId _reference = 0;
    PrimitiveValue _primitive;
};

} // namespace Vantrel::Platform::Serial
