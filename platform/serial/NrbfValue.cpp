#include "platform/serial/NrbfValue.h"

#include <utility>

namespace Vantrel::Platform::Serial
{

NrbfValue NrbfValue::Primitive(PrimitiveValue value)
{
    NrbfValue result;
    result._kind = Kind::Primitive;
    result._primitive = std::move(value);
    return result;
}

NrbfValue NrbfValue::Reference(ObjectId id)
{
    NrbfValue result;
    result._kind = Kind::Reference;
    result._reference = id;
    return result;
}

} // namespace Vantrel::Platform::Serial
