#pragma once

#include "editor/ui/InteractionSlotCallback.h"
#include "editor/ui/InteractionStepperSlotBase.h"
#include "platform/engine/Cloneable.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// The group id of a switch, pressure plate or path blocker, stepped by one within the configured range
// ("interaction_group_id_min" to "interaction_group_id_max", read once when the row is created).
class InteractionGroupIDSlot final
    : public Platform::Cloneable<InteractionGroupIDSlot, InteractionStepperSlotBase>,
      public InteractionSlotCallback<std::int32_t>
{
public:
    static constexpr const char* MinKey = "interaction_group_id_min";
    static constexpr const char* MaxKey = "interaction_group_id_max";

    InteractionGroupIDSlot() = default;
    InteractionGroupIDSlot(const InteractionGroupIDSlot& other);

    // Takes the range from the game configuration; a key missing or not a whole number keeps its bound.
    void ParseGroupIdRange();
    // Stored unclamped (only the buttons clamp), then shown and reported.
    void SetValue(std::int32_t value);
    void OnValueChanged();
    void OnAddClicked() override;
    void OnSubtractClicked() override;

    std::int32_t Value() const { return _value; }
    std::int32_t MinGroupId() const { return _minGroupId; }
    std::int32_t MaxGroupId() const { return _maxGroupId; }

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::Text> _textWidth;
    VANTREL_FIELD(InteractionGroupIDSlot, _textWidth);
    std::int32_t _minGroupId = 1;
    std::int32_t _maxGroupId = 10;
    std::int32_t _value = 0;
};

} // namespace Vantrel::Engine::UserLevelEditor
