#pragma once

#include "editor/ui/InteractionSlotCallback.h"
#include "editor/ui/InteractionStepperSlotBase.h"
#include "platform/engine/Cloneable.h"
#include "platform/ui/Text.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// A choice among five speeds, stepped by index and shown by name ("Slowest" to "Fastest"). The speeds are
// 0 until the panel gives them; a value not among them shows the first one.
class InteractionSpeedSlot final
    : public Platform::Cloneable<InteractionSpeedSlot, InteractionStepperSlotBase>,
      public InteractionSlotCallback<float>
{
public:
    static constexpr std::int32_t ValueCount = 5;
    static constexpr std::int32_t MaxIndex = ValueCount - 1;
    static constexpr std::array<const char*, ValueCount> speedNames{"Slowest", "Slow", "Normal", "Fast",
                                                                    "Fastest"};

    InteractionSpeedSlot() = default;
    InteractionSpeedSlot(const InteractionSpeedSlot& other);

    // Copies the speeds position by position; none changes nothing. Throws std::invalid_argument for more
    // than five.
    void SetSpeedValues(std::span<const float> speedValues);
    // The index of the first speed equal to the value, or 0.
    void SetValue(float value);
    void OnValueChanged();
    void OnAddClicked() override;
    void OnSubtractClicked() override;

    std::int32_t Index() const { return _index; }

private:
    Platform::Ref<Platform::Text> _textSpeed;
    VANTREL_FIELD(InteractionSpeedSlot, _textSpeed);
    std::array<float, ValueCount> _speedValues{};
    std::int32_t _index = 0;
};

} // namespace Vantrel::Engine::UserLevelEditor
