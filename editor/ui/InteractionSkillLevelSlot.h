/*
 * Declares a stepper row for a skill level whose limits and step can be changed per use.
 */
#pragma once

#include "editor/ui/InteractionSlotCallback.h"
#include "editor/ui/InteractionStepperSlotBase.h"
#include "platform/engine/Cloneable.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A skill level stepped within its range, shown as it is.
class InteractionSkillLevelSlot final
    : public Platform::Cloneable<InteractionSkillLevelSlot, InteractionStepperSlotBase>,
      public InteractionSlotCallback<std::int32_t>
{
public:
    InteractionSkillLevelSlot() = default;
    InteractionSkillLevelSlot(const InteractionSkillLevelSlot& other);

    // Changes the limits and the step only. A level already outside the new limits stays until a
    // button is pressed, so call this before SetValue.
    void SetSlot(std::int32_t min, std::int32_t max, std::int32_t mod);
    // Stored unclamped (only the buttons clamp), then shown and reported.
    void SetValue(std::int32_t value);
    // Shows and reports the current level without checking it against the limits.
    void OnValueChanged();
    void OnAddClicked() override;
    void OnSubtractClicked() override;

    std::int32_t Value() const { return _value; }

private:
    Platform::Ref<Platform::Text> _textLevel;
    VANTREL_FIELD(InteractionSkillLevelSlot, _textLevel);
    // These defaults, 1 to 5 in steps of 1, hold until SetSlot replaces them.
    std::int32_t _minLevel = 1;
    VANTREL_FIELD(InteractionSkillLevelSlot, _minLevel);
    std::int32_t _maxLevel = 5;
    VANTREL_FIELD(InteractionSkillLevelSlot, _maxLevel);
    std::int32_t _modifier = 1;
    VANTREL_FIELD(InteractionSkillLevelSlot, _modifier);
    // Starts below the default minimum; from 0, either button leads to 1.
    std::int32_t _value = 0;
};

} // namespace Vantrel::Engine::UserLevelEditor
