#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Canvas.h"
#include "tutorial/ui/highlight/IHighlightCommand.h"

namespace Vantrel::UI::Tutorial
{

// Draws the lifted element's canvas above the mask's dim (its own order, 100) and puts the old sorting back.
class CanvasOverrideSortCommand final : public IHighlightCommand
{
public:
    static constexpr bool OVERRIDE_SORTING = true;
    static constexpr int SORTING_ORDER = 100;

    bool IsAttachable(Platform::GameObject& element) const override;
    void Attach(Platform::GameObject& element) override;
    void Detach() override;

private:
    Platform::Ref<Platform::Canvas> _canvas;
    bool _previousOverrideSorting = false;
    int _previousSortingOrder = 0;
};

} // namespace Vantrel::UI::Tutorial
