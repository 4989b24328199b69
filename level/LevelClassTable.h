#pragma once

#include "level/LevelClassBinding.h"
#include "platform/serial/ClassDefinition.h"

namespace Vantrel::Engine::UserLevelEditor
{

// Binds a stream's class layouts to the level's records, enums and lists: once per layout, from its full
// name and member names, so that the decoder compares no names per record.
class LevelClassTable
{
public:
    LevelClassTable() = delete;

    // The binding of one layout.
    static LevelClassBinding Bind(const Platform::Serial::ClassDefinition& def);
};

} // namespace Vantrel::Engine::UserLevelEditor
