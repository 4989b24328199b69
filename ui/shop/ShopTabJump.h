#pragma once

#include "ui/shop/ShopTabType.h"

namespace Vantrel::UI
{

// The way into the shop from other screens: the scene's shop screen (the registered screen that implements
// IShopUI) is opened when it is not on show and moved to the section.
class ShopTabJump
{
public:
    ShopTabJump() = delete;

    // False, with a warning under the tag, when the scene holds no shop screen.
    static bool Open(ShopTabType tab, const char* logTag);
};

} // namespace Vantrel::UI
