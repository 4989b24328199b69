/*
 * Keeps one runner's marker in step with the match by two paths: bus events drive the failed
 * overlay, hearts and hit-point bar, while Update polls the score in crown-chaser mode.
 * SetTargetPlayer must bind a player first; until then events and Update are ignored. Player
 * lookups run inside a scope of the marker's peer, so they resolve against that peer's session.
 * The number of lives last drawn is remembered, which lets the owning strip ask whether the hearts
 * are out of date.
 */
#include "ui/hud/RacePositionPlayerUI.h"

#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "match/core/hero/IAgent.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/render/Sprite.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Vantrel::UI
{

using Engine::PlayerManager;

// Only the configured look and widget references are copied. The bound player, the shown lives and
// the peer start at their defaults, so a clone shows nobody until SetTargetPlayer is called on it.
RacePositionPlayerUI::RacePositionPlayerUI(const RacePositionPlayerUI& other)
    : Cloneable(other), EventListener(other), _myColor(other._myColor), _otherColor(other._otherColor),
      _myFailColor(other._myFailColor), _otherFailColor(other._otherFailColor), _hpBarImg(other._hpBarImg),
      _hpProgressBar(other._hpProgressBar), _playerFail(other._playerFail), _failImage(other._failImage),
      _textPlayerName(other._textPlayerName), _imageHeroIcon(other._imageHeroIcon),
      _matLocalPlayerName(other._matLocalPlayerName), _matTargetPlayerName(other._matTargetPlayerName),
      _roundFullCanvases(other._roundFullCanvases), _roundFullAnimators(other._roundFullAnimators),
      _heartImages(other._heartImages), _round(other._round), _point(other._point),
      _pointText(other._pointText)
{
}

// Spreads the keys evenly from 0 to 1: three keys land at 0, 0.5 and 1. A single key is put at 0,
// which also avoids dividing by zero, and an empty list gives a gradient without keys.
Platform::Gradient RacePositionPlayerUI::RampOf(const std::vector<Platform::Color>& keys)
{
    std::vector<Platform::Gradient::Key> ramp;
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        const float time =
            keys.size() > 1 ? static_cast<float>(i) / static_cast<float>(keys.size() - 1) : 0.0f;
        ramp.push_back({keys[i], time});
    }
    return Platform::Gradient(std::move(ramp));
}

void RacePositionPlayerUI::SetMyColorKeys(std::vector<Platform::Color> keys)
{
    _myColor = RampOf(keys);
}

void RacePositionPlayerUI::SetOtherColorKeys(std::vector<Platform::Color> keys)
{
    _otherColor = RampOf(keys);
}

void RacePositionPlayerUI::Awake()
{
    _peer.Take();
    ShowFail(false);
    // Stays null when the transform is not a RectTransform; the strip checks for that before
    // moving the marker.
    _rectTransform = dynamic_cast<Platform::RectTransform*>(&transform());
    // The runner's name is another player's text: shown as it is, never as markup.
    if (Platform::Text* name = _textPlayerName.Get())
    {
        name->SetSupportRichText(false);
    }
}

void RacePositionPlayerUI::OnEnable()
{
    Platform::EventBus::Register<RacePositionPlayerUIEvent>(*this);
    // Events raised while the marker was disabled never reached it, so the hearts are drawn again
    // from the current lives.
    if (_hasPlayer)
    {
        UpdatePlayerRoundUI();
    }
}

void RacePositionPlayerUI::OnDisable()
{
    Platform::EventBus::Unregister<RacePositionPlayerUIEvent>(*this);
}

Engine::IPlayer* RacePositionPlayerUI::TargetPlayer() const
{
    if (!_hasPlayer)
    {
        return nullptr;
    }
    // GetTotalPlayer is looked up under this peer's scope, so the marker finds its own session's
    // record of the player.
    const HudPeer::Scope scope(_peer);
    return PlayerManager::GetTotalPlayer(_playerRef);
}

void RacePositionPlayerUI::ShowFail(bool shown)
{
    if (Platform::GameObject* fail = _playerFail.Get())
    {
        fail->SetActive(shown);
    }
}

// Opens no scope of its own: callers must already hold one for this marker's peer, or the local
// player could be that of another peer. Without a local player the answer is false.
bool RacePositionPlayerUI::IsLocalRunner() const
{
    const Core::IPlayerManager* players = Core::VT::PlayerManager();
    const Engine::IPlayer* local = players != nullptr ? players->Local() : nullptr;
    return local != nullptr && local->PlayerRef() == _playerRef;
}

