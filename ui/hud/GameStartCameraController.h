#pragma once

#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "ui/hud/GameStartCharacterData.h"
#include "ui/hud/HudPeer.h"
#include "ui/hud/StageModelLoads.h"

#include <string>
#include <vector>

namespace Vantrel::UI
{

// The start stage: when it starts, each player of the match (in registry order, as many as it has points)
// stands on its point as the lobby model of the hero's first skin, whatever skin was chosen; the in-race
// models can take their place. The countdown puts the stage away (camera off, light on, points off); the
// ready camera plays the lobby models' directors.
class GameStartCameraController final : public Platform::Cloneable<GameStartCameraController>,
                                        public Platform::EventListener<Engine::GamePhaseChangedEvent>
{
public:
    GameStartCameraController() = default;
    GameStartCameraController(const GameStartCameraController& other);

    void SpawnLobbyCharacters();
    void SpawnSDCharacters();
    void ActivateResultCamera();
    void DeactivateResultCamera();
    void PlayLobbyAnimator();

    const std::vector<GameStartCharacterData>& Slots() const { return _characterData; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnEvent(const Engine::GamePhaseChangedEvent& e) override;

private:
    // Loads the model at `address` under the slot's point; `lobby` picks the slot's lobby or in-race model.
    Platform::Task<void> Load(std::size_t slot, std::string address, bool lobby);
    void SetPointsActive(bool active);

    Platform::Ref<Platform::GameObject> _targetCamera;
    VANTREL_FIELD(GameStartCameraController, _targetCamera);
    Platform::Ref<Platform::GameObject> _directionalLight;
    VANTREL_FIELD(GameStartCameraController, _directionalLight);
    std::vector<Platform::Ref<Platform::GameObject>> _points;
    VANTREL_FIELD(GameStartCameraController, _points);

    std::vector<GameStartCharacterData> _characterData;
    StageModelLoads _loads;
    HudPeer _peer;
};

} // namespace Vantrel::UI
