#pragma once

#include "editor/ui/InteractionSlotCallback.h"
#include "editor/ui/InteractionStepperSlotBase.h"
#include "platform/engine/Cloneable.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A length in cells, stepped by two from 3 up to the maximum its caller gives, shown as "5m".
class InteractionLengthSlot final
    : public Platform::Cloneable<InteractionLengthSlot, InteractionStepperSlotBase>,
      public InteractionSlotCallback<std::int32_t>
{
public:
    static constexpr std::int32_t MIN_LENGTH = 3;
    static constexpr std::int32_t MAX_LENGTH = 63;

    InteractionLengthSlot() = default;
    InteractionLengthSlot(const InteractionLengthSlot& other);

    // Stores the value (unclamped) and the maximum, then shows and reports the value.
    void SetValue(std::int32_t value, std::int32_t maxLength);
    void OnValueChanged();
    void OnAddClicked() override;
    void OnSubtractClicked() override;

    std::int32_t Value() const { return _value; }

private:
    Platform::Ref<Platform::Text> _textLength;
    VANTREL_FIELD(InteractionLengthSlot, _textLength);
    std::int32_t _maxLength = MAX_LENGTH;
    std::int32_t _value = 0;
};

} // namespace Vantrel::Engine::UserLevelEditor
