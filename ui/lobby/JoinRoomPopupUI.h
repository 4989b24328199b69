#pragma once

#include "framework/ui/IBaseUI.h"
#include "match/core/session/records/NetworkRoomInfo.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

#include <memory>
#include <string>

namespace Vantrel::UI::Lobby
{

// The overlay where the player types a room's code to join it: enter is pressable for five characters or
// more, and sends the code in upper case as a join of the launcher. A room made (joined or hosted) closes
// it and tells the hub; a failed join closes it as cancel does. A close without success cancels the join.
// From its first enable it hears the lobby's session events until it is destroyed, also while hidden.
class JoinRoomPopupUI final : public Platform::Cloneable<JoinRoomPopupUI>,
                              public Core::IBaseUI,
                              public Platform::EventListener<LobbySessionEvent>
{
public:
    static constexpr const char* kLogTag = "JoinRoomPopupUI";
    // A code shorter than this keeps enter disabled.
    static constexpr std::size_t kMinCodeLength = 5;

    JoinRoomPopupUI() = default;
    JoinRoomPopupUI(const JoinRoomPopupUI& other);

    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;
    void OnClose() override;

    void OnJoinLobby();
    void OnCancelJoin();
    void OnEvent(const LobbySessionEvent& event) override;

    // The room a join by the code asks for: the current stage's network region, the code in upper case, a
    // joining client's lobby state.
    static Engine::NetworkRoomInfo RoomToJoin(const std::string& code);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnCodeChanged(const std::string& code);

    Core::UILayerType _layerType{};
    Platform::Ref<Platform::Button> _btnCancel;
    VANTREL_FIELD(JoinRoomPopupUI, _btnCancel);
    Platform::Ref<Platform::Button> _btnEnter;
    VANTREL_FIELD(JoinRoomPopupUI, _btnEnter);
    Platform::Ref<Platform::InputField> _roomCode;
    VANTREL_FIELD(JoinRoomPopupUI, _roomCode);

    bool _successMakeLobby = false;
    bool _wired = false;
    Platform::UIEvent<>::ListenerId _cancelListener{};
    Platform::UIEvent<>::ListenerId _enterListener{};
    Platform::UIEvent<std::string>::ListenerId _changedListener{};
};

} // namespace Vantrel::UI::Lobby
