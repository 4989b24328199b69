#pragma once

#include "match/core/ui/lobby/LobbyPlayerInfo.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/net/PlayerRef.h"
#include "platform/toolkit/EventListener.h"
#include "ui/lobby/IPlayerInfoOnLobby.h"

#include <vector>

namespace Vantrel::UI::Lobby
{

class PlayerInfoUI;

// The name tags of the players of a lobby session (an own lobby or a party), tag i for the player whose team
// order is i, filled from the lobby events from the object's creation to its destruction: a join, a made
// lobby or a runner change shows the player's tag, a leaving player's tag is reset and hidden, an alignment
// shows exactly the tags whose players still have a place, and leaving the room resets and hides all.
class PlayerInfoOnLobby final : public Platform::Cloneable<PlayerInfoOnLobby>,
                                public IPlayerInfoOnLobby,
                                public Platform::EventListener<LobbySessionEvent>
{
public:
    PlayerInfoOnLobby() = default;
    PlayerInfoOnLobby(const PlayerInfoOnLobby& other);

    // Hides every tag; their contents stay.
    void RefreshLocalPlayerInfo() override;
    void ShowSocialPlayerInfo(const LobbyPlayerInfo& playerInfo, Platform::Net::PlayerRef playerRef);
    void HideSocialPlayerInfo(Platform::Net::PlayerRef playerRef);
    void AlignPlayerInfoUI();
    void ClearSocialPlayersInfo();
    void OnEvent(const LobbySessionEvent& event) override;

    std::size_t TagCount() const { return _socialPlayersInfoList.size(); }
    PlayerInfoUI* TagAt(std::size_t index) const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    static void Show(PlayerInfoUI& tag, bool shown);

    std::vector<Platform::Ref<PlayerInfoUI>> _socialPlayersInfoList;
    VANTREL_FIELD(PlayerInfoOnLobby, _socialPlayersInfoList);
};

} // namespace Vantrel::UI::Lobby
