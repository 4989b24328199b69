/*
 * Filters the decorations once, when they arrive, and afterwards looks up the kept result by slot
 * through the pager.
 */
#include "editor/ui/EditorDecorationPalette.h"

#include <utility>

namespace Vantrel::Engine::UserLevelEditor
{

EditorDecorationPalette::EditorDecorationPalette(EditorPaletteFilter::DecorationFlags flags)
    : _flags(std::move(flags))
{
}

void EditorDecorationPalette::SetEntries(std::span<const DecorationSlotData> entries)
{
    _offered = EditorPaletteFilter::Decorations(entries, _flags);
    // The count is that of the filtered list, so an entry index from the pager always lies inside
    // _offered.
    _pager.SetCount(static_cast<std::int32_t>(_offered.size()));
}

std::optional<DecorationSlotData> EditorDecorationPalette::Slot(std::int32_t slot) const
{
    const std::int32_t entry = _pager.EntryOfSlot(slot);
    if (entry < 0)
    {
        return std::nullopt;
    }
    return _offered[static_cast<std::size_t>(entry)];
}

} // namespace Vantrel::Engine::UserLevelEditor
