#pragma once

#include "platform/serial/MemberInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform::Serial
{

// The layout of a class as its first record in a stream gives it; later records of the class (ClassWithId)
// share it. A system class has no library. A value type (an enum, a struct) is written in place wherever it
// is used instead of behind a reference; the flag is the writer's, a reader sets it for records it met in
// place.
struct ClassDefinition
{
    std::string Name;
    std::vector<MemberInfo> Members;
    ObjectId LibraryId = 0;
    bool IsSystemClass = false;
    bool IsValueType = false;

    // Index of the first member of that name, or -1.
    int MemberIndex(std::string_view name) const;
};

} // namespace Vantrel::Platform::Serial
