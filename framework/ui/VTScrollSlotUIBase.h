/*
 * Holds the typed record of one list row and works out the row's size from the viewport and the
 * list's layout. The list asks its template for a size through GetActualSize, then has each pooled
 * row store and apply the same calculation through ApplyParentOption. Records arrive later through
 * ApplyData, which may run many times on one row as it is reused.
 */
#pragma once

#include "framework/ui/ISlotUI.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <typeinfo>

namespace Vantrel::Core::UI
{

// The base of a list row bound to a record of type T. Subclasses call ApplyData and then draw the record.
template <class T> class VTScrollSlotUIBase : public Platform::Behaviour, public ISlotUI
{
public:
    // The cast gives null for an object with a plain transform; such a row still computes its size
    // but has no rect to apply it to.
    VTScrollSlotUIBase() : _rectTransform(dynamic_cast<Platform::RectTransform*>(&gameObject().Transform()))
    {
    }

    Platform::RectTransform* RectTransform() const override { return _rectTransform.Get(); }

    // Stores the record as T (null stays null); a record of another type is std::bad_cast.
    void ApplyData(const std::shared_ptr<ISlotUIData>& data) override
    {
        if (!data)
        {
            _slotData.reset();
            return;
        }
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(data);
        if (!typed)
        {
            // Thrown before the member is touched, so the row keeps its previous record.
            throw std::bad_cast();
        }
        _slotData = std::move(typed);
    }

    // Computes the size without storing it in _actualSize; only ApplyParentOption does that. A
    // slot that is not flexible returns its preferred size and leaves _parentSize unchanged.
    Platform::Vector2 GetActualSize(const Platform::Vector2& size, Orientation orientation, int row,
                                    int column, float contentSpace) override
    {
        const float px = _preferredSize.x;
        const float py = _preferredSize.y;
        if (!_isFlexible)
        {
            return {px, py};
        }
        _parentSize = size;
        if (orientation == Orientation::Vertical)
        {
            // Splits the width left after the gaps: 416 wide with row 3 and spacing 16 gives (416
            // - 32) / 3 = 128. With a fixed ratio, a preferred 100 by 50 becomes 128 by 64.
            const float w = (size.x - static_cast<float>(row - 1) * contentSpace) / static_cast<float>(row);
            // When the gaps use up the whole width, w is zero or less and the ratio is not
            // applied, so the height stays the preferred one.
            if (w > 0.0f && _isFixedRatio)
            {
                return {w, w * py / px};
            }
            return {w, py};
        }
        if (orientation == Orientation::Horizontal)
        {
            const float h =
                (size.y - static_cast<float>(column - 1) * contentSpace) / static_cast<float>(column);
            if (h > 0.0f && _isFixedRatio)
            {
                // Here the height is the given side: h 128 with a preferred 100 by 50 gives a
                // width of 256.
                return {h * px / py, h};
            }
            return {px, h};
        }
        return {px, py};
    }

    void ApplyParentOption(const Platform::Vector2& size, Orientation orientation, int row, int column,
                           float contentSpace) override
    {
        _orientation = orientation;
        _actualSize = GetActualSize(size, orientation, row, column, contentSpace);
        if (Platform::RectTransform* rect = _rectTransform.Get())
        {
            rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal, _actualSize.x);
            rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, _actualSize.y);
        }
    }

    // ---- template settings
    void SetFlexible(bool flexible) { _isFlexible = flexible; }
    // Has an effect only on a flexible slot.
    void SetFixedRatio(bool fixedRatio) { _isFixedRatio = fixedRatio; }
    void SetPreferredSize(const Platform::Vector2& size) { _preferredSize = size; }

    const std::shared_ptr<T>& SlotData() const { return _slotData; }
    const Platform::Vector2& ActualSize() const { return _actualSize; }
    const Platform::Vector2& ParentSize() const { return _parentSize; }
    Orientation ListOrientation() const { return _orientation; }

protected:
    std::shared_ptr<T> _slotData;
    bool _isFlexible = false;
    bool _isFixedRatio = false;
    // A fixed ratio divides by x in a vertical list and by y in a horizontal one, so that side
    // must not be zero.
    Platform::Vector2 _preferredSize;
    Platform::Vector2 _parentSize;
    Platform::Vector2 _actualSize;
    Orientation _orientation = Orientation::Vertical;

private:
    Platform::Ref<Platform::RectTransform> _rectTransform;
};

} // namespace Vantrel::Core::UI