// Binds the marker to a player and redraws all of it. An unknown player returns before anything is
// written, so the previous binding stays whole. The reference must be stored before the colours
// are chosen and the hearts drawn, because IsLocalRunner and Lives both read it.
void RacePositionPlayerUI::SetTargetPlayer(Platform::Net::PlayerRef playerRef,
                                           std::shared_ptr<Platform::Sprite> portrait)
{
    const HudPeer::Scope scope(_peer);
    Engine::IPlayer* player = PlayerManager::GetTotalPlayer(playerRef);
    if (player == nullptr)
    {
        return;
    }
    _hasPlayer = true;
    _playerRef = playerRef;
    if (Platform::Text* name = _textPlayerName.Get())
    {
        const std::string playerName = player->PlayerName();
        name->SetSupportRichText(false);
        // A player without a name is shown by the text of its reference, so the label is not left
        // blank.
        name->SetText(playerName.empty() ? playerRef.ToString() : playerName);
    }
    if (Platform::Image* icon = _imageHeroIcon.Get())
    {
        icon->SetSprite(std::move(portrait));
    }
    const Core::IPlayerManager* players = Core::VT::PlayerManager();
    const bool hasLocal = players != nullptr && players->Local() != nullptr;
    const bool mine = hasLocal && IsLocalRunner();
    const Platform::Color nameLook = hasLocal && mine ? _matLocalPlayerName : _matTargetPlayerName;
    // With no local player known, the bar and the failed overlay take the local colours, while the
    // name above takes the look of the others.
    const Platform::Gradient& ramp = !hasLocal || mine ? _myColor : _otherColor;
    const Platform::Color failColor = !hasLocal || mine ? _myFailColor : _otherFailColor;
    if (Platform::Text* name = _textPlayerName.Get())
    {
        name->SetColor(nameLook);
    }
    if (Platform::Image* bar = _hpBarImg.Get())
    {
        // A newly bound marker gets the full-health end of the ramp; later UpdateHp events move
        // the colour along it.
        bar->SetColor(ramp.Evaluate(1.0f));
    }
    if (Platform::Image* fail = _failImage.Get())
    {
        fail->SetColor(failColor);
    }
    InitPlayerRoundUI();
    UpdatePlayerRoundUI();
}

void RacePositionPlayerUI::InitPlayerRoundUI()
{
    const HudPeer::Scope scope(_peer);
    const Engine::IAgent* agent = Engine::AgentManager::Get(_playerRef);
    // A runner whose agent does not exist yet, or exists but is not activated, counts as failed
    // until a Spawn event clears the overlay.
    ShowFail(agent == nullptr || !agent->IsActivated());
    const Engine::IGameModeManager* modes = Engine::IGameModeManager::Instance();
    if (modes != nullptr && modes->Mode() == Engine::Data::ModeType::TimeAttack)
    {
        if (Platform::GameObject* round = _round.Get())
        {
            round->SetActive(false);
        }
    }
}

// Asks for the connected player, unlike TargetPlayer, which looks in the total list. A player
// missing from the connected ones counts as 0 lives, which turns off all its hearts.
int RacePositionPlayerUI::Lives() const
{
    const HudPeer::Scope scope(_peer);
    const Engine::IPlayer* connected = PlayerManager::Get(_playerRef);
    return connected != nullptr ? connected->Life() : 0;
}

bool RacePositionPlayerUI::LivesChanged() const
{
    // The shown count starts at -1, which differs from any real count until the hearts are first
    // drawn.
    return _hasPlayer && Lives() != _shownLives;
}

