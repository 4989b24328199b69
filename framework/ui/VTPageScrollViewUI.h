#pragma once

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/IEndDragHandler.h"

#include <memory>

namespace Vantrel::Platform
{
class ScrollRect;
class PointerEventData;
} // namespace Vantrel::Platform

namespace Vantrel::Core::UI
{

// Turns a scroll view whose content holds one child per page into a pager: every drag, whatever its length,
// moves exactly one page in its direction, and the content then glides to the page over a fixed time.
class VTPageScrollViewUI : public Platform::Behaviour, public Platform::IEndDragHandler
{
public:
    // (currentPage, maxPage)
    using PageCountDelegator = Platform::Event<int, int>;

    VTPageScrollViewUI();

    void SetPagingDuration(float seconds) { _pagingDuration = seconds; }
    void SetResetPageOnEveryStart(bool value) { _resetPageOnEveryStart = value; }

    // Raised when the current page changes; it always has a subscriber that does nothing.
    PageCountDelegator& OnPageChanged() { return _onPageChanged; }

    int CurrentPage() const { return _currentPage; }
    // Clamps to 0..max; raises OnPageChanged(new page, max) when the page changes.
    void SetCurrentPage(int page);
    int ClampedPageCount(int pageCount) const;
    // Stops a running glide and starts one to the page over the paging duration (not awaited).
    void SetPage(int pageNumber);
    void InitializePage();
    void StopPageScroll();

    bool IsVertical() const;
    int MaxPageCount() const { return _maxPageCount; }
    float Spacing() const { return _spacing; }

    void OnEndDrag(Platform::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Platform::Task<void> GlideToPage(int page, float duration, Platform::CancellationToken token);
    void ResetListeners();

    float _pagingDuration = 0.3f;
    bool _resetPageOnEveryStart = false;
    PageCountDelegator _onPageChanged;
    int _currentPage = 0;
    Platform::Ref<Platform::ScrollRect> _scrollRect;
    int _maxPageCount = 0;
    float _spacing = 0.0f;
    std::unique_ptr<Platform::CancellationTokenSource> _scrollCancellationTokenSource;
};

} // namespace Vantrel::Core::UI
