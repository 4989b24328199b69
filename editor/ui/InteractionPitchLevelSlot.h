#pragma once

#include "editor/ui/InteractionSlotCallback.h"
#include "editor/ui/InteractionSlotFormat.h"
#include "editor/ui/InteractionStepperSlotBase.h"
#include "platform/engine/Cloneable.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// A sound block's pitch level from 14 (C2) to 56 (C8), shown as its note name.
class InteractionPitchLevelSlot final
    : public Platform::Cloneable<InteractionPitchLevelSlot, InteractionStepperSlotBase>,
      public InteractionSlotCallback<std::int32_t>
{
public:
    static constexpr std::int32_t MinPitchLevel = 14;
    static constexpr std::int32_t MaxPitchLevel = 56;

    InteractionPitchLevelSlot() = default;
    InteractionPitchLevelSlot(const InteractionPitchLevelSlot& other);

    static std::string GetPitchNameFromPitchLevel(std::int32_t pitchLevel)
    {
        return InteractionSlotFormat::PitchName(pitchLevel);
    }
    // Stored unclamped (only the buttons clamp), then shown and reported.
    void SetValue(std::int32_t value);
    void OnValueChanged();
    void OnAddClicked() override;
    void OnSubtractClicked() override;

    std::int32_t Value() const { return _value; }

private:
    Platform::Ref<Platform::Text> _textPitchLevel;
    VANTREL_FIELD(InteractionPitchLevelSlot, _textPitchLevel);
    std::int32_t _value = 0;
};

} // namespace Vantrel::Engine::UserLevelEditor
