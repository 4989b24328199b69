/*
 * Keeps the full entry list beside the filtered one, so a new game mode can be applied without the
 * entries being passed in again. SetEntries fills the first list, SetGameMode derives the second
 * from it, and Slot and the page count use only the second.
 */
#include "editor/ui/EditorObjectPalette.h"

#include <utility>

namespace Vantrel::Engine::UserLevelEditor
{

EditorObjectPalette::EditorObjectPalette(EditorPaletteFilter::ObjectFlags flags) : _flags(std::move(flags)) {}

void EditorObjectPalette::SetEntries(std::span<const ObjectSlotData> entries)
{
    // Copied because a span does not own its elements and SetGameMode reads them later.
    _entries.assign(entries.begin(), entries.end());
    // The shown page is rebuilt from the kept list, whose entries may now be fewer pages.
    _pager.SetCount(static_cast<std::int32_t>(_offered.size()));
}

void EditorObjectPalette::SetGameMode(UserEditorGameMode gameMode)
{
    _offered = EditorPaletteFilter::Objects(_entries, _flags, gameMode);
    _pager.SetCount(static_cast<std::int32_t>(_offered.size()));
}

std::optional<ObjectSlotData> EditorObjectPalette::Slot(std::int32_t slot) const
{
    const std::int32_t entry = _pager.EntryOfSlot(slot);
    if (entry < 0)
    {
        return std::nullopt;
    }
    return _offered[static_cast<std::size_t>(entry)];
}

} // namespace Vantrel::Engine::UserLevelEditor
