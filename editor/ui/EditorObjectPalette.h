#pragma once

#include "editor/ObjectSlotData.h"
#include "editor/grid/UserEditorGameMode.h"
#include "editor/ui/EditorPaletteFilter.h"
#include "editor/ui/EditorPalettePager.h"

#include <optional>
#include <span>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The object palette as the HUD shows it: the theme's entries offered in the current game mode, six a page.
// New entries keep the shown list until the game mode is set again (the controller sets it right after a
// theme); a game mode shows the first page of its entries.
class EditorObjectPalette
{
public:
    static constexpr std::int32_t ObjectCountPerPage = 6;

    explicit EditorObjectPalette(EditorPaletteFilter::ObjectFlags flags);

    void SetEntries(std::span<const ObjectSlotData> entries);
    void SetGameMode(UserEditorGameMode gameMode);
    void Next() { _pager.Next(); }
    void Previous() { _pager.Previous(); }

    // The entry a slot of the page shows, or nothing for a hidden slot.
    std::optional<ObjectSlotData> Slot(std::int32_t slot) const;
    const std::vector<ObjectSlotData>& Offered() const { return _offered; }
    const EditorPalettePager& Pager() const { return _pager; }

private:
    EditorPaletteFilter::ObjectFlags _flags;
    std::vector<ObjectSlotData> _entries;
    std::vector<ObjectSlotData> _offered;
    EditorPalettePager _pager{ObjectCountPerPage};
};

} // namespace Vantrel::Engine::UserLevelEditor
