#pragma once

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The mode the edited level is built for.
enum class UserEditorGameMode : std::int32_t
{
    BattleRoyale = 0,
    TimeAttack = 1,
    FallingSkies = 2,
};

} // namespace Vantrel::Engine::UserLevelEditor
