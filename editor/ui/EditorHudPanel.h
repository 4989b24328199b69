#pragma once

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The HUD's palettes and selectors, of which at most one is open.
enum class EditorHudPanel : std::int32_t
{
    Blocks = 0,
    Objects = 1,
    Decorations = 2,
    GameMode = 3,
    Theme = 4,
};

} // namespace Vantrel::Engine::UserLevelEditor
