#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/ui/HighlightEffectData.h"
#include "tutorial/ui/highlight/IHighlightCommand.h"

#include <functional>
#include <memory>

namespace Vantrel::UI::Tutorial
{

// Shows the mask's effect on the lifted element, started over at the element's place every flicker interval
// of unscaled time (so also while the game is paused), and hides it on detach.
class ShowHighlightEffectCommand final : public IHighlightCommand
{
public:
    // The mask's effect and what it reads of the current highlight (null: the mask cannot show it now).
    using EffectSource = std::function<Platform::RectTransform*()>;
    using DataSource = std::function<HighlightEffectData()>;

    ShowHighlightEffectCommand(EffectSource effect, DataSource data);
    ~ShowHighlightEffectCommand() override;

    bool IsAttachable(Platform::GameObject& element) const override;
    void Attach(Platform::GameObject& element) override;
    void Detach() override;

private:
    static Platform::Task<void> Flicker(Platform::Ref<Platform::RectTransform> effect,
                                        Platform::Ref<Platform::Transform> target, HighlightEffectData data,
                                        Platform::CancellationToken token);
    void Stop();

    EffectSource _effect;
    DataSource _data;
    std::unique_ptr<Platform::CancellationTokenSource> _cts;
    // The effect the last attach showed, hidden on detach even once the mask is off.
    Platform::Ref<Platform::RectTransform> _shown;
};

} // namespace Vantrel::UI::Tutorial
