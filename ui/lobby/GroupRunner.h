#pragma once

#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/toolkit/EventListener.h"

namespace Vantrel::UI::Lobby
{

// The lobby's link between the party manager and the lobby session: at start (not on the dedicated server)
// it opens the presence stream and, once the lobby scene has started (and dropped the last visit's party
// state), loads the friends, then the invites, then the requests; it follows the
// session's party commands (a made or joined party is entered under its room name, a failed one reset, a
// left room leaves the party); and a destroyed lobby or a quitting application leaves the party.
class GroupRunner final : public Platform::Cloneable<GroupRunner>,
                          public Platform::EventListener<UI::LobbySessionEvent>
{
public:
    GroupRunner() = default;
    GroupRunner(const GroupRunner&) : Cloneable(), Platform::EventListener<UI::LobbySessionEvent>() {}

    void OnEvent(const UI::LobbySessionEvent& event) override;

    // The start's first load of the three lists, one after the other.
    const Platform::Task<void>& FirstRefresh() const { return _firstRefresh; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    Platform::Task<void> RefreshAll();

    bool _listening = false;
    Platform::Task<void> _firstRefresh;
};

} // namespace Vantrel::UI::Lobby
