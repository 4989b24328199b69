/*
 * Writes one stat into a row and can show a layer over it for a set time. The running effect is
 * represented by _effect: RefreshUI creates it, the coroutine clears it when the time is up, and
 * StopEffect cancels it early on a new refresh, on disable or on destroy.
 */
#include "ui/shop/RunnerUpgradeStatSlotUI.h"

#include "framework/display/AtlasManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::UI
{

void RunnerUpgradeStatSlotUI::StopEffect()
{
    if (_effect == nullptr)
    {
        return;
    }
    // Cancelled before it is released, so the waiting coroutine sees the request through its own
    // token and leaves the row alone.
    _effect->Cancel();
    _effect.reset();
    if (Platform::GameObject* layer = _rankUpEffectLayer.Get())
    {
        layer->SetActive(false);
    }
}

void RunnerUpgradeStatSlotUI::RefreshUI(const SkillViewStatItem& statItem, bool showRankUpEffect)
{
    // Ends the effect of the previous content first, so at most one is current for the row.
    StopEffect();
    if (Platform::Image* icon = _imgIcon.Get())
    {
        icon->SetSprite(Core::AtlasManager::Instance().GetSprite(statItem.IconPath));
    }
    if (Platform::Text* name = _statNameText.Get())
    {
        name->SetText(statItem.StatName);
    }
    if (Platform::Text* current = _currentStatText.Get())
    {
        current->SetText(statItem.StatValue);
    }
    if (Platform::Text* upgrade = _upgradeStatText.Get())
    {
        // A stat without a change gets an empty text, which also wipes the value left by an
        // earlier refresh.
        upgrade->SetText(statItem.DiffStatValue.value_or(""));
    }
    if (showRankUpEffect)
    {
        _effect = std::make_unique<Platform::CancellationTokenSource>();
        PlayRankUpEffect(Platform::Ref<RunnerUpgradeStatSlotUI>(this), _effect->Token()).Forget();
    }
}

// Static, with a Ref in place of this, because the row can be destroyed during the wait; self is
// therefore asked again after it.
Platform::Task<void> RunnerUpgradeStatSlotUI::PlayRankUpEffect(Platform::Ref<RunnerUpgradeStatSlotUI> self,
                                                               Platform::CancellationToken token)
{
    if (Platform::GameObject* layer = self.Get() != nullptr ? self->_rankUpEffectLayer.Get() : nullptr)
    {
        layer->SetActive(true);
    }
    const float duration = self.Get() != nullptr ? self->_rankUpEffectDuration : 0.0f;
    Platform::Task<void> wait = Platform::Delay(duration, token);
    try
    {
        co_await wait;
    }
    catch (...)
    {
        // Stopped by a newer refresh or by the row's end.
        co_return;
    }
    RunnerUpgradeStatSlotUI* row = self.Get();
    // A cancelled run must stop here: _effect may already belong to a newer run, whose layer and
    // source the lines below would take away.
    if (row == nullptr || token.IsCancellationRequested())
    {
        co_return;
    }
    if (Platform::GameObject* layer = row->_rankUpEffectLayer.Get())
    {
        layer->SetActive(false);
    }
    row->_effect.reset();
}

} // namespace Vantrel::UI
