/*
 * Connects skill-button events from the event bus to the buttons in _activeSkillUI. Its own
 * refresh takes the same path: RefreshButton looks up the local player's skill and triggers an
 * Init event, which OnEvent filters by peer and player before passing it to the button.
 * Registration therefore has to come before the first refresh, as OnEnable does it.
 */
#include "ui/hud/ActiveSkillUIController.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/SkillData.h"
#include "framework/core/IPlayerManager.h"
#include "framework/core/VT.h"
#include "match/core/hero/movement/GameplayAction.h"
#include "match/core/session/players/IPlayer.h"
#include "platform/toolkit/EventBus.h"

namespace Vantrel::UI
{

using Engine::GameplayAction;

// The copy takes the button list but not _listening, so it registers itself when it is first
// enabled.
ActiveSkillUIController::ActiveSkillUIController(const ActiveSkillUIController& other)
    : Cloneable(other), EventListener<ActiveSkillUIEvent>(other), _activeSkillUI(other._activeSkillUI)
{
}

void ActiveSkillUIController::Awake()
{
    _peer.Take();
}

// May run more than once, and disabling does not unregister, so _listening prevents a second
// registration. The buttons are refreshed on each enabling, provided the local player has a
// nonzero hero ID.
void ActiveSkillUIController::OnEnable()
{
    if (!_listening)
    {
        Platform::EventBus::Register<ActiveSkillUIEvent>(*this);
        _listening = true;
    }
    const Engine::IPlayer* local = nullptr;
    {
        const HudPeer::Scope scope(_peer);
        Core::IPlayerManager* players = Core::VT::PlayerManager();
        local = players != nullptr ? players->Local() : nullptr;
    }
    if (local != nullptr && local->HeroID() != 0)
    {
        RefreshButton(static_cast<std::int32_t>(GameplayAction::UseSkill));
        RefreshButton(static_cast<std::int32_t>(GameplayAction::UseItem));
    }
}

void ActiveSkillUIController::OnDestroy()
{
    if (_listening)
    {
        Platform::EventBus::Unregister<ActiveSkillUIEvent>(*this);
        _listening = false;
    }
}

// Returns the first match in list order, so of two buttons with the same action the later one gets
// no events. Empty entries are skipped.
ActiveSkillUI* ActiveSkillUIController::ButtonFor(std::int32_t action) const
{
    for (const Platform::Ref<ActiveSkillUI>& button : _activeSkillUI)
    {
        if (ActiveSkillUI* found = button.Get(); found != nullptr && found->Action() == action)
        {
            return found;
        }
    }
    return nullptr;
}

void ActiveSkillUIController::RefreshButton(std::int32_t action)
{
    if (ButtonFor(action) == nullptr)
    {
        return;
    }
    const Engine::IPlayer* local = nullptr;
    {
        const HudPeer::Scope scope(_peer);
        Core::IPlayerManager* players = Core::VT::PlayerManager();
        local = players != nullptr ? players->Local() : nullptr;
    }
    if (local == nullptr || !Engine::Data::DataManager::HasInstance())
    {
        return;
    }
    const Engine::Data::DataStore& data = Engine::Data::DataManager::Instance();
    const Engine::Data::HeroData* hero = data.GetHero(local->HeroID());
    // Stays null when the hero or its skill row is not found. The event is raised all the same,
    // and the button then takes the owner without adding a skill.
    const Engine::Data::SkillData* skill = nullptr;
    if (hero != nullptr)
    {
        if (const auto* row = data.Skills().Find(hero->SkillId); row != nullptr)
        {
            skill = row->get();
        }
    }
    ActiveSkillUIEvent::Trigger(action, ActiveSkillUIEvent::E::Init, local->PlayerRef(),
                                local->PlayerRef().ToString(), skill, _peer.Peer());
}

void ActiveSkillUIController::RefreshBinding()
{
    for (const GameplayAction action :
         {GameplayAction::Jump, GameplayAction::UseItem, GameplayAction::UseSkill})
    {
        if (ActiveSkillUI* button = ButtonFor(static_cast<std::int32_t>(action)))
        {
            button->RefreshBindingKey(static_cast<std::int32_t>(action));
        }
    }
}

// The source is checked first, so events of another peer have no effect. A binding refresh is
// handled before the player check because it concerns key labels, not a player's skill.
void ActiveSkillUIController::OnEvent(const ActiveSkillUIEvent& e)
{
    if (!_peer.Accepts(e.Source))
    {
        return;
    }
    if (e.EventType == ActiveSkillUIEvent::E::RefreshBindingKey)
    {
        RefreshBinding();
        return;
    }
    // Several peers may share the process: the buttons are this peer's local player's.
    {
        const HudPeer::Scope scope(_peer);
        Core::IPlayerManager* players = Core::VT::PlayerManager();
        const Engine::IPlayer* local = players != nullptr ? players->Local() : nullptr;
        // Without a peer the player check is skipped, and events for any player reach the buttons.
        if (_peer.Peer() != nullptr && (local == nullptr || local->PlayerRef() != e.PlayerRef))
        {
            return;
        }
    }
    ActiveSkillUI* button = ButtonFor(e.Button);
    if (button == nullptr)
    {
        return;
    }
    if (e.EventType == ActiveSkillUIEvent::E::ClearSkillData)
    {
        button->ClearSkillData(e.PlayerRef, e.Guid);
    }
    else
    {
        button->Init(e.PlayerRef, e.Guid, e.SkillData);
    }
}

} // namespace Vantrel::UI
