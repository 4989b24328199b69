#pragma once

#include "ui/shop/ShopTabType.h"

namespace Vantrel::UI
{

// What other screens ask of the shop screen: a jump to one of its sections. The shop screen of the scene
// (the component implementing this on a registered screen object) is opened through the screen manager
// first; a jump right after the open ends on the asked section.
class IShopUI
{
public:
    virtual ~IShopUI() = default;

    // Scrolls the shop to the section; None, or a value past the last category, only stops the scrolling.
    virtual void MoveTab(ShopTabType tabType) = 0;
};

} // namespace Vantrel::UI
