/*
 * Turns lobby session events into changes of a row of name tags. Awake registers the object on the
 * event bus and publishes it as the IPlayerInfoOnLobby instance; OnEvent then picks the work by
 * event type until OnDestroy undoes both. Showing a player goes from team order to tag index,
 * while hiding one searches for the tag that holds the player. The methods that need a team order
 * do nothing while there is no valid team manager.
 */
#include "ui/lobby/PlayerInfoOnLobby.h"

#include "framework/core/VT.h"
#include "framework/tools/NetworkExtensions.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkObject.h"
#include "platform/toolkit/EventBus.h"
#include "ui/lobby/PlayerInfoUI.h"

namespace Vantrel::UI::Lobby
{
namespace
{

// The session's team manager while it is set and its network object is valid.
Core::ITeamManager* ValidTeams()
{
    Core::ITeamManager* teams = Core::VT::TeamManager();
    if (teams == nullptr)
    {
        return nullptr;
    }
    // The interface does not tell whether the manager is networked, so the cast finds out. A
    // network behaviour must pass the validity check before its team orders are read; any other
    // implementation is returned as it is.
    if (const auto* networked = dynamic_cast<const Platform::Net::NetworkBehaviour*>(teams))
    {
        return Tools::NetworkExtensions::IsValidBehaviour(networked) ? teams : nullptr;
    }
    return teams;
}

} // namespace

PlayerInfoOnLobby::PlayerInfoOnLobby(const PlayerInfoOnLobby& other)
    : Cloneable(other), IPlayerInfoOnLobby(other), Platform::EventListener<LobbySessionEvent>(other),
      _socialPlayersInfoList(other._socialPlayersInfoList)
{
}

void PlayerInfoOnLobby::OnCloned(const Platform::CloneMap& map)
{
    // The copy constructor took over the source's references. The loop variable is a non-const
    // reference so that the mapped tag is written back into this object's list.
    for (Platform::Ref<PlayerInfoUI>& tag : _socialPlayersInfoList)
    {
        tag = map.Map(tag);
    }
}

void PlayerInfoOnLobby::Awake()
{
    // The guard keeps a repeated Awake from registering the listener a second time.
    if (!IsListening())
    {
        Platform::EventBus::Register<LobbySessionEvent>(*this);
    }
    IPlayerInfoOnLobby::SetInstance(this);
}

void PlayerInfoOnLobby::OnDestroy()
{
    if (IsListening())
    {
        Platform::EventBus::Unregister<LobbySessionEvent>(*this);
    }
    // Another object may have published itself since Awake; its instance must survive the
    // destruction of this one.
    if (IPlayerInfoOnLobby::Instance() == this)
    {
        IPlayerInfoOnLobby::SetInstance(nullptr);
    }
}

PlayerInfoUI* PlayerInfoOnLobby::TagAt(std::size_t index) const
{
    // Null stands both for an index past the end and for an entry without a tag, so callers need a
    // single test.
    return index < _socialPlayersInfoList.size() ? _socialPlayersInfoList[index].Get() : nullptr;
}

void PlayerInfoOnLobby::Show(PlayerInfoUI& tag, bool shown)
{
    tag.gameObject().SetActive(shown);
}

void PlayerInfoOnLobby::OnEvent(const LobbySessionEvent& event)
{
    switch (event.EventType)
    {
    case LobbySessionEvent::E::SuccessMakeLobby:
    case LobbySessionEvent::E::JoinLobby:
    case LobbySessionEvent::E::ChangeHero:
        ShowSocialPlayerInfo(event.JoinedPlayerInfo, event.PlayerRef);
        break;
    case LobbySessionEvent::E::MakeLobbyFailed:
    case LobbySessionEvent::E::ExitRoom:
        ClearSocialPlayersInfo();
        RefreshLocalPlayerInfo();
        break;
    case LobbySessionEvent::E::AlignPlayers:
        AlignPlayerInfoUI();
        break;
    case LobbySessionEvent::E::ExitOtherPlayer:
        HideSocialPlayerInfo(event.PlayerRef);
        break;
    default:
        break;
    }
}

void PlayerInfoOnLobby::RefreshLocalPlayerInfo()
{
    for (const Platform::Ref<PlayerInfoUI>& tag : _socialPlayersInfoList)
    {
        if (PlayerInfoUI* shown = tag.Get())
        {
            Show(*shown, false);
        }
    }
}

void PlayerInfoOnLobby::ShowSocialPlayerInfo(const LobbyPlayerInfo& playerInfo,
                                             Platform::Net::PlayerRef playerRef)
{
    Core::ITeamManager* teams = ValidTeams();
    if (teams == nullptr)
    {
        return;
    }
    const int order = teams->GetTeamOrder(playerRef);
    // A negative order means the player has no place in the team. It is turned away before the
    // cast to an unsigned index.
    if (order < 0)
    {
        return;
    }
    // Order 2 takes the third tag. With three tags, order 3 finds none and the player is passed
    // over.
    if (PlayerInfoUI* tag = TagAt(static_cast<std::size_t>(order)))
    {
        tag->SetPlayerInfo(playerInfo, playerRef);
        Show(*tag, true);
    }
}

void PlayerInfoOnLobby::HideSocialPlayerInfo(Platform::Net::PlayerRef playerRef)
{
    for (const Platform::Ref<PlayerInfoUI>& tag : _socialPlayersInfoList)
    {
        PlayerInfoUI* shown = tag.Get();
        if (shown != nullptr && shown->TargetPlayer() == playerRef)
        {
            // The reset matters as much as the hiding: a tag that kept its player would be shown
            // again by the next AlignPlayerInfoUI if that player had a team order.
            shown->SetPlayerInfo(LobbyPlayerInfo::None(), Platform::Net::PlayerRef::None());
            Show(*shown, false);
            return;
        }
    }
}

void PlayerInfoOnLobby::AlignPlayerInfoUI()
{
    Core::ITeamManager* teams = ValidTeams();
    if (teams == nullptr)
    {
        return;
    }
    for (const Platform::Ref<PlayerInfoUI>& tag : _socialPlayersInfoList)
    {
        if (PlayerInfoUI* shown = tag.Get())
        {
            // The order decides visibility alone. The tag keeps its contents and its index, even
            // if its player's order has changed.
            Show(*shown, teams->GetTeamOrder(shown->TargetPlayer()) >= 0);
        }
    }
}

void PlayerInfoOnLobby::ClearSocialPlayersInfo()
{
    for (const Platform::Ref<PlayerInfoUI>& tag : _socialPlayersInfoList)
    {
        if (PlayerInfoUI* shown = tag.Get())
        {
            shown->SetPlayerInfo(LobbyPlayerInfo::None(), Platform::Net::PlayerRef::None());
            Show(*shown, false);
        }
    }
}

} // namespace Vantrel::UI::Lobby
