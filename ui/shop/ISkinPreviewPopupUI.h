#pragma once

#include <cstdint>
#include <functional>

namespace Vantrel::UI
{

// The skin preview popup as the runner screens reach it: it shows a skin and offers its purchase. The popup
// registers the scene's one instance while it lives.
class ISkinPreviewPopupUI
{
public:
    virtual ~ISkinPreviewPopupUI() = default;

    // Opens the popup on the skin; afterPurchase runs once the skin was bought, onClose when it closes.
    virtual void Open(std::int32_t skinId, std::function<void()> afterPurchase,
                      std::function<void()> onClose) = 0;
    // Closes the popup through the screen manager.
    virtual void Close() = 0;

    static ISkinPreviewPopupUI* Instance() { return Slot(); }
    static void SetInstance(ISkinPreviewPopupUI* instance) { Slot() = instance; }

private:
    static ISkinPreviewPopupUI*& Slot()
    {
        static ISkinPreviewPopupUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
