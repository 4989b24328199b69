/*
 * Draws the match clock into one text, driven by events and a per-frame step. A timer event stores
 * the starting value and the current action, and Update runs that action's step until an event or
 * the end of the countdown sets it back to None. Counting down keeps its own remaining seconds,
 * whereas the time-attack step reads the elapsed time from the match manager on every run, so
 * frame times do not add up to an error there. Events whose source the peer does not accept are
 * dropped.
 */
#include "ui/hud/RoundTimerUI.h"

#include "data/tables/DataManager.h"
#include "data/tables/ModeType.h"
#include "framework/core/IPlayerManager.h"
#include "framework/core/VT.h"
#include "framework/tools/CompositeFormat.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/session/players/IPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/EventBus.h"
#include "session/game/GameManager.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::UI
{

RoundTimerUI::RoundTimerUI(const RoundTimerUI& other)
    : Cloneable(other), EventListener<RoundTimerUIEvent>(other), EventListener<Engine::GamePhaseChangedEvent>(
                                                                     other),
      _timerText(other._timerText)
{
}

void RoundTimerUI::Awake()
{
    _peer.Take();
    if (Platform::GameObject* panel = _panel.Get())
    {
        panel->SetActive(false);
    }
}

void RoundTimerUI::OnEnable()
{
    Platform::EventBus::Register<RoundTimerUIEvent>(*this);
    Platform::EventBus::Register<Engine::GamePhaseChangedEvent>(*this);
}

void RoundTimerUI::OnDisable()
{
    Platform::EventBus::Unregister<RoundTimerUIEvent>(*this);
    Platform::EventBus::Unregister<Engine::GamePhaseChangedEvent>(*this);
}

// The panel stays hidden until the first value arrives, then is switched on here; the check avoids
// activating it again on each frame.
void RoundTimerUI::Show(float seconds, const char* format)
{
    if (Platform::GameObject* panel = _panel.Get(); panel != nullptr && !panel->ActiveSelf())
    {
        panel->SetActive(true);
    }
    if (Platform::Text* text = _timerText.Get())
    {
        text->SetText(Tools::CompositeFormat::Format(format, seconds));
    }
}

void RoundTimerUI::OnEvent(const RoundTimerUIEvent& e)
{
    if (!_peer.Accepts(e.Source))
    {
        return;
    }
    switch (e.EventType)
    {
    case RoundTimerUIEvent::E::On:
        break;
    case RoundTimerUIEvent::E::Off:
        // Disabling the object also runs OnDisable, which unregisters both listeners, so a later
        // timer event cannot bring it back.
        gameObject().SetActive(false);
        break;
    case RoundTimerUIEvent::E::SetTimer:
        // A running count has to stop first, or the next Update would draw over the fixed value.
        _updateTimerAction = Action::None;
        Show(e.RoundTime, "{0:F2}");
        break;
    case RoundTimerUIEvent::E::StartDecreaseTimer:
        // Nothing is drawn here; the first number appears with the next Update. A start value of
        // zero or less draws nothing, and the action goes back to None.
        _currentRoundTime = e.RoundTime;
        _updateTimerAction = Action::Decrease;
        break;
    case RoundTimerUIEvent::E::StartIncreaseTimer:
        _currentRoundTime = e.RoundTime;
        // Read once per start and then kept. Without the data manager or the entry it is 0, and
        // the time left then shows as zero.
        _timeAttackTimeOut =
            Engine::Data::DataManager::HasInstance()
                ? Engine::Data::DataManager::Instance().GetGamePlayConsts("timeattack_timeout", 0.0f)
                : 0.0f;
        _updateTimerAction = Action::Increase;
        break;
    }
}

void RoundTimerUI::OnEvent(const Engine::GamePhaseChangedEvent& e)
{
    if (!_peer.Accepts(e.Source) ||
        (e.Phase != Engine::GamePhase::GameResult && e.Phase != Engine::GamePhase::POTG))
    {
        return;
    }
    // Stops the count in every mode, before the mode is checked, so outside time attack the last
    // drawn value stays on screen.
    _updateTimerAction = Action::None;
    const HudPeer::Scope scope(_peer);
    const Engine::IGameModeManager* modes = Engine::IGameModeManager::Instance();
    Core::IPlayerManager* players = Core::VT::PlayerManager();
    const Engine::IPlayer* local = players != nullptr ? players->Local() : nullptr;
    if (modes != nullptr && modes->Mode() == Engine::Data::ModeType::TimeAttack && local != nullptr)
    {
        Show(local->Score(), "{0:F2}");
    }
}

void RoundTimerUI::Update()
{
    switch (_updateTimerAction)
    {
    case Action::Decrease:
        DecreaseTimer();
        break;
    case Action::Increase:
        IncreaseTimer();
        break;
    case Action::None:
        break;
    }
}

void RoundTimerUI::DecreaseTimer()
{
    // Checked before the subtraction, so the frame that reaches zero still draws its 0 and the
    // following one ends the count.
    if (_currentRoundTime <= 0.0f)
    {
        _updateTimerAction = Action::None;
        return;
    }
    _currentRoundTime = std::max(0.0f, _currentRoundTime - Platform::Time::DeltaTime());
    // Rounding up keeps 0 for the moment the time is really over: 2.3 seconds left shows 3, and
    // 0.2 still shows 1.
    Show(std::ceil(_currentRoundTime), "{0}");
}

// Returns the cached manager while it belongs to this HUD's peer, then tries the global instance,
// then searches all managers. Without a peer, whichever manager is at hand will do. A failed
// search stores null, so the next call looks again.
Engine::GameManager* RoundTimerUI::Manager()
{
    Engine::GameManager* manager = _manager.Get();
    const Platform::Net::NetworkRunner* peer = _peer.Peer();
    if (manager != nullptr && (peer == nullptr || manager->Runner() == peer))
    {
        return manager;
    }
    manager = Engine::GameManager::Instance();
    if (manager != nullptr && peer != nullptr && manager->Runner() != peer)
    {
        // Several peers share the process: the manager of this HUD's own peer.
        manager = nullptr;
        for (Engine::GameManager* candidate : Platform::Object::FindObjectsOfType<Engine::GameManager>())
        {
            if (candidate->Runner() == peer)
            {
                manager = candidate;
            }
        }
    }
    _manager = Platform::Ref<Engine::GameManager>(manager);
    return manager;
}

void RoundTimerUI::IncreaseTimer()
{
    Engine::GameManager* manager = Manager();
    // The action stays Increase, so the step is tried again next frame and the old text remains
    // until then.
    if (manager == nullptr || !manager->HasState())
    {
        return;
    }
    const HudPeer::Scope scope(_peer);
    const float elapsed = manager->GetTimeAttackScore();
    _currentRoundTime = elapsed;
    // The stored time counts up while the text counts down: with a timeout of 60 and 12.5 elapsed,
    // the text shows 47.50. Past the timeout it stays at 0.00.
    Show(std::max(0.0f, _timeAttackTimeOut - elapsed), "{0:F2}");
    // The manager receives the elapsed time, not the clamped time left that is drawn.
    manager->RoundElapsedTime = elapsed;
}

} // namespace Vantrel::UI
