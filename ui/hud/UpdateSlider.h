#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/Slider.h"

namespace Vantrel::UI::Widgets
{

// Lets a scroll view drive a slider: the view's vertical or horizontal position is kept as it came and the
// slider shows it within 0..1 (a position that is not a number shows 0).
class UpdateSlider : public Platform::Cloneable<UpdateSlider>
{
public:
    UpdateSlider() = default;
    UpdateSlider(const UpdateSlider& other) = default;

    void SliderValue(const Platform::Vector2& position);
    void SetSlider(Platform::Slider* slider) { MySlider = Platform::Ref<Platform::Slider>(slider); }
    VANTREL_SETTER_FIELD(UpdateSlider, "MySlider", SetSlider);

    bool VerticalMove = false;
    VANTREL_FIELD(UpdateSlider, VerticalMove);
    float updateValue = 0.0f;

protected:
    void OnCloned(const Platform::CloneMap& map) override { MySlider = map.Map(MySlider); }

private:
    Platform::Ref<Platform::Slider> MySlider;
};

} // namespace Vantrel::UI::Widgets
