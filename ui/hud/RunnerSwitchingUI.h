#pragma once

#include "framework/ui/IBaseUI.h"
#include "match/core/session/players/RunnerSwitchingEvent.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/net/TickTimer.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToggleGroup.h"
#include "session/players/IRunnerSwitchingScreen.h"
#include "session/players/Player.h"
#include "ui/hud/HudPeer.h"
#include "ui/hud/RunnerSwitchingSlotUI.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::UI
{

// The overlay between main-mode rounds where a player who lost a round with lives left may change runner:
// folded to its open button at first, then a popup of one slot per offered runner (and the battle-pass slot
// for holders of the pass), a reroll of every slot while rerolls are left, and the switch to the selected
// runner. The choice and the rerolls are calls of the local player's record; the screen closes itself when
// the next round's countdown has less than a second left. A local player that is not a player record makes
// every button do nothing. It is the process's switching screen from its creation to its destruction.
class RunnerSwitchingUI final : public Platform::Cloneable<RunnerSwitchingUI>,
                                public Core::IBaseUI,
                                public IRunnerSwitchingScreen,
                                public Platform::EventListener<RunnerSwitchingEvent>
{
public:
    static constexpr const char* ResetCountFormat = "Reset {0}/{1}";

    RunnerSwitchingUI() = default;
    RunnerSwitchingUI(const RunnerSwitchingUI& other);

    // IBaseUI
    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;

    // IRunnerSwitchingScreen: opens through the screen manager when the peer in scope is this screen's.
    void Open() override;

    void UpdateRunnerSlots();
    void OnClickOpenSwitchingUI();
    void OnClickClose();
    void OnClickAllReset();
    void OnClickSwitchRunner();
    void OnEvent(const RunnerSwitchingEvent& e) override;

    std::int32_t SelectedSlotIdx() const { return _selectedSlotIdx; }
    const Engine::Player* LocalPlayer() const { return _player.Get(); }
    HudPeer& Peer() { return _peer; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    // The configured number of rerolls for the player; 0, with a warning, when the key is missing or its
    // text is not a whole number.
    static std::int32_t ConfiguredResets(bool hasBattlePass);
    // Shows and fills the slot with the entry when the tables know its runner; hides it otherwise.
    void FillSlot(RunnerSwitchingSlotUI& slot, std::size_t entry);
    void AllTogglesOff(bool notify);
    void SetInteractable(const Platform::Ref<Platform::Button>& button, bool interactable);
    std::vector<RunnerSwitchingSlotUI*> AllSlots() const;
    // The record's offer (entries, rerolls left, pass) differs from the one the slots show.
    bool OfferChanged() const;
    void RecordShownOffer();

    Core::UILayerType _layerType = Core::UILayerType::Top;
    VANTREL_FIELD_NAMED(RunnerSwitchingUI, _layerType, "layerType");
    Platform::Ref<Platform::Button> _btnOpenSwitchingUI;
    VANTREL_FIELD(RunnerSwitchingUI, _btnOpenSwitchingUI);
    Platform::Ref<Platform::Button> _btnCloseSwitchingUI;
    VANTREL_FIELD(RunnerSwitchingUI, _btnCloseSwitchingUI);
    Platform::Ref<Platform::Button> _btnAllReset;
    VANTREL_FIELD(RunnerSwitchingUI, _btnAllReset);
    Platform::Ref<Platform::Button> _btnSwitchRunner;
    VANTREL_FIELD(RunnerSwitchingUI, _btnSwitchRunner);
    Platform::Ref<Platform::Text> _txtTime;
    VANTREL_FIELD(RunnerSwitchingUI, _txtTime);
    Platform::Ref<Platform::Text> _resetCount;
    VANTREL_FIELD(RunnerSwitchingUI, _resetCount);
    Platform::Ref<Platform::Text> _disableResetCount;
    VANTREL_FIELD(RunnerSwitchingUI, _disableResetCount);
    Platform::Ref<Platform::GameObject> _runnerSwitchingPopup;
    VANTREL_FIELD(RunnerSwitchingUI, _runnerSwitchingPopup);
    Platform::Ref<Platform::ToggleGroup> _toggleGroup;
    VANTREL_FIELD(RunnerSwitchingUI, _toggleGroup);
    std::vector<Platform::Ref<RunnerSwitchingSlotUI>> _runnerSwitchingSlotUIs;
    VANTREL_FIELD(RunnerSwitchingUI, _runnerSwitchingSlotUIs);
    Platform::Ref<RunnerSwitchingSlotUI> _battlePassSlotUI;
    VANTREL_FIELD(RunnerSwitchingUI, _battlePassSlotUI);

    Platform::Ref<Engine::Player> _player;
    Platform::Net::TickTimer _countDownTimer;
    std::int32_t _selectedSlotIdx = -1;
    // The offer the slots show: the record's entries and rerolls can arrive after the call that opens the
    // screen or tells of a reroll, and the slots follow them when they do.
    std::array<Engine::PlayerHero, Engine::Player::SwitchingSlots> _shownRunners{};
    std::int32_t _shownResets = -1;
    bool _shownBattlePass = false;
    HudPeer _peer;
};

} // namespace Vantrel::UI
