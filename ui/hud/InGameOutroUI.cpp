/*
 * Shows and hides the outro panel in answer to its bus event. Awake claims the peer and turns the
 * canvas and animator off; while enabled the view is registered on the bus, and OnEvent drops
 * events whose source its peer does not accept. An opening event fills in the names through
 * SetPlayer first, then turns on the canvas and the animator, so the panel appears with its texts
 * already set.
 */
#include "ui/hud/InGameOutroUI.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/ModeType.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/toolkit/EventBus.h"

namespace Vantrel::UI
{

InGameOutroUI::InGameOutroUI(const InGameOutroUI& other)
    : Cloneable(other), EventListener<InGameOutroUIEvent>(other), _canvas(other._canvas),
      _animator(other._animator), _textUserName(other._textUserName),
      _textCharacterName(other._textCharacterName)
{
}

void InGameOutroUI::Awake()
{
    _peer.Take();
    if (Platform::Canvas* canvas = _canvas.Get())
    {
        canvas->SetEnabled(false);
    }
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->SetEnabled(false);
    }
}

void InGameOutroUI::OnEnable()
{
    Platform::EventBus::Register<InGameOutroUIEvent>(*this);
}

void InGameOutroUI::OnDisable()
{
    Platform::EventBus::Unregister<InGameOutroUIEvent>(*this);
}

void InGameOutroUI::OnEvent(const InGameOutroUIEvent& e)
{
    if (!_peer.Accepts(e.Source))
    {
        return;
    }
    if (e.EventType == InGameOutroUIEvent::E::Off)
    {
        if (Platform::Canvas* canvas = _canvas.Get())
        {
            canvas->SetEnabled(false);
        }
        return;
    }
    SetPlayer();
    if (Platform::Canvas* canvas = _canvas.Get())
    {
        canvas->SetEnabled(true);
    }
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->SetEnabled(true);
    }
}

void InGameOutroUI::SetPlayer()
{
    // The scope lasts to the end of the method, so the mode, the ranking and the hero are all
    // looked up under this view's peer.
    const HudPeer::Scope scope(_peer);
    const Engine::IGameModeManager* modes = Engine::IGameModeManager::Instance();
    // Without a mode manager the ranking is asked for in the Main mode.
    const auto ranked = Engine::PlayerManager::RankOrderedPlayers(
        modes != nullptr ? modes->Mode() : Engine::Data::ModeType::Main);
    // The result itself is tested before it is dereferenced, then for being empty, then for a null
    // first entry.
    if (!ranked || ranked->empty() || ranked->front() == nullptr)
    {
        return;
    }
    const Engine::IPlayer& first = *ranked->front();
    // The user name needs no table data, so it is set even when the hero is unknown.
    if (Platform::Text* name = _textUserName.Get())
    {
        name->SetText(first.PlayerName());
    }
    const Engine::Data::HeroData* hero = Engine::Data::DataManager::HasInstance()
                                             ? Engine::Data::DataManager::Instance().GetHero(first.HeroID())
                                             : nullptr;
    if (Platform::Text* character = _textCharacterName.Get(); character != nullptr && hero != nullptr)
    {
        character->SetText(hero->FullName());
    }
}

} // namespace Vantrel::UI
