/*
 * Shows and reverses the direction the subclass reports, asking anew on each refresh and press.
 */
#include "platform/ui/DirectionButton.h"

#include "platform/ui/Image.h"

namespace Vantrel::Platform
{

void DirectionButton::RefreshArrow()
{
    const std::optional<float> x = RunningX();
    Image* arrow = ImageArrow.Get();
    if (!x.has_value() || arrow == nullptr)
    {
        return;
    }
    // An x of 0 shows the right arrow, which matches the left turn a press then makes.
    arrow->SetSprite(*x < 0.0f ? SpritePressedLeft : SpritePressedRight);
}

void DirectionButton::OnPointerDown(PointerEventData& eventData)
{
    (void)eventData;
    if (const std::optional<float> x = RunningX())
    {
        TurnTo(*x < 0.0f ? 1.0f : -1.0f);
    }
}

} // namespace Vantrel::Platform
