/*
 * Turns a scroll rect into a pager that moves one page per drag and glides its content into place.
 * Awake reads the axis, page range and spacing from the scene objects. Two steps make up a page
 * change: SetCurrentPage clamps and stores the page and notifies listeners, then SetPage starts
 * the glide. The cancellation source belongs to the running glide, so that a new one can stop it.
 */
#include "framework/ui/VTPageScrollViewUI.h"

#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Vantrel::Core::UI
{

using Platform::Vector2;

VTPageScrollViewUI::VTPageScrollViewUI()
{
    ResetListeners();
}

void VTPageScrollViewUI::ResetListeners()
{
    _onPageChanged.Clear();
    // An empty listener, so the event has a subscriber from construction on.
    _onPageChanged.Subscribe([](int, int) {});
}

void VTPageScrollViewUI::Awake()
{
    _scrollRect = Platform::Ref<Platform::ScrollRect>(gameObject().GetComponent<Platform::ScrollRect>());
    Platform::ScrollRect* scroll = _scrollRect.Get();
    if (scroll == nullptr)
    {
        return;
    }
    // The pager moves along one axis: horizontal scrolling is on exactly when vertical is off.
    scroll->SetHorizontal(!scroll->Vertical());
    if (Platform::RectTransform* content = scroll->Content())
    {
        // Holds the last page's index: four children give 3.
        _maxPageCount = static_cast<int>(content->ChildCount()) - 1;
        if (auto* layout = content->gameObject().GetComponent<Platform::HorizontalOrVerticalLayoutGroup>())
        {
            _spacing = layout->Spacing();
        }
    }
}

void VTPageScrollViewUI::OnEnable()
{
    if (_resetPageOnEveryStart)
    {
        SetCurrentPage(0);
        SetPage(0);
    }
}

void VTPageScrollViewUI::OnDestroy()
{
    _onPageChanged.Clear();
    StopPageScroll();
}

bool VTPageScrollViewUI::IsVertical() const
{
    const Platform::ScrollRect* scroll = _scrollRect.Get();
    return scroll != nullptr && scroll->Vertical();
}

int VTPageScrollViewUI::ClampedPageCount(int pageCount) const
{
    return Platform::Mathf::Clamp(pageCount, 0, _maxPageCount);
}

void VTPageScrollViewUI::SetCurrentPage(int page)
{
    const int clamped = ClampedPageCount(page);
    // Dragging past the end lands here: from page 3 of 3, a step of 1 clamps back to 3 and no
    // event is sent. The caller's SetPage still glides the content back into place.
    if (clamped == _currentPage)
    {
        return;
    }
    _currentPage = clamped;
    _onPageChanged.Invoke(_currentPage, _maxPageCount);
}

void VTPageScrollViewUI::StopPageScroll()
{
    if (!_scrollCancellationTokenSource)
    {
        return;
    }
    _scrollCancellationTokenSource->Cancel();
    _scrollCancellationTokenSource->Dispose();
    _scrollCancellationTokenSource.reset();
}

void VTPageScrollViewUI::SetPage(int pageNumber)
{
    // Two glides would both write the content's position, so the old one is cancelled first. This
    // method does not touch _currentPage; callers set that themselves.
    StopPageScroll();
    _scrollCancellationTokenSource = std::make_unique<Platform::CancellationTokenSource>();
    GlideToPage(pageNumber, _pagingDuration, _scrollCancellationTokenSource->Token()).Forget();
}

void VTPageScrollViewUI::InitializePage()
{
    SetCurrentPage(0);
    SetPage(0);
}

void VTPageScrollViewUI::OnEndDrag(Platform::PointerEventData& eventData)
{
    if (Platform::ScrollRect* scroll = _scrollRect.Get())
    {
        // Kills the scroll rect's leftover inertia, which would otherwise move the content against
        // the glide.
        scroll->SetVelocity(Vector2::Zero());
        scroll->StopMovement();
    }
    Vector2 d = eventData.Position() - eventData.PressPosition();
    d = d.Magnitude() > 0.00001f ? d.Normalized() : Vector2::Zero();
    int step = 0;
    if (IsVertical())
    {
        step = d.y > 0.0f ? 1 : -1;
    }
    else
    {
        // Dragging left brings in the next page: from x 500 to 300, d.x is -1 and the step is 1.
        // On the vertical axis a positive y does the same.
        step = d.x > 0.0f ? -1 : 1;
    }
    SetCurrentPage(_currentPage + step);
    SetPage(_currentPage);
}

Platform::Task<void> VTPageScrollViewUI::GlideToPage(int page, float duration,
                                                     Platform::CancellationToken token)
{
    Platform::ScrollRect* scroll = _scrollRect.Get();
    Platform::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    Platform::RectTransform* view = scroll != nullptr ? scroll->ViewRect() : nullptr;
    if (content == nullptr || view == nullptr)
    {
        co_return;
    }
    const Platform::Ref<Platform::RectTransform> contentRef(content);
    const Vector2 from = content->AnchoredPosition();
    Vector2 target = from;
    const Platform::Rect viewRect = view->Rect();
    if (scroll->Vertical())
    {
        target.y = (viewRect.height + _spacing) * static_cast<float>(page);
    }
    else
    {
        // Content moves opposite to the page order. With a view 800 wide and a spacing of 20, page
        // 2 sits at x = -1640.
        target.x = -(viewRect.width + _spacing) * static_cast<float>(page);
    }
    float elapsed = 0.0f;
    try
    {
        // A duration of zero skips the loop, so the division is never by zero and the content
        // jumps straight to the target.
        while (elapsed < duration)
        {
            contentRef->SetAnchoredPosition(Vector2::Lerp(from, target, elapsed / duration));
            Platform::Task<void> frame = Platform::NextFrame(token);
            co_await frame;
            elapsed += Platform::Time::DeltaTime();
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return; // a cancelled glide stops where it is
    }
    if (Platform::RectTransform* target2 = contentRef.Get())
    {
        // The last step in the loop stops short of the full duration, so the exact target is set
        // here.
        target2->SetAnchoredPosition(target);
    }
}

} // namespace Vantrel::Core::UI
