#pragma once

#include "platform/serial/ClassDefinition.h"
#include "platform/serial/NrbfValue.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Vantrel::Platform::Serial
{

// An instance of a class: its layout and one value per member, in the layout's order.
struct ClassObject
{
    std::shared_ptr<const ClassDefinition> Class;
    std::vector<NrbfValue> Values;

    // The value of the first member of that name, or null when the class has no such member.
    const NrbfValue* Member(std::string_view name) const;
};

} // namespace Vantrel::Platform::Serial
