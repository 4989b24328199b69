/*
 * Turns a page and a slot into an entry index, with every page change clamped to the existing
 * pages.
 */
#include "editor/ui/EditorPalettePager.h"

#include <algorithm>
#include <stdexcept>

namespace Vantrel::Engine::UserLevelEditor
{

EditorPalettePager::EditorPalettePager(std::int32_t slotsPerPage) : _slotsPerPage(slotsPerPage)
{
    // A positive size keeps the divisions in LastPage defined.
    if (slotsPerPage <= 0)
    {
        throw std::invalid_argument("a palette page needs at least one slot");
    }
}

void EditorPalettePager::SetCount(std::int32_t count)
{
    _count = std::max(count, 0);
    _page = 0;
}

void EditorPalettePager::SetPage(std::int32_t page)
{
    _page = std::clamp(page, 0, LastPage());
}

void EditorPalettePager::Next()
{
    SetPage(_page + 1);
}

void EditorPalettePager::Previous()
{
    SetPage(_page - 1);
}

std::int32_t EditorPalettePager::LastPage() const
{
    // Rounds up: 50 entries at 24 a page give 73 / 24 = 3 pages, so the last is 2.
    return std::max((_count + _slotsPerPage - 1) / _slotsPerPage - 1, 0);
}

std::int32_t EditorPalettePager::EntryOfSlot(std::int32_t slot) const
{
    if (slot < 0 || slot >= _slotsPerPage)
    {
        return -1;
    }
    const std::int32_t entry = _page * _slotsPerPage + slot;
    // With those 50 entries, page 2 shows slots 0 and 1; slot 2 would be entry 50.
    return entry < _count ? entry : -1;
}

} // namespace Vantrel::Engine::UserLevelEditor
