#include "ui/shop/DeckScrollListUI.h"

#include "platform/engine/GameObject.h"
#include "platform/toolkit/EventBus.h"
#include "platform/ui/ScrollRect.h"
#include "ui/shop/DeckSlotData.h"
#include "ui/shop/DeckTexts.h"

#include <cmath>
#include <limits>

namespace Vantrel::UI
{

using Platform::Vector2;

void DeckScrollListUI::Awake()
{
    Platform::ScrollRect* scroll = gameObject().GetComponent<Platform::ScrollRect>();
    if (scroll == nullptr)
    {
        scroll = &gameObject().AddComponent<Platform::ScrollRect>();
        scroll->SetHorizontal(false);
    }
    if (Platform::RectTransform* content = _contentRect.Get())
    {
        scroll->SetContent(content);
    }
    VTScrollListUIBase::Awake();
    if (!Platform::EventBus::IsRegistered<DeckListUIEvent>(*this))
    {
        Platform::EventBus::Register<DeckListUIEvent>(*this);
    }
}

void DeckScrollListUI::OnDestroy()
{
    if (Platform::EventBus::IsRegistered<DeckListUIEvent>(*this))
    {
        Platform::EventBus::Unregister<DeckListUIEvent>(*this);
    }
    VTScrollListUIBase::OnDestroy();
}

void DeckScrollListUI::OnEvent(const DeckListUIEvent& e)
{
    _curEventType = e.EventType;
    switch (e.EventType)
    {
    case DeckListUIEvent::E::CancelFocus:
        _focusItemId = 0;
        ShowFocusTexts(e.ItemId);
        UpdateContents();
        break;
    case DeckListUIEvent::E::ScrollToFocused:
        _focusItemId = e.ItemId;
        UpdateContents();
        RunFocus(Platform::Ref<DeckScrollListUI>(this), e.ItemId).Forget();
        break;
    case DeckListUIEvent::E::ExpandFocused:
        ShowFocusTexts(e.ItemId);
        break;
    }
}

Platform::Task<void> DeckScrollListUI::RunFocus(Platform::Ref<DeckScrollListUI> self, std::int32_t itemId)
{
    Platform::Task<void> scroll = self->ScrollToItem(itemId);
    co_await scroll;
    // A focus dropped or moved meanwhile expands nothing.
    DeckScrollListUI* list = self.Get();
    if (list != nullptr && list->_curEventType == DeckListUIEvent::E::ScrollToFocused &&
        list->_focusItemId == itemId)
    {
        DeckListUIEvent::Trigger(DeckListUIEvent::E::ExpandFocused, itemId);
    }
}

void DeckScrollListUI::OnBeginDrag(Platform::PointerEventData& eventData)
{
    (void)eventData;
    DeckListUIEvent::Trigger(DeckListUIEvent::E::CancelFocus, 0);
}

void DeckScrollListUI::ShowFocusTexts(std::int32_t itemId)
{
    if (Platform::Text* name = _textFocusedItemName.Get())
    {
        name->SetText(DeckTexts::Name(itemId));
    }
    if (Platform::Text* description = _textFocusedItemDesc.Get())
    {
        description->SetText(DeckTexts::Description(itemId));
    }
}

int DeckScrollListUI::IndexOf(std::int32_t itemId) const
{
    for (std::size_t i = 0; i < _slotData.size(); ++i)
    {
        const auto* card = dynamic_cast<const DeckSlotData*>(_slotData[i].get());
        if (card != nullptr && card->Item.ItemId == itemId)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

float DeckScrollListUI::GetElementPositionY(int index) const
{
    const int perLine = SlotsPerLine() > 0 ? SlotsPerLine() : 1;
    return _startOffset.y + Pitch() * static_cast<float>(index / perLine);
}

float DeckScrollListUI::ScrollDelta(float top, float offset, float view, float slotLength, float expandLength)
{
    if (top < offset)
    {
        return top - offset;
    }
    const float bottom = top + slotLength + expandLength;
    return bottom > offset + view ? bottom - (offset + view) : 0.0f;
}

Platform::Task<void> DeckScrollListUI::ScrollToItem(std::int32_t itemId)
{
    Platform::RectTransform* content = Content();
    const int index = IndexOf(itemId);
    if (content == nullptr || index < 0 || index >= FetchedDataCount())
    {
        return Platform::Task<void>::CompletedTask();
    }
    const Vector2 position = content->AnchoredPosition();
    const float delta = ScrollDelta(GetElementPositionY(index), position.y, ViewportSize().y,
                                    _contentActualSize.y, _slotExpandSize.y);
    if (std::abs(delta) < std::numeric_limits<float>::min())
    {
        return Platform::Task<void>::CompletedTask();
    }
    return ScrollToTargetPosAsync(Vector2(position.x, position.y + delta));
}

Vector2 DeckScrollListUI::GetContentSizeDelta()
{
    Vector2 size = VTScrollListUIBase::GetContentSizeDelta();
    Platform::RectTransform* content = Content();
    if (_curEventType == DeckListUIEvent::E::CancelFocus || content == nullptr)
    {
        return size;
    }
    const Vector2 current = content->Rect().Size();
    const Vector2 view = ViewportSize();
    const Vector2 scrolled = content->AnchoredPosition();
    if (GetOrientation() == Core::UI::Orientation::Vertical)
    {
        if (current.y - view.y - scrolled.y < 0.0f)
        {
            size.y += _slotExpandSize.y;
        }
    }
    else if (current.x - view.x - scrolled.x < 0.0f)
    {
        size.x += _slotExpandSize.x;
    }
    return size;
}

} // namespace Vantrel::UI
