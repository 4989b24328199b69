/*
 * Hands one float to one axis of the scroll view, chosen by VerticalMovement at each call; without
 * a view it is dropped.
 */
#include "ui/hud/SliderScrollbar.h"

namespace Vantrel::UI::Widgets
{

void SliderScrollbar::PassThrough(float scrollValue)
{
    Platform::ScrollRect* view = MyScrollRect.Get();
    if (view == nullptr)
    {
        return;
    }
    if (VerticalMovement)
    {
        view->SetVerticalNormalizedPosition(scrollValue);
    }
    else
    {
        view->SetHorizontalNormalizedPosition(scrollValue);
    }
}

} // namespace Vantrel::UI::Widgets
