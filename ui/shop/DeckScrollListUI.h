#pragma once

#include "framework/ui/VTScrollListUIBase.h"
#include "platform/async/Task.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/shop/DeckListUIEvent.h"

#include <cstdint>
#include <string>

namespace Vantrel::UI
{

// The deck screen's recycled list of cards. A card taken into focus is scrolled wholly into view with its
// expanded length, and expands once the scroll has ended; the focused item's name and description show above
// the list. A drag on the list drops the focus. While a card is focused and the list is scrolled to its end,
// the content grows by the expansion, so that an expanded last card can be seen whole.
class DeckScrollListUI final : public Core::UI::VTScrollListUIBase,
                               public Platform::EventListener<DeckListUIEvent>,
                               public Platform::IBeginDragHandler
{
public:
    void SetSlotTemplate(std::string address) { SetTemplateContentReference(std::move(address)); }
    VANTREL_SETTER_FIELD(DeckScrollListUI, "slotTemplate", SetSlotTemplate);
    void SetSpacing(float space) { SetContentSpace(space); }
    VANTREL_SETTER_FIELD(DeckScrollListUI, "contentSpace", SetSpacing);
    void SetSlotsPerLine(int count) { SetRow(count); }
    VANTREL_SETTER_FIELD(DeckScrollListUI, "slotsPerLine", SetSlotsPerLine);
    void SetListStartOffset(const Platform::Vector2& offset) { SetStartOffset(offset); }
    VANTREL_SETTER_FIELD(DeckScrollListUI, "startOffset", SetListStartOffset);
    // The moved content; the object gets the vertical scroll view it scrolls when it has none.
    void SetContentRect(Platform::RectTransform* content)
    {
        _contentRect = Platform::Ref<Platform::RectTransform>(content);
    }
    VANTREL_SETTER_FIELD(DeckScrollListUI, "content", SetContentRect);

    void OnEvent(const DeckListUIEvent& e) override;
    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    Platform::Vector2 GetContentSizeDelta() override;

    // Scrolls until the item's card, expanded, lies wholly in the viewport; ends when the scroll does, at
    // once when none is needed or the item is not listed. The focus is left as it is.
    Platform::Task<void> ScrollToItem(std::int32_t itemId);
    // The item's place in the list's records, -1 when it is not listed.
    int IndexOf(std::int32_t itemId) const;
    // The distance from the content's top to the card at the index.
    float GetElementPositionY(int index) const;
    // How far the content must move for the card at the top distance to be seen whole, with the content
    // scrolled by offset in a viewport of the height: negative back, positive on, 0 when it is seen.
    static float ScrollDelta(float top, float offset, float view, float slotLength, float expandLength);

    DeckListUIEvent::E CurrentEventType() const { return _curEventType; }
    const Platform::Vector2& SlotExpandSize() const { return _slotExpandSize; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Platform::Task<void> RunFocus(Platform::Ref<DeckScrollListUI> self, std::int32_t itemId);
    void ShowFocusTexts(std::int32_t itemId);

    DeckListUIEvent::E _curEventType = DeckListUIEvent::E::CancelFocus;
    std::int32_t _focusItemId = 0;
    Platform::Vector2 _slotExpandSize;
    VANTREL_FIELD(DeckScrollListUI, _slotExpandSize);
    Platform::Ref<Platform::Text> _textFocusedItemName;
    VANTREL_FIELD(DeckScrollListUI, _textFocusedItemName);
    Platform::Ref<Platform::Text> _textFocusedItemDesc;
    VANTREL_FIELD(DeckScrollListUI, _textFocusedItemDesc);
    Platform::Ref<Platform::RectTransform> _contentRect;
};

} // namespace Vantrel::UI
