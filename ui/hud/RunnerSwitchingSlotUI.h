#pragma once

#include "match/core/session/players/RunnerSwitchingEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/hud/HudPeer.h"

#include <cstdint>

namespace Vantrel::Engine
{
class Player;
}

namespace Vantrel::UI
{

// One offered runner of the runner-switching screen: its portrait and level, a toggle that selects it and a
// button that re-rolls this slot alone. The battle-pass slot shows a marker instead of its runner to a
// player without the pass. A slot without a player record does nothing when pressed.
class RunnerSwitchingSlotUI final : public Platform::Cloneable<RunnerSwitchingSlotUI>,
                                    public Platform::EventListener<RunnerSwitchingEvent>
{
public:
    static constexpr const char* LogTag = "RunnerSwitchingSlotUI";

    RunnerSwitchingSlotUI() = default;
    RunnerSwitchingSlotUI(const RunnerSwitchingSlotUI& other);

    void UpdateRunner(Engine::Player* player, std::int32_t heroId, std::int32_t skinId,
                      std::int32_t runnerLevel);
    void SetBattlePassSlot(bool hasBattlePass);
    void OnToggleRunner(bool on);
    void OnClickReset();
    void OnEvent(const RunnerSwitchingEvent& e) override;

    Platform::Toggle* ToggleRunner() const { return _toggleRunner.Get(); }
    std::int32_t SlotIdx() const { return _slotIdx; }
    HudPeer& Peer() { return _peer; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Image> _imgRunnerIcon;
    VANTREL_FIELD(RunnerSwitchingSlotUI, _imgRunnerIcon);
    Platform::Ref<Platform::Text> _txtRunnerLevel;
    VANTREL_FIELD(RunnerSwitchingSlotUI, _txtRunnerLevel);
    Platform::Ref<Platform::Toggle> _toggleRunner;
    VANTREL_FIELD(RunnerSwitchingSlotUI, _toggleRunner);
    Platform::Ref<Platform::Button> _btnReset;
    VANTREL_FIELD(RunnerSwitchingSlotUI, _btnReset);
    Platform::Ref<Platform::GameObject> _objBattlePass;
    VANTREL_FIELD(RunnerSwitchingSlotUI, _objBattlePass);
    std::int32_t _slotIdx = 0;
    VANTREL_FIELD(RunnerSwitchingSlotUI, _slotIdx);

    Platform::Ref<Engine::Player> _player;
    HudPeer _peer;
};

} // namespace Vantrel::UI
