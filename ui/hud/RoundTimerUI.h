#pragma once

#include "match/core/modes/GamePhaseChangedEvent.h"
#include "match/core/ui/hud/RoundTimerUIEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Text.h"
#include "ui/hud/HudPeer.h"

namespace Vantrel::Engine
{
class GameManager;
}

namespace Vantrel::UI
{

// The round timer: a fixed value, the crown-chaser round counting down in whole seconds, or the time left
// before the time-attack timeout counting down from the time-attack clock; at the game result the
// time-attack score replaces it. Hidden in the modes without a timer (hidden, it listens no more).
class RoundTimerUI final : public Platform::Cloneable<RoundTimerUI>,
                           public Platform::EventListener<RoundTimerUIEvent>,
                           public Platform::EventListener<Engine::GamePhaseChangedEvent>
{
public:
    enum class Action
    {
        None,
        Decrease,
        Increase,
    };

    RoundTimerUI() = default;
    RoundTimerUI(const RoundTimerUI& other);

    void DecreaseTimer();
    void IncreaseTimer();

    Action CurrentAction() const { return _updateTimerAction; }
    float CurrentRoundTime() const { return _currentRoundTime; }
    HudPeer& Peer() { return _peer; }

    void OnEvent(const RoundTimerUIEvent& e) override;
    void OnEvent(const Engine::GamePhaseChangedEvent& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Show(float seconds, const char* format);
    // The match manager of this HUD's peer (null while there is none).
    Engine::GameManager* Manager();

    // The timer's panel, shown from the first value on (a mode without a timer hides it before).
    Platform::Ref<Platform::GameObject> _panel;
    VANTREL_FIELD(RoundTimerUI, _panel);
    Platform::Ref<Platform::Text> _timerText;
    VANTREL_FIELD(RoundTimerUI, _timerText);

    float _currentRoundTime = 0.0f;
    Action _updateTimerAction = Action::None;
    float _timeAttackTimeOut = 0.0f;
    Platform::Ref<Engine::GameManager> _manager;
    HudPeer _peer;
};

} // namespace Vantrel::UI
