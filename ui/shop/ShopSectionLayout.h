#pragma once

#include "ui/shop/ShopTabType.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace frontend
{
class Layout;
}

namespace Vantrel::UI
{

// Where the shop's sections go on its panel, from the backend's layout. The locker room always stands at
// position 0 and is never placed by the layout; the layout's sections are placed from position 1 on, each
// at its index in the layout plus a running offset. A section that is skipped (an unknown category name,
// None, LockerRoom) still takes up its index, so the sections after it land one position further on. The
// special offers take one position per special-offer slot, and the offset grows so that what follows stays
// behind them. A category named twice is placed twice, in layout order.
class ShopSectionLayout
{
public:
    struct Placement
    {
        ShopTabType Category = ShopTabType::None;
        // The section's index in the layout's list.
        std::size_t SectionIndex = 0;
        // The panel position of the section's (first) slot.
        int Position = 0;
        // How many consecutive positions it takes (the special-offer slots; 1 for the others).
        int Slots = 1;

        bool operator==(const Placement&) const = default;
    };

    // The placements in layout order.
    static std::vector<Placement> Place(const ::frontend::Layout& layout, int specialOfferSlots);

    // The category a layout names by its exact (case-sensitive) name; nothing for a name outside the
    // categories.
    static std::optional<ShopTabType> ParseCategory(std::string_view name);

    // The section whose slot a jump to the tab scrolls to: the special offers share the pass card's slot,
    // LockerRoom is the panel's start; None and values past the last category scroll nowhere.
    static std::optional<ShopTabType> ScrollTarget(ShopTabType tab);
};

} // namespace Vantrel::UI
