#pragma once

#include "framework/ui/VTPageScrollViewUI.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace Vantrel::Core::UI
{

// Lights the dot of its pager's current page.
class VTPageScrollInidcator : public Platform::Behaviour
{
public:
    // Set by the scene: the pager and one indicator object per page, in page order.
    void SetPageScrollView(VTPageScrollViewUI* pager)
    {
        _pageScrollViewUI = Platform::Ref<VTPageScrollViewUI>(pager);
    }
    void SetIndicators(std::vector<Platform::GameObject*> indicators);

    // Shows indicator i for i == currentPage and hides the others up to maxPage; missing ones are skipped.
    void IndicateCurrentPage(int currentPage, int maxPage);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<VTPageScrollViewUI> _pageScrollViewUI;
    std::vector<Platform::Ref<Platform::GameObject>> _indicators;
    VTPageScrollViewUI::PageCountDelegator::SubscriptionId _subscription = 0;
};

} // namespace Vantrel::Core::UI
