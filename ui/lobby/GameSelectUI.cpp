/*
 * Shows the levels the user may host, narrows them by mode and text, and acts on the chosen one.
 * OnOpen reads the level folders into _infos and gives each level a row at the same index in
 * _slots; filtering toggles the visibility of rows and never reorders them, so a clicked row's
 * number is also its level's index. A choice either changes the running room's map or describes a
 * new room, and in both cases the screen closes and a lobby event is raised. OnClose parks the
 * rows in _slotsReady for the next opening.
 */
#include "ui/lobby/GameSelectUI.h"

#include "backend/endpoints/VTServiceEndpointFactory.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/UtilsKeys.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/IVTServiceEndpointFactory.h"
#include "match/core/backend/UserData.h"
#include "match/core/ui/ITopFrameUI.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/async/Waits.h"
#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/Canvas.h"
#include "session/game/GameManager.h"
#include "session/launcher/GameLauncher.h"
#include "ui/lobby/GameSelectFilter.h"
#include "ui/lobby/GameSelectLevelFolder.h"
#include "ui/lobby/GameSelectSlot.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Vantrel::UI::Lobby
{

// Carries over the authored references and the open state. Rows, level list, template, listener
// ids and search state are not copied, as they belong to one live screen.
GameSelectUI::GameSelectUI(const GameSelectUI& other)
    : Cloneable(other), Core::IBaseUI(other), IGameSelectUI(other), _layerType(other._layerType),
      _slotReference(other._slotReference), _contentLevelSlots(other._contentLevelSlots),
      _btnBack(other._btnBack), _textTitle(other._textTitle), _inputFieldSearch(other._inputFieldSearch),
      _btnClearSearch(other._btnClearSearch), _dropdownSearchType(other._dropdownSearchType),
      _dropdownGameMode(other._dropdownGameMode), _lobbyOpenState(other._lobbyOpenState)
{
}

// Points the widget references at the copy's own children. _slotReference stays as it is because
// it names a prefab and not an object in the hierarchy.
void GameSelectUI::OnCloned(const Platform::CloneMap& map)
{
    _contentLevelSlots = map.Map(_contentLevelSlots);
    _btnBack = map.Map(_btnBack);
    _textTitle = map.Map(_textTitle);
    _inputFieldSearch = map.Map(_inputFieldSearch);
    _btnClearSearch = map.Map(_btnClearSearch);
    _dropdownSearchType = map.Map(_dropdownSearchType);
    _dropdownGameMode = map.Map(_dropdownGameMode);
}

void GameSelectUI::Awake()
{
    _canvas = Platform::Ref<Platform::Canvas>(gameObject().GetComponent<Platform::Canvas>());
    if (Platform::Canvas* canvas = _canvas.Get())
    {
        canvas->SetEnabled(false);
    }
    gameObject().SetActive(false);
    // The row template is kept hidden under the screen; rows are copies of it.
    if (Platform::GameObject* loaded = Platform::PrefabRegistry::Instantiate(_slotReference, &transform()))
    {
        // The template has to be inactive so that it does not appear as an extra row; CreateSlot
        // activates the copies.
        loaded->SetActive(false);
        _slotTemplate = Platform::Ref<Platform::GameObject>(loaded);
    }
    else
    {
        Core::DebugPrint::LogError(kLogTag, "the row template '" + _slotReference + "' does not load");
    }
    // Done even when the template fails to load: the screen can still be opened and closed, just
    // without rows.
    IGameSelectUI::SetInstance(this);
}

void GameSelectUI::OnDestroy()
{
    RemoveListeners();
    if (_cancellationTokenSource != nullptr)
    {
        _cancellationTokenSource->Cancel();
        _cancellationTokenSource.reset();
    }
    // Unregisters this screen alone, so destroying an old one does not remove a newer one that has
    // registered since.
    if (IGameSelectUI::Instance() == this)
    {
        IGameSelectUI::SetInstance(nullptr);
    }
}

void GameSelectUI::Open()
{
    // The left test comes first so that Instance() is not called without a manager. Both failures
    // give the same error.
    if (!Core::UIManager::HasInstance() || Core::UIManager::Instance().OpenUI<GameSelectUI>() == nullptr)
    {
        Core::DebugPrint::LogError(kLogTag, "the scene holds no game select screen to open");
    }
}

void GameSelectUI::AddListeners()
{
    // A second call would add every handler again and overwrite the ids needed to remove the first
    // set.
    if (_listening)
    {
        return;
    }
    _listening = true;
    if (Platform::Button* back = _btnBack.Get())
    {
        _backListener = back->OnClick().AddListener([this] { OnBackPressed(); });
    }
    if (Platform::InputField* search = _inputFieldSearch.Get())
    {
        _searchListener = search->OnValueChanged().AddListener([this](const std::string& value)
                                                               { OnInputSearchChanged(value); });
    }
    if (Platform::Button* clear = _btnClearSearch.Get())
    {
        _clearListener = clear->OnClick().AddListener([this] { OnClearSearchClicked(); });
    }
    if (Platform::Dropdown* searchType = _dropdownSearchType.Get())
    {
        _searchTypeListener = searchType->OnValueChanged().AddListener(
            [this](int index) { OnDropdownSearchTypeChanged(index); });
    }
    if (Platform::Dropdown* gameMode = _dropdownGameMode.Get())
    {
        _gameModeListener =
            gameMode->OnValueChanged().AddListener([this](int index) { OnDropdownGameModeChanged(index); });
    }
}

void GameSelectUI::RemoveListeners()
{
    // OnClose and OnDestroy both come through here; the flag turns the second call into a no-op
    // and keeps ids that were never assigned from being used.
    if (!_listening)
    {
        return;
    }
    _listening = false;
    if (Platform::Button* back = _btnBack.Get())
    {
        back->OnClick().RemoveListener(_backListener);
    }
    if (Platform::InputField* search = _inputFieldSearch.Get())
    {
        search->OnValueChanged().RemoveListener(_searchListener);
    }
    if (Platform::Button* clear = _btnClearSearch.Get())
    {
        clear->OnClick().RemoveListener(_clearListener);
    }
    if (Platform::Dropdown* searchType = _dropdownSearchType.Get())
    {
        searchType->OnValueChanged().RemoveListener(_searchTypeListener);
    }
    if (Platform::Dropdown* gameMode = _dropdownGameMode.Get())
    {
        gameMode->OnValueChanged().RemoveListener(_gameModeListener);
    }
}

Platform::Task<void> GameSelectUI::OnOpen()
{
    if (Platform::Canvas* canvas = _canvas.Get())
    {
        canvas->SetEnabled(true);
    }
    gameObject().SetActive(true);
    ITopFrameUI::Active(false);
    AddListeners();

    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    // Without an account manager the id stays empty, and then IsHostable accepts official levels
    // alone.
    const std::string userId = accounts != nullptr ? accounts->UserData().UserId() : std::string();
    // Reads and decodes everything before the coroutine first suspends, so a long list holds up
    // the calling thread here.
    _infos = GameSelectLevelFolder::ReadAll(Platform::Application::PersistentDataPath(), userId);

    for (std::size_t i = 0; i < _infos.size(); ++i)
    {
        GameSelectSlot* slot = nullptr;
        // Parked rows are used up before new ones are made, so reopening with the same number of
        // levels needs no new copies.
        if (!TryGetSlotReady(slot))
        {
            slot = CreateSlot();
        }
        if (slot == nullptr)
        {
            // Stops instead of skipping: a skipped level would shift the later rows, and _slots[i]
            // would no longer stand for _infos[i].
            break;
        }
        slot->SetSlot(static_cast<int>(i), _infos[i]);
        // Needed on reused rows too, as OnClose removed their callback. The id passed in is the
        // index given to SetSlot just before.
        slot->SetCallback([this](int id) { OnSelectLevelPressed(id); });
        _slots.emplace_back(slot);
    }

    if (Platform::InputField* search = _inputFieldSearch.Get())
    {
        // The listeners are already attached, so a notifying setter would filter the list once per
        // widget. The resets stay silent and ClearSearch filters once at the end.
        search->SetTextWithoutNotify("");
    }
    if (Platform::Dropdown* searchType = _dropdownSearchType.Get())
    {
        searchType->SetValueWithoutNotify(0);
    }
    if (Platform::Dropdown* gameMode = _dropdownGameMode.Get())
    {
        gameMode->SetValueWithoutNotify(0);
    }
    // These two must agree with entry 0 of the dropdowns set above, and be assigned before
    // ClearSearch, which filters with them.
    _searchType = GameSelectSearchType::MapName;
    _modeType = Engine::Data::ModeType::All;
    ClearSearch();

    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
}

void GameSelectUI::OnClose()
{
    ITopFrameUI::Active(true);
    if (Platform::Canvas* canvas = _canvas.Get())
    {
        canvas->SetEnabled(false);
    }
    gameObject().SetActive(false);
    RemoveListeners();
    for (Platform::Ref<GameSelectSlot>& slot : _slots)
    {
        // A row destroyed in the meantime is dropped here and not parked.
        if (GameSelectSlot* row = slot.Get())
        {
            row->gameObject().SetActive(false);
            // Breaks the link to this screen while the row is parked, so a click on it has no
            // effect.
            row->SetCallback(nullptr);
            _slotsReady.push_back(slot);
        }
    }
    // Both lists are emptied together, since a row's index has meaning only for the level list it
    // was filled from.
    _slots.clear();
    _infos.clear();
}

// Null stands for both an index past the end and a row that has been destroyed.
GameSelectSlot* GameSelectUI::SlotAt(std::size_t index) const
{
    return index < _slots.size() ? _slots[index].Get() : nullptr;
}

GameSelectSlot* GameSelectUI::CreateSlot()
{
    const Platform::GameObject* original = _slotTemplate.Get();
    // Empty when the prefab did not load in Awake or the template has since been destroyed; OnOpen
    // then stops adding rows.
    if (original == nullptr)
    {
        return nullptr;
    }
    // Without a content container the rows go directly under the screen.
    Platform::Transform* parent =
        _contentLevelSlots.Get() != nullptr ? &_contentLevelSlots.Get()->transform() : &transform();
    Platform::GameObject& copy = Platform::Object::Instantiate(*original, parent);
    // The template is inactive and so is its copy until this call.
    copy.SetActive(true);
    return copy.GetComponent<GameSelectSlot>();
}

bool GameSelectUI::TryGetSlotReady(GameSelectSlot*& slot)
{
    while (!_slotsReady.empty())
    {
        Platform::Ref<GameSelectSlot> ready = _slotsReady.back();
        _slotsReady.pop_back();
        // References whose row no longer exists are discarded and the search goes on; false is
        // returned once the pool is empty.
        if (GameSelectSlot* row = ready.Get())
        {
            row->gameObject().SetActive(true);
            slot = row;
            return true;
        }
    }
    slot = nullptr;
    return false;
}

void GameSelectUI::ApplyVisibility()
{
    // Bounded by both lists, because _slots is the shorter one when rows could not be created.
    for (std::size_t i = 0; i < _slots.size() && i < _infos.size(); ++i)
    {
        if (GameSelectSlot* row = _slots[i].Get())
        {
            // Hidden rows keep their index: if a search leaves just row 5 visible, clicking it
            // still selects _infos[5].
            row->gameObject().SetActive(
                GameSelectFilter::IsShown(_infos[i], _modeType, _searchType, _searchText));
        }
    }
}

// Drops the text alone; the mode filter stays in force, so with TimeAttack selected the rows of
// other modes remain hidden.
void GameSelectUI::ClearSearch()
{
    _searchText.clear();
    ApplyVisibility();
}

void GameSelectUI::UpdateSearch(const std::string& value)
{
    if (value.empty())
    {
        ClearSearch();
        return;
    }
    // The dropdown handlers pass _searchText itself, so this can be a self-assignment, which
    // leaves a string unchanged.
    _searchText = value;
    ApplyVisibility();
}

void GameSelectUI::OnClearSearchClicked()
{
    if (Platform::InputField* search = _inputFieldSearch.Get())
    {
        // Emptied silently because ClearSearch below filters the list; a notification would do the
        // same work twice.
        search->SetTextWithoutNotify("");
    }
    ClearSearch();
}

void GameSelectUI::OnInputSearchChanged(const std::string& value)
{
    _searchText = value;
    UpdateSearch(value);
}

void GameSelectUI::OnDropdownSearchTypeChanged(int index)
{
    // Switching the type tests the text already typed against the other field: "ab" typed for map
    // names is now looked for in creator tags.
    _searchType = GameSelectFilter::SearchTypeOfEntry(index, _searchType);
    UpdateSearch(_searchText);
}

void GameSelectUI::OnDropdownGameModeChanged(int index)
{
    // Index 2 selects TimeAttack, for example. The present text is then applied again, so both
    // conditions hold for the visible rows.
    _modeType = GameSelectFilter::ModeOfEntry(index, _modeType);
    UpdateSearch(_searchText);
}

void GameSelectUI::OnSelectLevelPressed(int id)
{
    // The negative test comes before the cast, which would make -1 a large positive number. An
    // index past the end is possible once OnClose has emptied the list.
    if (id < 0 || static_cast<std::size_t>(id) >= _infos.size())
    {
        Core::DebugPrint::LogWarning(kLogTag, "no level at row " + std::to_string(id));
        return;
    }
    _index = id;
    // A copy: closing the screen empties the list.
    const GameSelectInfo record = _infos[static_cast<std::size_t>(id)];
    // The open state set by whoever opened the screen decides what a choice means. With None the
    // click is remembered in _index and the screen stays open.
    switch (_lobbyOpenState)
    {
    case GameSelectOpenState::ChangeMap:
        ChangeMap(record);
        break;
    case GameSelectOpenState::MakeLobby:
        MakeLobby(record);
        break;
    case GameSelectOpenState::None:
        break;
    }
}

void GameSelectUI::ChangeMap(const GameSelectInfo& record)
{
    Engine::GameManager* game = Engine::GameManager::Instance();
    if (game == nullptr)
    {
        // Without a running room there is nothing to change: the lobby is not told of a level it does not
        // have.
        Core::DebugPrint::LogError(kLogTag, "no running room to change the level of");
        OnBackPressed();
        return;
    }
    // Called before the event is raised, so listeners are told of the change after the game has
    // been given the new level.
    game->SetMap(record.MapCreatorId, record.MapName);
    // The hub is covered by this screen and hears no event until it closes: the room's new mode goes to
    // the launcher here, so the play rules of the room follow the new level.
    if (Engine::GameLauncher* launcher = Engine::GameLauncher::Instance();
        launcher != nullptr && launcher->LobbySessionState() == Engine::LobbySessionState::HostInLobby)
    {
        // Limited to a host who is still in the lobby; in other session states the launcher keeps
        // its mode.
        launcher->SetLobbySessionModeType(record.ModeType);
    }
    LobbySessionEvent::Trigger(LobbySessionEvent::E::HostMapChanged, record.ModeType);
    OnBackPressed();
}

// Describes the new room completely before closing the screen, then hands the description over
// with the event. It does not start the session itself.
void GameSelectUI::MakeLobby(const GameSelectInfo& record)
{
    Engine::NetworkRoomInfo room;
    // The cast gives null both when no factory exists and when it is of another type; the region
    // then keeps its default.
    if (auto* endpoints =
            dynamic_cast<Engine::VTServiceEndpointFactory*>(Engine::IVTServiceEndpointFactory::Instance()))
    {
        try
        {
            room.Region = endpoints->CurrentStageInfo().NetworkRegion;
        }
        catch (const std::out_of_range& e)
        {
            // A missing stage record is not fatal: the room is still made, with the default
            // region. Other exceptions pass through to the caller.
            Core::DebugPrint::LogWarning(kLogTag, std::string("no stage record for the lobby: ") + e.what());
        }
    }
    std::string roomName = Tools::Utils::GenerateUniqueHashKey(kRoomNameDigits);
    // Taking the character as unsigned char matters because toupper is undefined for negative
    // values, which a plain char may hold.
    std::transform(roomName.begin(), roomName.end(), roomName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    room.RoomName = roomName;
    room.MapCreatorId = record.MapCreatorId;
    room.MapName = record.MapName;
    room.MatchType = Engine::MatchType::HostJoin;
    room.Mode = record.ModeType;
    room.LobbySessionState = Engine::LobbySessionState::HostInLobby;
    Core::DebugPrint::Log(kLogTag, "MakeLobby : " + roomName + " / " + record.MapCreatorId + " / " +
                                       record.MapName + " / " + "HostInLobby");
    // Closed before the event below, unlike in ChangeMap: the covered hub hears no events while
    // this screen is open and would miss the request.
    OnBackPressed();
    if (Engine::GameLauncher* launcher = Engine::GameLauncher::Instance())
    {
        // The level list is empty by now; `record` can still be read because it refers to the copy
        // held by OnSelectLevelPressed. The launcher gets the mode before the event, so it is in
        // place when listeners react.
        launcher->SetLobbySessionModeType(record.ModeType);
    }
    LobbySessionEvent::Trigger(LobbySessionEvent::E::MakeLobby, room);
}

// The common way out for the back button and for both kinds of choice.
void GameSelectUI::OnBackPressed()
{
    if (_cancellationTokenSource != nullptr)
    {
        // Cancelled but kept; OnDestroy is what lets go of it.
        _cancellationTokenSource->Cancel();
    }
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().CloseUI<GameSelectUI>();
    }
}

} // namespace Vantrel::UI::Lobby
