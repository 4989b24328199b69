#pragma once

#include "level/UserLevelData.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Vantrel::Engine
{

// A level data asset of the content system: the bytes of a level file (".km").
class UserLevelDataWrapper
{
public:
    UserLevelEditor::UserLevelData Data;

    // Throws when the bytes are not a level data file, hold a record member the reader does not know, or a
    // level outside the game's limits (LevelLimitCheck).
    static std::shared_ptr<UserLevelDataWrapper> FromContentBytes(std::span<const std::uint8_t> bytes);
};

} // namespace Vantrel::Engine
