#pragma once

#include "platform/serial/ArrayObject.h"
#include "platform/serial/ClassObject.h"
#include "platform/serial/ObjectId.h"
#include "platform/serial/StringObject.h"

#include <variant>

namespace Vantrel::Platform::Serial
{

// One object of a document: a class instance, a text or an array, under its id.
struct NrbfObject
{
    using Content = std::variant<ClassObject, StringObject, ArrayObject>;

    ObjectId Id = 0;
    Content Value;

    const ClassObject* AsClass() const { return std::get_if<ClassObject>(&Value); }
    const StringObject* AsString() const { return std::get_if<StringObject>(&Value); }
    const ArrayObject* AsArray() const { return std::get_if<ArrayObject>(&Value); }
};

} // namespace Vantrel::Platform::Serial
