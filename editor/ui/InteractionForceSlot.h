#pragma once

#include "editor/ui/InteractionSlotCallback.h"
#include "editor/ui/InteractionStepperSlotBase.h"
#include "platform/engine/Cloneable.h"
#include "platform/ui/Text.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A choice among the forces 8, 16, 24, 32, 40 and 48, stepped by index and shown with one decimal ("24.0");
// a value not among them shows the first one.
class InteractionForceSlot final
    : public Platform::Cloneable<InteractionForceSlot, InteractionStepperSlotBase>,
      public InteractionSlotCallback<float>
{
public:
    static constexpr std::array<float, 6> speedValues{8.0f, 16.0f, 24.0f, 32.0f, 40.0f, 48.0f};
    static constexpr std::int32_t MaxIndex = static_cast<std::int32_t>(speedValues.size()) - 1;

    InteractionForceSlot() = default;
    InteractionForceSlot(const InteractionForceSlot& other);

    void SetValue(float value);
    void OnValueChanged();
    void OnAddClicked() override;
    void OnSubtractClicked() override;

    std::int32_t Index() const { return _index; }

private:
    Platform::Ref<Platform::Text> _textSpeed;
    VANTREL_FIELD(InteractionForceSlot, _textSpeed);
    std::int32_t _index = 0;
};

} // namespace Vantrel::Engine::UserLevelEditor
