/*
 * Drives the lobby's room panel: its texts, its mode decoration and its three buttons. LobbyUI
 * pushes room data in through UpdateUI and the setters, while the panel itself listens for
 * ChangeMap and ExitRoom. It is registered for events only while enabled, so hiding it also stops
 * it listening and UpdateUI brings both back. Leaving goes out as an ExitRoom event, which the
 * panel then handles like any other listener.
 */
#include "ui/lobby/LobbyRoomCodeUI.h"

#include "data/localization/LocalizationManager.h"
#include "data/tables/EnumTraits.h"
#include "framework/debug/DebugPrint.h"
#include "match/core/ui/IGroupRunnerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/EventBus.h"
#include "platform/ui/IClipboard.h"
#include "session/launcher/GameLauncher.h"
#include "ui/lobby/IGameSelectUI.h"

#include <algorithm>
#include <cctype>

namespace Vantrel::UI::Lobby
{

namespace
{
using Engine::LobbySessionState;

// Reads the state from the launcher on each call. Without a launcher the state counts as None, so
// the answer is false.
bool InPartyLobby()
{
    const Engine::GameLauncher* launcher = Engine::GameLauncher::Instance();
    const LobbySessionState state =
        launcher != nullptr ? launcher->LobbySessionState() : LobbySessionState::None;
    return state == LobbySessionState::GroupLeaderInLobby || state == LobbySessionState::GroupMemberInLobby;
}
} // namespace

// Copies the scene references only. Listener ids stay zero in the copy, which OnDestroy reads as
// "not wired".
LobbyRoomCodeUI::LobbyRoomCodeUI(const LobbyRoomCodeUI& other)
    : Cloneable(other), Platform::EventListener<LobbySessionEvent>(other), _roomInfo(other._roomInfo),
      _roomCodeText(other._roomCodeText), _mapNameText(other._mapNameText), _mapTypeText(other._mapTypeText),
      _btnCopy(other._btnCopy), _btnCancel(other._btnCancel), _btnChangeMap(other._btnChangeMap),
      _modeLayerRoot(other._modeLayerRoot)
{
}

void LobbyRoomCodeUI::Awake()
{
    if (Platform::Button* copy = _btnCopy.Get())
    {
        _copyListener = copy->OnClick().AddListener([this] { OnClickCopy(); });
    }
    if (Platform::Button* cancel = _btnCancel.Get())
    {
        _cancelListener = cancel->OnClick().AddListener([this] { OnCancel(); });
    }
    if (Platform::Button* changeMap = _btnChangeMap.Get())
    {
        _changeMapListener = changeMap->OnClick().AddListener([this] { OnClickChangeMap(); });
    }
    // Hidden until UpdateUI shows it for a room.
    gameObject().SetActive(false);
}

void LobbyRoomCodeUI::OnDestroy()
{
    // A zero id means Awake never added this listener, so there is nothing to remove from the
    // button.
    if (Platform::Button* copy = _btnCopy.Get(); copy != nullptr && _copyListener != 0)
    {
        copy->OnClick().RemoveListener(_copyListener);
    }
    if (Platform::Button* cancel = _btnCancel.Get(); cancel != nullptr && _cancelListener != 0)
    {
        cancel->OnClick().RemoveListener(_cancelListener);
    }
    if (Platform::Button* changeMap = _btnChangeMap.Get(); changeMap != nullptr && _changeMapListener != 0)
    {
        changeMap->OnClick().RemoveListener(_changeMapListener);
    }
}

void LobbyRoomCodeUI::OnEnable()
{
    Platform::EventBus::Register<LobbySessionEvent>(*this);
}

void LobbyRoomCodeUI::OnDisable()
{
    Platform::EventBus::Unregister<LobbySessionEvent>(*this);
}

void LobbyRoomCodeUI::UpdateUI(bool isHost)
{
    (void)isHost;
    // Activating the panel lets OnEnable register it for session events, so this is also what
    // makes it hear ChangeMap and ExitRoom.
    gameObject().SetActive(true);
    if (Platform::GameObject* code = _roomInfo.Get())
    {
        // A party lobby hides the code part; a custom room, or no launcher at all, shows it.
        code->SetActive(!InPartyLobby());
    }
}

void LobbyRoomCodeUI::SetRoomCode(const std::string& roomCode)
{
    if (Platform::Text* text = _roomCodeText.Get())
    {
        text->SetText(roomCode);
    }
}

void LobbyRoomCodeUI::SetMapName(const std::string& mapName)
{
    if (Platform::Text* text = _mapNameText.Get())
    {
        text->SetText(mapName);
    }
}

void LobbyRoomCodeUI::SetMapMode(Engine::Data::ModeType mode)
{
    Platform::Transform* layers = _modeLayerRoot.Get();
    if (layers == nullptr)
    {
        return;
    }
    // Every layer goes off first, so at most the one matching layer is on afterwards, whichever
    // mode was shown before.
    for (std::size_t i = 0; i < layers->ChildCount(); ++i)
    {
        layers->GetChild(i).gameObject().SetActive(false);
    }
    const std::string name(Engine::Data::EnumName(mode));
    // An empty name means the enum value has no name. It is not passed to Find but handled as a
    // missing layer.
    Platform::Transform* layer = name.empty() ? nullptr : layers->Find(name);
    if (layer == nullptr)
    {
        // Logs the name, or the number when there is no name. No layer stays on and the mode text
        // keeps its previous value.
        Core::DebugPrint::Log(kLogTag, "Can't find mode " +
                                           (name.empty() ? std::to_string(static_cast<int>(mode)) : name));
        return;
    }
    layer->gameObject().SetActive(true);
    if (Platform::Text* text = _mapTypeText.Get())
    {
        // The localization key is the lower-case mode name after "mode_": TimeAttack gives
        // "mode_timeattack". The layer lookup above needs the name in its original case, so only
        // this copy is lowered.
        std::string key = "mode_" + name;
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        text->SetText(Engine::Data::LocalizationManager::Instance().Get(key));
    }
}

void LobbyRoomCodeUI::OnClickCopy()
{
    if (const Platform::Text* code = _roomCodeText.Get())
    {
        // Copies what the label shows, so the clipboard gets exactly the text last given to
        // SetRoomCode.
        Platform::IClipboard::Instance().SetText(code->GetText());
    }
}

void LobbyRoomCodeUI::OnCancel()
{
    if (IGroupRunnerManager* party = IGroupRunnerManager::Instance())
    {
        // The party is cancelled before ExitRoom is sent, because the hub answers ExitRoom with
        // ResetGroup and the group should still be there when it is cancelled.
        party->CancelGroup();
    }
    LobbySessionEvent::Trigger(LobbySessionEvent::E::ExitRoom);
}

void LobbyRoomCodeUI::OnClickChangeMap()
{
    if (IGameSelectUI* select = IGameSelectUI::Instance())
    {
        // Set before opening, so the screen comes up for changing the current room's map and not
        // for making a new room.
        select->SetLobbyOpenState(GameSelectOpenState::ChangeMap);
        select->Open();
    }
}

void LobbyRoomCodeUI::OnEvent(const LobbySessionEvent& event)
{
    switch (event.EventType)
    {
    case LobbySessionEvent::E::ChangeMap:
        // Only the name changes here. The mode's layer and text follow when the hub calls
        // SetMapMode, as it does on UpdateRoomInfo.
        SetMapName(event.RoomInfo.MapName.ToString());
        break;
    case LobbySessionEvent::E::ExitRoom:
        // The texts are cleared before hiding so that the next room cannot briefly show the old
        // code or map.
        SetRoomCode("");
        SetMapName("");
        // Disabling the object runs OnDisable, so the panel leaves the event bus here until
        // UpdateUI shows it again.
        gameObject().SetActive(false);
        break;
    default:
        break;
    }
}

} // namespace Vantrel::UI::Lobby
