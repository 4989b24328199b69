/*
 * Lays out a vertical scroll list with a fixed pool of row copies that are moved to the items in
 * view. InitializeScroll measures the template, derives the column count and fills the pool;
 * UpdateContents then sizes the content and places each pooled slot by its data index. The static
 * functions hold the arithmetic and read no members, while the overrides feed them the measured
 * row size and column count.
 */
#include "ui/shop/RunnersScrollUI.h"

#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Vantrel::UI
{

using Platform::Vector2;

void RunnersScrollUI::Awake()
{
    Platform::ScrollRect* scroll = gameObject().GetComponent<Platform::ScrollRect>();
    if (scroll == nullptr)
    {
        scroll = &gameObject().AddComponent<Platform::ScrollRect>();
    }
    if (Platform::RectTransform* content = _contentRect.Get())
    {
        scroll->SetContent(content);
    }
    SetAdditiveContentSpace(Vector2(0.0f, kAdditiveContentHeight));
    SetOrientation(Core::UI::Orientation::Vertical);
    SetColumn(1);
    SetRow(1);
    SetContentSpace(0.0f);
    // Runs last, so the base class starts with the scroll view and the layout settings already in
    // place.
    VTScrollListUIBase::Awake();
}

int RunnersScrollUI::LineCountFor(float viewportWidth, float rowWidth)
{
    // Written as a negated comparison so that NaN is caught along with zero and negative widths.
    if (!(rowWidth > 0.0f))
    {
        return 1;
    }
    return std::max(1, static_cast<int>(std::floor(viewportWidth / rowWidth)));
}

Vector2 RunnersScrollUI::ItemPosition(int k, float viewportWidth, const Vector2& rowSize, int lineCount)
{
    const int lines = std::max(1, lineCount);
    // The second addition keeps the column in range for negative k: with 2 lines, k = -1 gives (-1
    // + 2) % 2 = 1.
    const int column = ((k % lines) + lines) % lines;
    // With width 400, rows of 200 by 100 and 2 lines, item 0 sits at (200, 0), item 1 at (0, -50)
    // and item 2 at (200, -100).
    return Vector2(viewportWidth - rowSize.x * static_cast<float>(column + 1),
                   -rowSize.y * static_cast<float>(k) / static_cast<float>(lines));
}

float RunnersScrollUI::ContentHeight(int count, float rowHeight, int lineCount)
{
    const int lines = std::max(1, lineCount);
    // The extra half row covers the overhang of the last item in two columns: 5 items of height
    // 100 give 20 + 100 * (2.5 + 0.5) = 320, and item 4 ends at 300.
    return kAdditiveContentHeight +
           rowHeight * (static_cast<float>(count) / static_cast<float>(lines) + 0.5f);
}

int RunnersScrollUI::FirstVisibleIndex(float scrollOffset, float rowHeight)
{
    if (!(rowHeight > 0.0f))
    {
        return -1;
    }
    // Counts in half-row steps and goes one back: for height 100, offset 120 gives floor(2.4) - 1
    // = 1, the item spanning 50 to 150.
    return static_cast<int>(std::floor(scrollOffset / (rowHeight * 0.5f))) - 1;
}

void RunnersScrollUI::InitializeScroll()
{
    Platform::GameObject* templateObject = _templateContent.Get();
    Core::UI::ISlotUI* templateSlot =
        templateObject != nullptr ? templateObject->GetComponent<Core::UI::ISlotUI>() : nullptr;
    if (templateSlot == nullptr)
    {
        throw std::runtime_error("The runner row template has no ISlotUI component");
    }
    const Vector2 viewport = ViewportSize();
    const Vector2 size = templateSlot->GetActualSize(viewport, Core::UI::Orientation::Vertical, 1, 1, 0.0f);
    _contentActualSize = size;
    _lineCount = LineCountFor(viewport.x, size.x);
    const int rowsInView = size.y > 0.0f ? static_cast<int>(std::floor(viewport.y / size.y)) : 0;
    _displayedContentCount = _lineCount * rowsInView;
    // Two spare items per column beyond the full rows in view: a 400 by 450 viewport with 200 by
    // 100 rows gives 2 * 4 + 2 * 2 = 12 copies.
    const int poolSize = _displayedContentCount + 2 * _lineCount;

    Platform::RectTransform* content = Content();
    _slotComponents.clear();
    _slotObjects.clear();
    for (int i = 0; i < poolSize; ++i)
    {
        Platform::GameObject* copy =
            Platform::PrefabRegistry::Instantiate(_templateContentReferences, content);
        if (copy == nullptr)
        {
            throw std::runtime_error("The runner row template '" + _templateContentReferences +
                                     "' could not be copied");
        }
        Core::UI::ISlotUI* slot = copy->GetComponent<Core::UI::ISlotUI>();
        slot->ApplyParentOption(viewport, Core::UI::Orientation::Vertical, 1, 1, 0.0f);
        if (Platform::RectTransform* rect = slot->RectTransform())
        {
            // ItemPosition measures from the top left corner with y going down as negative, so
            // anchors and pivot must match it.
            rect->SetAnchorMin(Vector2(0.0f, 1.0f));
            rect->SetAnchorMax(Vector2(0.0f, 1.0f));
            rect->SetPivot(Vector2(0.0f, 1.0f));
        }
        _slotComponents.push_back(slot);
        _slotObjects.emplace_back(copy);
        copy->SetActive(false);
    }
    // Needs the row size measured above, since the index is the offset divided by half a row.
    _displayedContentIndex =
        GetCurrentContentIndex(content != nullptr ? content->AnchoredPosition() : Vector2::Zero());
}

Vector2 RunnersScrollUI::GetContentSizeDelta()
{
    Platform::RectTransform* content = Content();
    Vector2 size = content != nullptr ? content->SizeDelta() : Vector2::Zero();
    size.y = ContentHeight(FetchedDataCount(), _contentActualSize.y, _lineCount);
    return size;
}

int RunnersScrollUI::GetCurrentContentIndex(const Vector2& contentPosition)
{
    return FirstVisibleIndex(contentPosition.y, _contentActualSize.y);
}

void RunnersScrollUI::UpdateContents()
{
    if (!_isScrollListReady)
    {
        return;
    }
    if (Platform::RectTransform* content = Content())
    {
        content->SetSizeDelta(GetContentSizeDelta());
    }
    const float viewportWidth = ViewportSize().x;
    for (std::size_t i = 0; i < _slotComponents.size(); ++i)
    {
        // The index can be -1 at the top; that slot is placed above the content's start.
        const int k = _displayedContentIndex + static_cast<int>(i);
        if (Platform::RectTransform* rect = _slotComponents[i]->RectTransform())
        {
            rect->SetAnchoredPosition(ItemPosition(k, viewportWidth, _contentActualSize, _lineCount));
        }
        // Takes the slot's index in the pool, not the data index k.
        UpdateContent(static_cast<int>(i));
    }
}

} // namespace Vantrel::UI
