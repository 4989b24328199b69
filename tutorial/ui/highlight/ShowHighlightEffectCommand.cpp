/*
 * Attach starts a detached coroutine that puts the effect on the element, shows it, waits and
 * hides it, round after round. The coroutine is static and holds its own refs, data and token, so
 * it touches no member of the command. The token source is the only hold on it: Stop cancels
 * through it, and attach, detach and destruction all call Stop. Effect and data are read once per
 * attach, so a later change shows only after the next one.
 */
#include "tutorial/ui/highlight/ShowHighlightEffectCommand.h"

#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Graphic.h"

namespace Vantrel::UI::Tutorial
{

ShowHighlightEffectCommand::ShowHighlightEffectCommand(EffectSource effect, DataSource data)
    : _effect(std::move(effect)), _data(std::move(data))
{
}

ShowHighlightEffectCommand::~ShowHighlightEffectCommand()
{
    Stop();
}

bool ShowHighlightEffectCommand::IsAttachable(Platform::GameObject&) const
{
    return _effect() != nullptr;
}

void ShowHighlightEffectCommand::Attach(Platform::GameObject& element)
{
    // Without this, a second attach with no detach between would leave two loops moving the same
    // effect.
    Stop();
    _cts = std::make_unique<Platform::CancellationTokenSource>();
    _shown = _effect();
    Platform::Task<void> flicker =
        Flicker(_shown, Platform::Ref<Platform::Transform>(&element.transform()), _data(), _cts->Token());
    flicker.Forget();
}

void ShowHighlightEffectCommand::Detach()
{
    Stop();
    // A cancelled wait leaves Flicker by exception and skips the hide there, so the effect is
    // hidden here.
    if (Platform::RectTransform* effect = _shown.Get())
    {
        effect->gameObject().SetActive(false);
    }
    _shown = nullptr;
}

void ShowHighlightEffectCommand::Stop()
{
    if (_cts != nullptr)
    {
        _cts->Cancel();
        _cts.reset();
    }
}

Platform::Task<void> ShowHighlightEffectCommand::Flicker(Platform::Ref<Platform::RectTransform> effect,
                                                         Platform::Ref<Platform::Transform> target,
                                                         HighlightEffectData data,
                                                         Platform::CancellationToken token)
{
    try
    {
        while (!token.IsCancellationRequested())
        {
            Platform::RectTransform* shown = effect.Get();
            Platform::Transform* at = target.Get();
            if (shown == nullptr || at == nullptr)
            {
                co_return;
            }
            // Onto the target's world place, then the offset on top, in the effect's anchored units.
            shown->Sync(true);
            // With local (10, 0), anchored (50, 20) and a target at local (110, 40), the move is
            // (100, 40); an offset of (0, 5) then gives anchored (150, 65). The next round moves
            // by (0, -5) first, so the offset does not add up.
            const Platform::Vector3 before = shown->LocalPosition();
            const Platform::Vector2 anchored = shown->AnchoredPosition();
            shown->SetPosition(at->Position());
            const Platform::Vector3 moved = shown->LocalPosition() - before;
            shown->SetAnchoredPosition(anchored + Platform::Vector2{moved.x, moved.y} + data.EffectRelativePosition);
            shown->gameObject().SetActive(true);
            for (Platform::Graphic* graphic :
                 shown->gameObject().GetComponentsInChildren<Platform::Graphic>(true))
            {
                graphic->SetRaycastTarget(false);
            }
            Platform::Task<void> wait = Platform::Delay(std::max(data.FlickerInterval, 0.0f),
                                                        Platform::DelayType::UnscaledDeltaTime, token);
            co_await wait;
            // Looked up again, since the effect may be gone after the wait.
            if (Platform::RectTransform* hidden = effect.Get())
            {
                hidden->gameObject().SetActive(false);
            }
            // Zero or less means a single showing; otherwise the next round switches the effect on
            // again at once.
            if (data.FlickerInterval <= 0.0f)
            {
                co_return;
            }
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
}

} // namespace Vantrel::UI::Tutorial
