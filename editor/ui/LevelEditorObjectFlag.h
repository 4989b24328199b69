#pragma once

#include "editor/grid/UserEditorGameMode.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// Where a palette entry is offered: in which game modes, and whether at all. Authored with the HUD's prefab.
enum class LevelEditorObjectFlag : std::int32_t
{
    None = 0,
    EditorOnly = 1,
    Hidden = 2,
    BattleRoyale = 4,
    TimeAttack = 8,
    FallingSkies = 16,
    All = -1,
};

// Whether every bit of value is set in flag (All contains everything, everything contains None).
constexpr bool FlagContains(LevelEditorObjectFlag flag, LevelEditorObjectFlag value)
{
    const auto bits = static_cast<std::int32_t>(value);
    return (static_cast<std::int32_t>(flag) & bits) == bits;
}

// Whether flag offers its entry in gameMode; a mode without a bit of its own matches nothing.
constexpr bool FlagMatchesGameMode(UserEditorGameMode gameMode, LevelEditorObjectFlag flag)
{
    switch (gameMode)
    {
    case UserEditorGameMode::BattleRoyale:
        return FlagContains(flag, LevelEditorObjectFlag::BattleRoyale);
    case UserEditorGameMode::TimeAttack:
        return FlagContains(flag, LevelEditorObjectFlag::TimeAttack);
    case UserEditorGameMode::FallingSkies:
        return FlagContains(flag, LevelEditorObjectFlag::FallingSkies);
    }
    return false;
}

} // namespace Vantrel::Engine::UserLevelEditor