// Redraws the hearts from the current lives and records that number for LivesChanged. With three
// hearts and 2 lives, indexes 0 and 1 are lit and index 2 goes off. The canvas list sets how many
// hearts are handled; the animator and image lists may be shorter, and a missing entry just skips
// that part.
void RacePositionPlayerUI::UpdatePlayerRoundUI()
{
    const HudPeer::Scope scope(_peer);
    const int lives = Lives();
    // Recorded before drawing, so LivesChanged turns false even if some widgets are absent.
    _shownLives = lives;
    const Platform::Gradient& ramp = IsLocalRunner() ? _myColor : _otherColor;
    for (std::size_t i = 0; i < _roundFullCanvases.size(); ++i)
    {
        Platform::Canvas* canvas = _roundFullCanvases[i].Get();
        Platform::Animator* animator =
            i < _roundFullAnimators.size() ? _roundFullAnimators[i].Get() : nullptr;
        Platform::Image* heart = i < _heartImages.size() ? _heartImages[i].Get() : nullptr;
        if (static_cast<int>(i) < lives)
        {
            if (canvas != nullptr)
            {
                canvas->SetEnabled(true);
            }
            if (heart != nullptr)
            {
                heart->SetColor(ramp.Evaluate(1.0f));
                heart->SetEnabled(true);
            }
            if (animator != nullptr)
            {
                animator->Rebind();
                animator->SetTrigger("On");
            }
        }
        else if (canvas != nullptr && canvas->Enabled())
        {
            if (animator != nullptr)
            {
                animator->Rebind();
                // The "Off" trigger is only set on an animator that is active in the hierarchy;
                // the heart image below is disabled either way.
                if (animator->gameObject().ActiveInHierarchy())
                {
                    animator->SetTrigger("Off");
                }
            }
            // The canvas stays enabled: the heart itself is taken away, as its "Off" look does.
            if (heart != nullptr)
            {
                heart->SetEnabled(false);
            }
        }
    }
}

// The bus delivers events for all runners, so those for another player or from a source this peer
// does not accept are dropped first.
void RacePositionPlayerUI::OnEvent(const RacePositionPlayerUIEvent& e)
{
    if (!_hasPlayer || e.PlayerRef != _playerRef || !_peer.Accepts(e.Source))
    {
        return;
    }
    switch (e.EventType)
    {
    case RacePositionPlayerUIEvent::E::Spawn:
        ShowFail(false);
        break;
    case RacePositionPlayerUIEvent::E::Leave:
    case RacePositionPlayerUIEvent::E::Die:
        // Leaving and dying look the same here: the overlay goes up and the hearts are read again.
        // If the new lives have not arrived yet, the strip's LivesChanged check catches up later.
        ShowFail(true);
        UpdatePlayerRoundUI();
        break;
    case RacePositionPlayerUIEvent::E::Win:
        UpdatePlayerRoundUI();
        break;
    case RacePositionPlayerUIEvent::E::Score:
        // Switches the marker from hearts to points. The "0" is a starting text that Update
        // replaces with the real score in crown-chaser mode.
        ShowFail(false);
        if (Platform::GameObject* round = _round.Get())
        {
            round->SetActive(false);
        }
        if (Platform::GameObject* point = _point.Get())
        {
            point->SetActive(true);
        }
        if (Platform::Text* text = _pointText.Get())
        {
            text->gameObject().SetActive(true);
            text->SetText("0");
        }
        break;
    case RacePositionPlayerUIEvent::E::UpdateHp:
    {
        if (Platform::ProgressBar* bar = _hpProgressBar.Get())
        {
            bar->SetValue(e.HpPercentage);
        }
        const HudPeer::Scope scope(_peer);
        const Platform::Gradient& ramp = IsLocalRunner() ? _myColor : _otherColor;
        if (Platform::Image* bar = _hpBarImg.Get())
        {
            // The same fraction drives the bar's length and its place on the ramp, so 0.25
            // evaluates the gradient a quarter of the way along.
            bar->SetColor(ramp.Evaluate(e.HpPercentage));
        }
        break;
    }
    }
}

void RacePositionPlayerUI::Update()
{
    if (!_hasPlayer)
    {
        return;
    }
    const Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager();
    // Casting a null manager also gives null, so this one check covers both a missing manager and
    // one without its network object. The phase is read only after it passes.
    const auto* phaseObject = dynamic_cast<const Platform::Net::NetworkBehaviour*>(phases);
    if (phaseObject == nullptr || phaseObject->Object() == nullptr)
    {
        return;
    }
    const Engine::GamePhase phase = phases->CurrentPhase();
    if (phase != Engine::GamePhase::Countdown && phase != Engine::GamePhase::Running)
    {
        return;
    }
    const Engine::IGameModeManager* modes = Engine::IGameModeManager::Instance();
    if (modes == nullptr || modes->Mode() != Engine::Data::ModeType::CrownChaser)
    {
        return;
    }
    const Engine::IPlayer* player = TargetPlayer();
    Platform::Text* text = _pointText.Get();
    if (player != nullptr && text != nullptr)
    {
        // The cast to int drops any fraction of the score.
        text->SetText(std::to_string(static_cast<int>(player->Score())));
    }
}

} // namespace Vantrel::UI
