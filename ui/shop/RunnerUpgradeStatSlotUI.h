#pragma once

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shop/SkillViewStatItem.h"

#include <memory>

namespace Vantrel::UI
{

// A row of the upgrade popup's stat table: icon, name, the current value and the change the next level
// brings; after an upgrade it shows its rank-up layer for a moment.
class RunnerUpgradeStatSlotUI final : public Platform::Behaviour
{
public:
    void RefreshUI(const SkillViewStatItem& statItem, bool showRankUpEffect);
    bool IsEffectRunning() const { return _effect != nullptr; }

protected:
    void OnDisable() override { StopEffect(); }
    void OnDestroy() override { StopEffect(); }

private:
    static Platform::Task<void> PlayRankUpEffect(Platform::Ref<RunnerUpgradeStatSlotUI> self,
                                                 Platform::CancellationToken token);
    void StopEffect();

    Platform::Ref<Platform::Image> _imgIcon;
    VANTREL_FIELD(RunnerUpgradeStatSlotUI, _imgIcon);
    Platform::Ref<Platform::Text> _statNameText;
    VANTREL_FIELD(RunnerUpgradeStatSlotUI, _statNameText);
    Platform::Ref<Platform::Text> _currentStatText;
    VANTREL_FIELD(RunnerUpgradeStatSlotUI, _currentStatText);
    Platform::Ref<Platform::Text> _upgradeStatText;
    VANTREL_FIELD(RunnerUpgradeStatSlotUI, _upgradeStatText);
    Platform::Ref<Platform::GameObject> _rankUpEffectLayer;
    VANTREL_FIELD(RunnerUpgradeStatSlotUI, _rankUpEffectLayer);
    float _rankUpEffectDuration = 0.6f;
    VANTREL_FIELD(RunnerUpgradeStatSlotUI, _rankUpEffectDuration);

    std::unique_ptr<Platform::CancellationTokenSource> _effect;
};

} // namespace Vantrel::UI
