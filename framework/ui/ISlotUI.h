#pragma once

#include "framework/ui/ISlotUIData.h"
#include "framework/ui/Orientation.h"
#include "platform/engine/math/Vector2.h"

#include <memory>

namespace Vantrel::Platform
{
class RectTransform;
}

namespace Vantrel::Core::UI
{

// The contract of a list row.
class ISlotUI
{
public:
    virtual ~ISlotUI() = default;

    // The row's rectangle in the content.
    virtual Platform::RectTransform* RectTransform() const = 0;
    // Binds and draws a record (null for none).
    virtual void ApplyData(const std::shared_ptr<ISlotUIData>& data) = 0;
    // The row's size for a list whose viewport has `size`.
    virtual Platform::Vector2 GetActualSize(const Platform::Vector2& size, Orientation orientation, int row,
                                            int column, float contentSpace) = 0;
    // Takes the list's layout and sizes the row's rectangle.
    virtual void ApplyParentOption(const Platform::Vector2& size, Orientation orientation, int row,
                                   int column, float contentSpace) = 0;
};

} // namespace Vantrel::Core::UI
