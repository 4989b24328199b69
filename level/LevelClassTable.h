#pragma once

#include "level/LevelClassBinding.h"
#include "platform/serial/ClassDefinition.h"

#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The bindings of a stream's class layouts, by layout index: built once per layout, from its full name and
// member names, so that the decoder compares no names per record.
class LevelClassTable
{
public:
    explicit LevelClassTable(const std::vector<Platform::Serial::ClassDefinition>& classes);

    // The binding of one layout.
    static LevelClassBinding Bind(const Platform::Serial::ClassDefinition& def);

    const LevelClassBinding& operator[](std::int32_t index) const
    {
        return _bindings[static_cast<std::size_t>(index)];
    }

private:
    std::vector<LevelClassBinding> _bindings;
};

} // namespace Vantrel::Engine::UserLevelEditor
