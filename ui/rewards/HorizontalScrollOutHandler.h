#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIEvent.h"

namespace Vantrel::UI::Rewards
{

// Sits next to a horizontal scroll view and turns a drag out past either end into an event: a drag that
// began past an end (the view's horizontal normalised position below 0 or above 1) and ended past the same
// end without coming back inside raises OnScreenOutToLeft or OnScreenOutToRight. Afterwards, unless told
// otherwise, the view stops and is put back inside its range.
class HorizontalScrollOutHandler final : public Platform::Cloneable<HorizontalScrollOutHandler>,
                                         public Platform::IBeginDragHandler,
                                         public Platform::IEndDragHandler
{
public:
    HorizontalScrollOutHandler() = default;
    HorizontalScrollOutHandler(const HorizontalScrollOutHandler& other);

    // Watches `scrollRect` (null: none) instead of the view watched so far.
    void SetScrollRect(Platform::ScrollRect* scrollRect);
    void SetInitializeScrollWhenScrollOut(bool value) { _initializeScrollWhenScrollOut = value; }

    Platform::UIEvent<>& OnScreenOutToLeft() { return _onScreenOutToLeft; }
    Platform::UIEvent<>& OnScreenOutToRight() { return _onScreenOutToRight; }

    // The view's horizontal normalised position (0 without a view).
    float NormalizedPosition() const;
    void SetNormalizedPosition(float value);
    bool IsScrollingToEndPosition() const;

    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void Listen();
    void StopListening();
    void OnScrollValueChanged();

    Platform::Ref<Platform::ScrollRect> _scrollRect;
    VANTREL_FIELD(HorizontalScrollOutHandler, _scrollRect);
    bool _initializeScrollWhenScrollOut = true;
    VANTREL_FIELD(HorizontalScrollOutHandler, _initializeScrollWhenScrollOut);
    Platform::UIEvent<> _onScreenOutToLeft;
    Platform::UIEvent<> _onScreenOutToRight;
    bool _isBeginDragFromEndPositionFlag = false;
    Platform::Ref<Platform::ScrollRect> _listenedScrollRect;
    Platform::UIEvent<Platform::Vector2>::ListenerId _valueListener{};
};

} // namespace Vantrel::UI::Rewards
