#pragma once

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The paging of one palette: which entry each slot of the page shows and which of the page buttons show.
class EditorPalettePager
{
public:
    explicit EditorPalettePager(std::int32_t slotsPerPage);

    // A new entry count shows its first page.
    void SetCount(std::int32_t count);
    void SetPage(std::int32_t page);
    void Next();
    void Previous();

    std::int32_t Page() const { return _page; }
    // Never below 0, also for an empty palette.
    std::int32_t LastPage() const;
    std::int32_t SlotsPerPage() const { return _slotsPerPage; }
    // The entry slot shows on this page, or -1 when the slot is hidden.
    std::int32_t EntryOfSlot(std::int32_t slot) const;
    bool IsNextShown() const { return _page != LastPage(); }
    bool IsPreviousShown() const { return _page != 0; }

private:
    std::int32_t _slotsPerPage;
    std::int32_t _count = 0;
    std::int32_t _page = 0;
};

} // namespace Vantrel::Engine::UserLevelEditor
