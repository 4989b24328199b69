#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/ui/Text.h"
#include "ui/rewards/IBattlePassIndicator.h"

#include <cstdint>

namespace Vantrel::UI::Lobby::BattlePass
{

// The pass level and the points of the current step, at the top of the battle-pass window and on the lobby.
// It reads only the local account and the data tables. Its alarm dot, when it has one, shows a track reward
// that is claimable and not notified yet; it marks nothing as notified.
class BattlePassIndicator final : public Platform::Behaviour, public Rewards::IBattlePassIndicator
{
public:
    void ShowProgress() override;
    void SetBattlePassLevel(int32_t level);
    void SetProgressBar(int32_t currentStepPoints, int32_t maxStepPoints, float normalizedProgress);
    void SetAlarm();
    // Level 1 and an empty step.
    void OnCantFoundBattlePassProgress();

private:
    Platform::Ref<Platform::Text> _txtPassLevel;
    VANTREL_FIELD(BattlePassIndicator, _txtPassLevel);
    Platform::Ref<Platform::Text> _txtPassProgress;
    VANTREL_FIELD(BattlePassIndicator, _txtPassProgress);
    Platform::Ref<Platform::ProgressBar> _progressBar;
    VANTREL_FIELD(BattlePassIndicator, _progressBar);
    Platform::Ref<Platform::GameObject> _layerAlarm;
    VANTREL_FIELD(BattlePassIndicator, _layerAlarm);
};

} // namespace Vantrel::UI::Lobby::BattlePass
