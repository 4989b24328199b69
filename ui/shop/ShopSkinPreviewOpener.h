#pragma once

#include "data/tables/DataTypes.h"
#include "data/tables/ProductData.h"

#include <cstdint>
#include <functional>

namespace Vantrel::UI
{

// How the shop's runner and skin cards open the skin preview: the scene's preview popup registers itself as
// the one instance while it lives. The popup shows the skin and, with a product, offers it for sale; after a
// purchase there it runs afterPurchase.
class ShopSkinPreviewOpener
{
public:
    static constexpr const char* kPreviewScreen = "Vantrel::UI::SkinPreviewPopupUI, Vantrel";

    virtual ~ShopSkinPreviewOpener() = default;

    virtual void OpenSkinPreview(std::int32_t skinId,
                                 Engine::Data::RecordPtr<Engine::Data::ProductData> product,
                                 std::function<void()> afterPurchase) = 0;

    // The scene's preview, or null when it has none.
    static ShopSkinPreviewOpener* Instance() { return Slot(); }
    static void SetInstance(ShopSkinPreviewOpener* instance) { Slot() = instance; }

private:
    static ShopSkinPreviewOpener*& Slot()
    {
        static ShopSkinPreviewOpener* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
