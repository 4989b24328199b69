#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/ScrollRect.h"
#include "tutorial/ui/highlight/IHighlightCommand.h"

#include <vector>

namespace Vantrel::UI::Tutorial
{

// Freezes every active scroll view on the lifted element and above it, and gives each its directions back.
class DisableScrollRectCommand final : public IHighlightCommand
{
public:
    struct ScrollRectDirectionData
    {
        Platform::Ref<Platform::ScrollRect> _scrollRect;
        bool _previousHorizontal = false;
        bool _previousVertical = false;
    };

    bool IsAttachable(Platform::GameObject& element) const override;
    void Attach(Platform::GameObject& element) override;
    void Detach() override;

private:
    static std::vector<Platform::ScrollRect*> ScrollViews(Platform::GameObject& element);

    std::vector<ScrollRectDirectionData> _records;
};

} // namespace Vantrel::UI::Tutorial
