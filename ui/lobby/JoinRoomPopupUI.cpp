/*
 * Runs the popup that joins a room by its code, from the typed text to the session event. Awake
 * wires the two buttons and the text field; typing decides whether enter can be pressed; enter
 * sends a JoinLobby event with the record RoomToJoin builds. The answer comes back through
 * OnEvent, which closes the popup through OnCancelJoin on success and on failure. OnClose then
 * reads _successMakeLobby to decide whether a CancelJoin event must go out, so that flag has to be
 * set before the close begins.
 */
#include "ui/lobby/JoinRoomPopupUI.h"

#include "backend/endpoints/VTServiceEndpointFactory.h"
#include "framework/debug/DebugPrint.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IVTServiceEndpointFactory.h"
#include "match/core/ui/lobby/ILobbyUI.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/EventBus.h"
#include "ui/lobby/LobbyUI.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Vantrel::UI::Lobby
{

// The listener ids, _wired and _successMakeLobby are left out: they belong to the instance that
// did the wiring, and a copy sets its own in its own Awake.
JoinRoomPopupUI::JoinRoomPopupUI(const JoinRoomPopupUI& other)
    : Cloneable(other), Core::IBaseUI(other), Platform::EventListener<LobbySessionEvent>(other),
      _layerType(other._layerType), _btnCancel(other._btnCancel), _btnEnter(other._btnEnter),
      _roomCode(other._roomCode)
{
}

void JoinRoomPopupUI::Awake()
{
    if (Platform::Button* cancel = _btnCancel.Get())
    {
        _cancelListener = cancel->OnClick().AddListener([this] { OnCancelJoin(); });
    }
    if (Platform::Button* enter = _btnEnter.Get())
    {
        _enterListener = enter->OnClick().AddListener([this] { OnJoinLobby(); });
        // Nothing has been typed yet, so enter starts disabled until OnCodeChanged sees a long
        // enough code.
        enter->SetInteractable(false);
    }
    if (Platform::InputField* input = _roomCode.Get())
    {
        _changedListener =
            input->OnValueChanged().AddListener([this](const std::string& code) { OnCodeChanged(code); });
    }
    _wired = true;
    gameObject().SetActive(false);
}

void JoinRoomPopupUI::OnDestroy()
{
    // This comes before the _wired check because the registration is made in OnEnable and does not
    // depend on the button wiring.
    if (IsListening())
    {
        Platform::EventBus::Unregister<LobbySessionEvent>(*this);
    }
    if (!_wired)
    {
        return;
    }
    if (Platform::Button* cancel = _btnCancel.Get())
    {
        cancel->OnClick().RemoveListener(_cancelListener);
    }
    if (Platform::Button* enter = _btnEnter.Get())
    {
        enter->OnClick().RemoveListener(_enterListener);
    }
    if (Platform::InputField* input = _roomCode.Get())
    {
        input->OnValueChanged().RemoveListener(_changedListener);
    }
    _wired = false;
}

void JoinRoomPopupUI::OnEnable()
{
    if (Platform::Button* enter = _btnEnter.Get())
    {
        enter->gameObject().SetActive(true);
    }
    // There is no matching unregister on disable, so a second enable finds the popup still
    // listening; without this check it would register twice.
    if (!IsListening())
    {
        Platform::EventBus::Register<LobbySessionEvent>(*this);
    }
}

void JoinRoomPopupUI::OnCodeChanged(const std::string& code)
{
    if (Platform::Button* enter = _btnEnter.Get())
    {
        // The length is counted in bytes as typed, without trimming: "AB12" (4) keeps enter
        // disabled, "AB12C" (5) enables it.
        enter->SetInteractable(code.size() >= kMinCodeLength);
    }
}

Platform::Task<void> JoinRoomPopupUI::OnOpen()
{
    // A success from an earlier opening must not carry over, or a cancel of this one would close
    // without sending CancelJoin.
    _successMakeLobby = false;
    if (Platform::InputField* input = _roomCode.Get())
    {
        input->SetText("");
    }
    return Platform::NextFrame();
}

Engine::NetworkRoomInfo JoinRoomPopupUI::RoomToJoin(const std::string& code)
{
    Engine::NetworkRoomInfo room;
    if (auto* endpoints =
            dynamic_cast<Engine::VTServiceEndpointFactory*>(Engine::IVTServiceEndpointFactory::Instance()))
    {
        // CurrentStageInfo can throw std::out_of_range when there is no stage record. The join
        // still goes ahead then, with Region left at its default value.
        try
        {
            room.Region = endpoints->CurrentStageInfo().NetworkRegion;
        }
        catch (const std::out_of_range& e)
        {
            Core::DebugPrint::LogWarning(kLogTag, std::string("no stage record for the join: ") + e.what());
        }
    }
    std::string upper = code;
    // The lambda takes unsigned char because std::toupper is undefined for negative char values.
    // "ab12c" becomes "AB12C".
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    room.RoomName = upper;
    room.MapCreatorId = "";
    room.MapName = "";
    room.LobbySessionState = Engine::LobbySessionState::ClientInLobby;
    return room;
}

void JoinRoomPopupUI::OnJoinLobby()
{
    Platform::Button* enter = _btnEnter.Get();
    const Platform::InputField* input = _roomCode.Get();
    if (enter == nullptr || input == nullptr)
    {
        return;
    }
    // Disabled before the event goes out, so a second press cannot send a second join. The next
    // change of the code, if it is long enough, enables it again.
    enter->SetInteractable(false);
    LobbySessionEvent::Trigger(LobbySessionEvent::E::JoinLobby, RoomToJoin(input->GetText()));
}

// Only asks the screen manager to close the popup. The CancelJoin event is left to OnClose, which
// lets the success and failure paths share this method with the cancel button.
void JoinRoomPopupUI::OnCancelJoin()
{
    if (Core::UIManager::HasInstance())
    {
        (void)Core::UIManager::Instance().CloseUI<JoinRoomPopupUI>();
    }
}

void JoinRoomPopupUI::OnClose()
{
    if (!_successMakeLobby)
    {
        LobbySessionEvent::Trigger(LobbySessionEvent::E::CancelJoin);
    }
}

void JoinRoomPopupUI::OnEvent(const LobbySessionEvent& event)
{
    switch (event.EventType)
    {
    case LobbySessionEvent::E::SuccessMakeLobby:
        // Must be set before the close; otherwise OnClose would take it for a cancel and send
        // CancelJoin for the room that was just made.
        _successMakeLobby = true;
        OnCancelJoin();
        // This direct call reaches the hub even when it is not registered for events. A registered
        // hub also handles SuccessMakeLobby itself, and OnSuccessMakeLobby sets the same view both
        // times.
        if (auto* lobby = dynamic_cast<LobbyUI*>(ILobbyUI::Instance()))
        {
            lobby->OnSuccessMakeLobby();
        }
        break;
    case LobbySessionEvent::E::JoinFailed:
        // The success flag stays false here, so closing also sends CancelJoin.
        OnCancelJoin();
        break;
    default:
        break;
    }
}

} // namespace Vantrel::UI::Lobby
