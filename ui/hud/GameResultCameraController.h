#pragma once

#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/toolkit/EventListener.h"
#include "ui/hud/GameResultCharacterData.h"
#include "ui/hud/HudPeer.h"
#include "ui/hud/InGameResultRunnerUI.h"
#include "ui/hud/RunnerWinningTimeline.h"
#include "ui/hud/StageModelLoads.h"

#include <vector>

namespace Vantrel::UI
{

// The result stage: at the highlight phase it stands the final placing's runners on its points as the lobby
// models of the skins they played (loaded once, shown again at a later highlight), each playing its result
// pose ("Victory", with "VictoryRank" 1 for the winner and 4 for every other place); at the game result it
// shows its camera (unless a model's winning timeline took over), light and effect, and the runner panel
// after the configured delay. Everything is off from the start.
class GameResultCameraController final : public Platform::Cloneable<GameResultCameraController>,
                                         public Platform::EventListener<Engine::GamePhaseChangedEvent>
{
public:
    static constexpr const char* kPanelDelayKey = "result_renner_ui_show_delay_time";
    static constexpr int kWinnerRank = 1;
    static constexpr int kOtherRank = 4;
    static int VictoryRank();
    static int Victory();

    GameResultCameraController() = default;
    GameResultCameraController(const GameResultCameraController& other);

    void DeactivateResultCamera();
    void SpawnResultCharacters();
    void ActivateResultCamera();

    const std::vector<GameResultCharacterData>& Slots() const { return _characterData; }
    Engine::RunnerWinningTimeline* WinningTimeline() const { return _winningTimeline.Get(); }
    // The panel's delay in seconds from the game configuration; 0 with a warning when it is missing or no
    // whole number.
    static int PanelDelaySeconds();
    HudPeer& Peer() { return _peer; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnEvent(const Engine::GamePhaseChangedEvent& e) override;

private:
    Platform::Task<void> LoadResultCharacter(std::size_t slot, std::string address);
    Platform::Task<void> ShowPanelAfter(int seconds, Platform::CancellationToken token);
    void SetCameraActive(bool active);

    Platform::Ref<Platform::GameObject> _targetCamera;
    VANTREL_FIELD(GameResultCameraController, _targetCamera);
    Platform::Vector3 _targetScale{0.4f, 0.4f, 0.4f};
    VANTREL_FIELD(GameResultCameraController, _targetScale);
    Platform::Ref<Platform::GameObject> _directionalLight;
    VANTREL_FIELD(GameResultCameraController, _directionalLight);
    Platform::Ref<Platform::GameObject> _effect;
    VANTREL_FIELD(GameResultCameraController, _effect);
    // One point per place, the winner's first.
    std::vector<Platform::Ref<Platform::GameObject>> _points;
    VANTREL_FIELD(GameResultCameraController, _points);
    Platform::Ref<InGameResultRunnerUI> _resultRunnerUI;
    VANTREL_FIELD(GameResultCameraController, _resultRunnerUI);

    std::vector<GameResultCharacterData> _characterData;
    StageModelLoads _loads;
    Platform::Ref<Engine::RunnerWinningTimeline> _winningTimeline;
    HudPeer _peer;
};

} // namespace Vantrel::UI
