#pragma once

#include "editor/DecorationSlotData.h"
#include "editor/ui/EditorPaletteFilter.h"
#include "editor/ui/EditorPalettePager.h"

#include <optional>
#include <span>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The decoration palette as the HUD shows it: the theme's decorations that are offered, 24 a page. New
// entries are filtered at once and show their first page.
class EditorDecorationPalette
{
public:
    static constexpr std::int32_t DecorationCountPerPage = 24;

    explicit EditorDecorationPalette(EditorPaletteFilter::DecorationFlags flags);

    void SetEntries(std::span<const DecorationSlotData> entries);
    void Next() { _pager.Next(); }
    void Previous() { _pager.Previous(); }

    // The entry a slot of the page shows, or nothing for a hidden slot.
    std::optional<DecorationSlotData> Slot(std::int32_t slot) const;
    const std::vector<DecorationSlotData>& Offered() const { return _offered; }
    const EditorPalettePager& Pager() const { return _pager; }

private:
    EditorPaletteFilter::DecorationFlags _flags;
    std::vector<DecorationSlotData> _offered;
    EditorPalettePager _pager{DecorationCountPerPage};
};

} // namespace Vantrel::Engine::UserLevelEditor
