/*
 * Turns drags that both start and finish beyond a scroll view's range into left or right events.
 * OnBeginDrag arms a flag when the position is already out of range, a value change or OnEndDrag
 * that finds the position back inside disarms it, and OnEndDrag raises an event only if it is
 * still armed. Listen and StopListening keep at most one subscription, tied to the view it was
 * made on.
 */
#include "ui/rewards/HorizontalScrollOutHandler.h"

#include "platform/engine/CloneMap.h"

#include <algorithm>

namespace Vantrel::UI::Rewards
{

// The copy starts with the drag flag unset and no listened view: the original's listener captured
// the original's this, so the copy has to subscribe for itself through Listen.
HorizontalScrollOutHandler::HorizontalScrollOutHandler(const HorizontalScrollOutHandler& other)
    : Cloneable(other), _scrollRect(other._scrollRect),
      _initializeScrollWhenScrollOut(other._initializeScrollWhenScrollOut),
      _onScreenOutToLeft(other._onScreenOutToLeft), _onScreenOutToRight(other._onScreenOutToRight)
{
}

void HorizontalScrollOutHandler::Awake()
{
    Listen();
}

void HorizontalScrollOutHandler::OnCloned(const Platform::CloneMap& map)
{
    _scrollRect = map.Map(_scrollRect);
    _onScreenOutToLeft.OnCloned(map);
    _onScreenOutToRight.OnCloned(map);
}

void HorizontalScrollOutHandler::OnDestroy()
{
    StopListening();
}

void HorizontalScrollOutHandler::SetScrollRect(Platform::ScrollRect* scrollRect)
{
    StopListening();
    _scrollRect = Platform::Ref<Platform::ScrollRect>(scrollRect);
    _isBeginDragFromEndPositionFlag = false;
    Listen();
}

void HorizontalScrollOutHandler::Listen()
{
    if (Platform::ScrollRect* scroll = _scrollRect.Get();
        scroll != nullptr && _listenedScrollRect.Get() == nullptr)
    {
        _valueListener =
            scroll->OnValueChanged().AddListener([this](Platform::Vector2) { OnScrollValueChanged(); });
        _listenedScrollRect = _scrollRect;
    }
}

void HorizontalScrollOutHandler::StopListening()
{
    // Removal goes through the view that was subscribed to, not through _scrollRect, which can be
    // changed separately.
    if (Platform::ScrollRect* scroll = _listenedScrollRect.Get())
    {
        scroll->OnValueChanged().RemoveListener(_valueListener);
    }
    _listenedScrollRect = Platform::Ref<Platform::ScrollRect>();
}

float HorizontalScrollOutHandler::NormalizedPosition() const
{
    Platform::ScrollRect* scroll = _scrollRect.Get();
    return scroll != nullptr ? scroll->HorizontalNormalizedPosition() : 0.0f;
}

void HorizontalScrollOutHandler::SetNormalizedPosition(float value)
{
    if (Platform::ScrollRect* scroll = _scrollRect.Get())
    {
        scroll->SetHorizontalNormalizedPosition(value);
    }
}

bool HorizontalScrollOutHandler::IsScrollingToEndPosition() const
{
    const float position = NormalizedPosition();
    return position < 0.0f || position > 1.0f;
}

void HorizontalScrollOutHandler::OnScrollValueChanged()
{
    // One reported position within 0 to 1 ends the attempt; going out again in the same drag does
    // not re-arm it, since only OnBeginDrag can set the flag.
    _isBeginDragFromEndPositionFlag = _isBeginDragFromEndPositionFlag && IsScrollingToEndPosition();
}

void HorizontalScrollOutHandler::OnBeginDrag(Platform::PointerEventData& /*eventData*/)
{
    _isBeginDragFromEndPositionFlag = IsScrollingToEndPosition();
}

void HorizontalScrollOutHandler::OnEndDrag(Platform::PointerEventData& /*eventData*/)
{
    _isBeginDragFromEndPositionFlag = _isBeginDragFromEndPositionFlag && IsScrollingToEndPosition();
    if (!_isBeginDragFromEndPositionFlag)
    {
        return;
    }
    // Cleared before the events run, so another OnEndDrag without a new OnBeginDrag raises
    // nothing.
    _isBeginDragFromEndPositionFlag = false;
    const float position = NormalizedPosition();
    if (position < 0.0f)
    {
        _onScreenOutToLeft.Invoke();
    }
    else if (position > 1.0f)
    {
        _onScreenOutToRight.Invoke();
    }
    if (Platform::ScrollRect* scroll = _scrollRect.Get(); scroll != nullptr && _initializeScrollWhenScrollOut)
    {
        scroll->StopMovement();
        // The position read before the events is pulled to the nearer end: -0.2 becomes 0 and 1.3
        // becomes 1.
        SetNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
    }
}

} // namespace Vantrel::UI::Rewards
