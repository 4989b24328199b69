#pragma once

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// Editing or play-testing the level.
enum class UserEditorPlayMode : std::int32_t
{
    Game = 0,
    Editor = 1,
};

} // namespace Vantrel::Engine::UserLevelEditor
