#pragma once

#include "editor/ui/InteractionSlotCallback.h"
#include "editor/ui/InteractionStepperSlotBase.h"
#include "platform/engine/Cloneable.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A width in cells, stepped by two from 3 to 63 so that it stays odd, shown as "7m".
class InteractionWidthSlot final
    : public Platform::Cloneable<InteractionWidthSlot, InteractionStepperSlotBase>,
      public InteractionSlotCallback<std::int32_t>
{
public:
    static constexpr std::int32_t MIN_WIDTH = 3;
    static constexpr std::int32_t MAX_WIDTH = 63;

    InteractionWidthSlot() = default;
    InteractionWidthSlot(const InteractionWidthSlot& other);

    // Stored unclamped (only the buttons clamp), then shown and reported.
    void SetValue(std::int32_t value);
    void OnValueChanged();
    void OnAddClicked() override;
    void OnSubtractClicked() override;

    std::int32_t Value() const { return _value; }

private:
    Platform::Ref<Platform::Text> _textWidth;
    VANTREL_FIELD(InteractionWidthSlot, _textWidth);
    std::int32_t _value = 0;
};

} // namespace Vantrel::Engine::UserLevelEditor
