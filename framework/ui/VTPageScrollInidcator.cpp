/*
 * Keeps a row of indicator objects in step with a pager: Awake subscribes to its page changes, and
 * each change switches the indicators. The pager must be set before Awake, or nothing is
 * subscribed.
 */
#include "framework/ui/VTPageScrollInidcator.h"

namespace Vantrel::Core::UI
{

void VTPageScrollInidcator::SetIndicators(std::vector<Platform::GameObject*> indicators)
{
    _indicators.clear();
    for (Platform::GameObject* indicator : indicators)
    {
        _indicators.emplace_back(indicator);
    }
}

void VTPageScrollInidcator::Awake()
{
    if (VTPageScrollViewUI* pager = _pageScrollViewUI.Get())
    {
        _subscription = pager->OnPageChanged().Subscribe([this](int currentPage, int maxPage)
                                                         { IndicateCurrentPage(currentPage, maxPage); });
    }
}

void VTPageScrollInidcator::OnDestroy()
{
    if (VTPageScrollViewUI* pager = _pageScrollViewUI.Get(); pager != nullptr && _subscription != 0)
    {
        pager->OnPageChanged().Unsubscribe(_subscription);
    }
    _subscription = 0;
}

void VTPageScrollInidcator::IndicateCurrentPage(int currentPage, int maxPage)
{
    // maxPage is the last page's index, not a count, hence the inclusive bound. With currentPage 1
    // and maxPage 3, indicator 1 is shown and 0, 2 and 3 are hidden.
    for (int i = 0; i <= maxPage; ++i)
    {
        if (i >= static_cast<int>(_indicators.size()))
        {
            break;
        }
        if (Platform::GameObject* indicator = _indicators[static_cast<std::size_t>(i)].Get())
        {
            indicator->SetActive(i == currentPage);
        }
    }
}

} // namespace Vantrel::Core::UI
