#pragma once

#include "editor/DecorationSlotData.h"
#include "editor/ObjectSlotData.h"
#include "editor/grid/UserEditorGameMode.h"
#include "editor/ui/LevelEditorObjectFlag.h"

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// Picks the palette entries the HUD offers from a theme's entries, keeping the theme's order. An entry
// without an authored flag is always offered; a hidden or editor-only one never is.
class EditorPaletteFilter
{
public:
    using ObjectFlags = std::map<InteractionType, LevelEditorObjectFlag>;
    using DecorationFlags = std::map<std::int32_t, LevelEditorObjectFlag>;

    // Objects are also left out when their flag does not offer them in gameMode.
    static std::vector<ObjectSlotData> Objects(std::span<const ObjectSlotData> entries,
                                               const ObjectFlags& flags, UserEditorGameMode gameMode);
    // Decorations are offered in every game mode.
    static std::vector<DecorationSlotData> Decorations(std::span<const DecorationSlotData> entries,
                                                       const DecorationFlags& flags);

private:
    static bool IsWithheld(LevelEditorObjectFlag flag);
};

} // namespace Vantrel::Engine::UserLevelEditor
