/*
 * Copies, builds and compares a small value whose optional text sits behind a unique_ptr, so
 * copying has to clone that text by hand.
 */
#include "platform/serial/NrbfValue.h"

#include <utility>

namespace Vantrel::Platform::Serial
{

NrbfValue::NrbfValue(const NrbfValue& other)
    : _kind(other._kind), _type(other._type), _reference(other._reference), _bits(other._bits),
      _text(other._text ? std::make_unique<std::string>(*other._text) : nullptr)
{
}

NrbfValue& NrbfValue::operator=(const NrbfValue& other)
{
    if (this != &other)
    {
        // The clone is made before this value changes, so an allocation that throws leaves it as
        // it was.
        NrbfValue copy(other);
        *this = std::move(copy);
    }
    return *this;
}

NrbfValue NrbfValue::Primitive(PrimitiveValue value)
{
    NrbfValue result;
    result._kind = Kind::Primitive;
    result._type = value.Type;
    result._bits = value.Bits;
    // An empty text stays a null pointer, which AsPrimitive and operator== both read as empty
    // text.
    if (!value.Text.empty())
    {
        result._text = std::make_unique<std::string>(std::move(value.Text));
    }
    return result;
}

NrbfValue NrbfValue::Reference(ObjectId id)
{
    NrbfValue result;
    result._kind = Kind::Reference;
    result._reference = id;
    return result;
}

PrimitiveValue NrbfValue::AsPrimitive() const
{
    return PrimitiveValue{_type, _bits, _text ? *_text : std::string()};
}

bool NrbfValue::operator==(const NrbfValue& other) const
{
    if (_kind != other._kind)
    {
        return false;
    }
    switch (_kind)
    {
    case Kind::Null:
        return true;
    case Kind::Reference:
        return _reference == other._reference;
    case Kind::Primitive:
        break;
    }
    const std::string empty;
    // Bits are compared rather than numbers: a Double NaN equals a NaN with the same bits, while
    // 0.0 and -0.0 differ.
    return _type == other._type && _bits == other._bits &&
           (_text ? *_text : empty) == (other._text ? *other._text : empty);
}

} // namespace Vantrel::Platform::Serial
