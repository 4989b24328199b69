#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "tutorial/ui/highlight/IHighlightCommand.h"

namespace Vantrel::UI::Tutorial
{

// Gives an element without any control the player can use a button for the highlight's end, and removes it.
class InteractableComponentCommand final : public IHighlightCommand
{
public:
    bool IsAttachable(Platform::GameObject& element) const override;
    void Attach(Platform::GameObject& element) override;
    void Detach() override;

private:
    Platform::Ref<Platform::Button> _attachedButton;
};

} // namespace Vantrel::UI::Tutorial
