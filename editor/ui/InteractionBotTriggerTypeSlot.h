/*
 * Connects three toggles to the bot trigger types. The click handlers pass their type and the
 * toggle's state to the base's Pick, and RowToggles supplies the toggles in matching order.
 */
#pragma once

#include "editor/ui/InteractionToggleRowSlot.h"
#include "level/BotTriggerType.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"

#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The toggle row of what a bot trigger makes a bot do: one toggle per value, in the order of the values.
class InteractionBotTriggerTypeSlot final
    : public InteractionToggleRowSlot<InteractionBotTriggerTypeSlot, BotTriggerType>
{
public:
    InteractionBotTriggerTypeSlot() = default;
    // Each toggle is copied explicitly, so a new one needs its own entry here, or it would be
    // default-initialized in a copy.
    InteractionBotTriggerTypeSlot(const InteractionBotTriggerTypeSlot& other)
        : InteractionToggleRowSlot(other), _toggleLeft(other._toggleLeft), _toggleRight(other._toggleRight),
          _toggleJump(other._toggleJump)
    {
    }

    // Both switching on and switching off arrive here, and Pick receives the state to tell them
    // apart.
    void OnLeftClicked(bool state) { Pick(BotTriggerType::Left, state); }
    void OnRightClicked(bool state) { Pick(BotTriggerType::Right, state); }
    void OnJumpClicked(bool state) { Pick(BotTriggerType::Jump, state); }

protected:
    std::vector<Platform::Toggle*> RowToggles() const override
    {
        // The list always has three elements, so a null toggle does not shift the ones after it.
        return {_toggleLeft.Get(), _toggleRight.Get(), _toggleJump.Get()};
    }

private:
    Platform::Ref<Platform::Toggle> _toggleLeft;
    VANTREL_FIELD(InteractionBotTriggerTypeSlot, _toggleLeft);
    Platform::Ref<Platform::Toggle> _toggleRight;
    VANTREL_FIELD(InteractionBotTriggerTypeSlot, _toggleRight);
    Platform::Ref<Platform::Toggle> _toggleJump;
    VANTREL_FIELD(InteractionBotTriggerTypeSlot, _toggleJump);
};

} // namespace Vantrel::Engine::UserLevelEditor
