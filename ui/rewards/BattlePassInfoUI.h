#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "ui/rewards/BattlePassIndicator.h"

namespace Vantrel::UI::Lobby::BattlePass
{

// The lobby's battle-pass panel: the indicator, a dot while any battle-pass reward of any season is
// claimable (notified or not), and the button that opens the window. Its indicator is the one the hub
// redraws with its account panel.
class BattlePassInfoUI final : public Platform::Behaviour
{
public:
    void RefreshBattlePassInfo();
    void SetAlarm();
    static bool HasClaimableReward();
    void OnClickOpenPass();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Ref<BattlePassIndicator> _indicator;
    VANTREL_FIELD(BattlePassInfoUI, _indicator);
    Platform::Ref<Platform::GameObject> _alarmLayer;
    VANTREL_FIELD(BattlePassInfoUI, _alarmLayer);
    Platform::Ref<Platform::Button> _btnOpenPass;
    VANTREL_FIELD(BattlePassInfoUI, _btnOpenPass);

    Platform::UIEvent<>::ListenerId _openListener{};
};

} // namespace Vantrel::UI::Lobby::BattlePass
