#pragma once

#include "data/tables/ModeType.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

namespace Vantrel::UI::Lobby
{

// The room panel of the lobby while the player is in a custom room or a party's lobby: the map, its mode's
// decoration and (in a custom room only) the code with its copy button; leave and change-map buttons. The
// mode layers are the children of the layer root named after the modes ("Main", "TimeAttack", ...).
class LobbyRoomCodeUI final : public Platform::Cloneable<LobbyRoomCodeUI>,
                              public Platform::EventListener<LobbySessionEvent>
{
public:
    static constexpr const char* kLogTag = "LobbyRoomCodeUI";

    LobbyRoomCodeUI() = default;
    LobbyRoomCodeUI(const LobbyRoomCodeUI& other);

    // Shows the panel; the code part only outside a party's lobby.
    void UpdateUI(bool isHost);
    void SetRoomCode(const std::string& roomCode);
    void SetMapName(const std::string& mapName);
    void SetMapMode(Engine::Data::ModeType mode);
    void OnClickCopy();
    // Leaves the room: the party first, then the room.
    void OnCancel();
    void OnClickChangeMap();
    void OnEvent(const LobbySessionEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::GameObject> _roomInfo;
    VANTREL_FIELD(LobbyRoomCodeUI, _roomInfo);
    Platform::Ref<Platform::Text> _roomCodeText;
    VANTREL_FIELD(LobbyRoomCodeUI, _roomCodeText);
    Platform::Ref<Platform::Text> _mapNameText;
    VANTREL_FIELD(LobbyRoomCodeUI, _mapNameText);
    Platform::Ref<Platform::Text> _mapTypeText;
    VANTREL_FIELD(LobbyRoomCodeUI, _mapTypeText);
    Platform::Ref<Platform::Button> _btnCopy;
    VANTREL_FIELD(LobbyRoomCodeUI, _btnCopy);
    Platform::Ref<Platform::Button> _btnCancel;
    VANTREL_FIELD(LobbyRoomCodeUI, _btnCancel);
    Platform::Ref<Platform::Button> _btnChangeMap;
    VANTREL_FIELD(LobbyRoomCodeUI, _btnChangeMap);
    Platform::Ref<Platform::Transform> _modeLayerRoot;
    VANTREL_FIELD(LobbyRoomCodeUI, _modeLayerRoot);

    Platform::UIEvent<>::ListenerId _copyListener{};
    Platform::UIEvent<>::ListenerId _cancelListener{};
    Platform::UIEvent<>::ListenerId _changeMapListener{};
};

} // namespace Vantrel::UI::Lobby
