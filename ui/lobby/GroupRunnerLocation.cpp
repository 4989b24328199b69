/*
 * Moves or hides the party marker whenever a lobby session event arrives. Waking records the
 * marker's first position and starts listening; destruction stops it. A failed lobby or a left
 * room restores that position, while other events work the place out again from the launcher's
 * state and the current player count, not from the event's contents.
 */
#include "ui/lobby/GroupRunnerLocation.h"

#include "match/core/session/players/PlayerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/EventBus.h"
#include "session/launcher/GameLauncher.h"

#include <algorithm>

namespace Vantrel::UI::Lobby
{

void GroupRunnerLocation::SetAnchors(std::vector<Platform::RectTransform*> anchors,
                                     Platform::RectTransform* marker)
{
    _modalLayer.clear();
    for (Platform::RectTransform* anchor : anchors)
    {
        _modalLayer.emplace_back(anchor);
    }
    _modalRectTransform = Platform::Ref<Platform::RectTransform>(marker);
    if (marker != nullptr)
    {
        _modalStartPosition = marker->AnchoredPosition();
    }
}

void GroupRunnerLocation::Awake()
{
    if (Platform::RectTransform* marker = _modalRectTransform.Get())
    {
        // Read again at waking, so a move made after SetAnchors counts as the first place.
        _modalStartPosition = marker->AnchoredPosition();
    }
    Platform::EventBus::Register<UI::LobbySessionEvent>(*this);
    _listening = true;
}

void GroupRunnerLocation::OnDestroy()
{
    if (_listening)
    {
        Platform::EventBus::Unregister<UI::LobbySessionEvent>(*this);
        _listening = false;
    }
}

void GroupRunnerLocation::OnEvent(const UI::LobbySessionEvent& event)
{
    switch (event.EventType)
    {
    case UI::LobbySessionEvent::E::MakeLobbyFailed:
    case UI::LobbySessionEvent::E::ExitRoom:
        ClearLocation();
        break;
    default:
        ChangeLocation();
        break;
    }
}

void GroupRunnerLocation::ClearLocation()
{
    if (Platform::RectTransform* marker = _modalRectTransform.Get())
    {
        // The marker may have been hidden by ChangeLocation, so it is shown as well as moved.
        marker->gameObject().SetActive(true);
        marker->SetAnchoredPosition(_modalStartPosition);
    }
}

void GroupRunnerLocation::ChangeLocation()
{
    Platform::RectTransform* marker = _modalRectTransform.Get();
    if (marker == nullptr)
    {
        return;
    }
    const Engine::GameLauncher* launcher = Engine::GameLauncher::Instance();
    // No launcher counts as no session, and the marker is still placed by player count.
    const Engine::LobbySessionState state =
        launcher != nullptr ? launcher->LobbySessionState() : Engine::LobbySessionState::None;
    if (state == Engine::LobbySessionState::HostInLobby || state == Engine::LobbySessionState::ClientInLobby)
    {
        marker->gameObject().SetActive(false);
        return;
    }
    // Also protects the size() - 1 below, which would wrap round to a huge index on an empty list.
    if (_modalLayer.empty())
    {
        return;
    }
    // Undoes an earlier hiding before the count is checked.
    marker->gameObject().SetActive(true);
    const int players = static_cast<int>(Engine::PlayerManager::TotalPlayers().size());
    if (players >= kHiddenAtPlayers)
    {
        marker->gameObject().SetActive(false);
        return;
    }
    // Fewer anchors than counts: the last one stands for the larger counts.
    const std::size_t at = std::min(static_cast<std::size_t>(players), _modalLayer.size() - 1);
    if (const Platform::RectTransform* anchor = _modalLayer[at].Get())
    {
        marker->SetAnchoredPosition(anchor->AnchoredPosition());
    }
}

} // namespace Vantrel::UI::Lobby
