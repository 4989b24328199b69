#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ScrollRect.h"

namespace Vantrel::UI::Widgets
{

// Lets a slider drive a scroll view: the slider's value becomes the view's normalised vertical or horizontal
// position.
class SliderScrollbar : public Platform::Cloneable<SliderScrollbar>
{
public:
    SliderScrollbar() = default;
    SliderScrollbar(const SliderScrollbar& other) = default;

    void PassThrough(float scrollValue);
    void SetScrollRect(Platform::ScrollRect* view)
    {
        MyScrollRect = Platform::Ref<Platform::ScrollRect>(view);
    }
    VANTREL_SETTER_FIELD(SliderScrollbar, "MyScrollRect", SetScrollRect);

    bool VerticalMovement = false;
    VANTREL_FIELD(SliderScrollbar, VerticalMovement);

protected:
    void OnCloned(const Platform::CloneMap& map) override { MyScrollRect = map.Map(MyScrollRect); }

private:
    Platform::Ref<Platform::ScrollRect> MyScrollRect;
};

} // namespace Vantrel::UI::Widgets
