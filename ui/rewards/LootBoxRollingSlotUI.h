#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace Vantrel::UI::Rewards
{

// One marker of the tier roll: interactable while its step is still to come.
class LootBoxRollingSlotUI final : public Platform::Behaviour
{
public:
    void SetState(bool isActive)
    {
        if (Platform::Button* button = _btnSlot.Get())
        {
            button->SetInteractable(isActive);
        }
    }
    bool State() const { return _btnSlot.Get() != nullptr && _btnSlot.Get()->IsInteractable(); }

private:
    Platform::Ref<Platform::Button> _btnSlot;
    VANTREL_FIELD(LootBoxRollingSlotUI, _btnSlot);
};

} // namespace Vantrel::UI::Rewards
