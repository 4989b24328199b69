#pragma once

#include "framework/ui/VTScrollListUIBase.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace Vantrel::UI
{

// The runners list's scroll list: a staggered zigzag of as many columns as the viewport holds rows side by
// side, filled from the right edge, each item half a row (with two columns) below the one before it.
class RunnersScrollUI final : public Core::UI::VTScrollListUIBase
{
public:
    static constexpr float kAdditiveContentHeight = 20.0f;

    void SetSlotTemplate(std::string address) { SetTemplateContentReference(std::move(address)); }
    VANTREL_SETTER_FIELD(RunnersScrollUI, "slotTemplate", SetSlotTemplate);
    // The moved content; the object gets the scroll view it scrolls when it has none.
    void SetContentRect(Platform::RectTransform* content)
    {
        _contentRect = Platform::Ref<Platform::RectTransform>(content);
    }
    VANTREL_SETTER_FIELD(RunnersScrollUI, "content", SetContentRect);

    void InitializeScroll() override;
    void UpdateContents() override;
    Platform::Vector2 GetContentSizeDelta() override;
    int GetCurrentContentIndex(const Platform::Vector2& contentPosition) override;

    int LineCount() const { return _lineCount; }

    // ---- the layout, for a viewport width W and rows of size (w, h)
    // The columns the viewport holds (at least 1).
    static int LineCountFor(float viewportWidth, float rowWidth);
    // Where data item k sits in the content (top-left anchored).
    static Platform::Vector2 ItemPosition(int k, float viewportWidth, const Platform::Vector2& rowSize,
                                          int lineCount);
    // The content's height for the item count.
    static float ContentHeight(int count, float rowHeight, int lineCount);
    // The first data index in view for the content's vertical offset (-1 at the top).
    static int FirstVisibleIndex(float scrollOffset, float rowHeight);

protected:
    void Awake() override;

private:
    int _lineCount = 1;
    Platform::Ref<Platform::RectTransform> _contentRect;
};

} // namespace Vantrel::UI
