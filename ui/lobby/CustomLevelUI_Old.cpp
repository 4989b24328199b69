#include "ui/lobby/CustomLevelUI_Old.h"

#include "framework/debug/DebugPrint.h"
#include "framework/ui/UIManager.h"
#include "level/MapUtils.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/session/SceneType.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/async/Waits.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/net/GameMode.h"
#include "platform/ui/Canvas.h"
#include "session/launcher/GameLauncher.h"
#include "session/scenes/LevelSpawnableSceneBase.h"
#include "ui/lobby/CustomLevelFolder.h"
#include "ui/lobby/CustomLevelSlot_Old.h"
#include "ui/lobby/GameSelectFilter.h"
#include "ui/lobby/TopFrameUI.h"

#include <exception>
#include <optional>
#include <stdexcept>

namespace Vantrel::UI::Lobby
{
namespace
{

std::string AccountUserId()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    return accounts != nullptr ? accounts->UserData().UserId() : std::string();
}

} // namespace

CustomLevelUI_Old::CustomLevelUI_Old(const CustomLevelUI_Old& other)
    : Cloneable(other), Core::IBaseUI(other), _layerType(other._layerType),
      _slotReference(other._slotReference), _contentLevelSlots(other._contentLevelSlots),
      _btnBack(other._btnBack), _textTitle(other._textTitle), _inputFieldSearch(other._inputFieldSearch),
      _btnClearSearch(other._btnClearSearch), _btnCreateNewLevel(other._btnCreateNewLevel),
      _inputFieldName(other._inputFieldName), _popUpDeleteLevel(other._popUpDeleteLevel),
      _btnDeleteLevel(other._btnDeleteLevel), _dropdownSearchType(other._dropdownSearchType),
      _dropdownGameMode(other._dropdownGameMode), _popUpLoading(other._popUpLoading)
{
}

void CustomLevelUI_Old::OnCloned(const Platform::CloneMap& map)
{
    _contentLevelSlots = map.Map(_contentLevelSlots);
    _btnBack = map.Map(_btnBack);
    _textTitle = map.Map(_textTitle);
    _inputFieldSearch = map.Map(_inputFieldSearch);
    _btnClearSearch = map.Map(_btnClearSearch);
    _btnCreateNewLevel = map.Map(_btnCreateNewLevel);
    _inputFieldName = map.Map(_inputFieldName);
    _popUpDeleteLevel = map.Map(_popUpDeleteLevel);
    _btnDeleteLevel = map.Map(_btnDeleteLevel);
    _dropdownSearchType = map.Map(_dropdownSearchType);
    _dropdownGameMode = map.Map(_dropdownGameMode);
    _popUpLoading = map.Map(_popUpLoading);
}

void CustomLevelUI_Old::Awake()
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
        loaded->SetActive(false);
        _slotTemplate = Platform::Ref<Platform::GameObject>(loaded);
    }
    else
    {
        Core::DebugPrint::LogError(kLogTag, "the row template '" + _slotReference + "' does not load");
    }
}

void CustomLevelUI_Old::OnDestroy()
{
    RemoveListeners();
    if (_cancellationTokenSource != nullptr)
    {
        _cancellationTokenSource->Cancel();
        _cancellationTokenSource.reset();
    }
}

void CustomLevelUI_Old::AddListeners()
{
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
    if (Platform::Button* create = _btnCreateNewLevel.Get())
    {
        _createListener = create->OnClick().AddListener([this] { OnCreateNewLevelPressed(); });
    }
    if (Platform::Button* confirm = _btnDeleteLevel.Get())
    {
        _deleteListener = confirm->OnClick().AddListener([this] { OnDeleteLevelPressed(); });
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

void CustomLevelUI_Old::RemoveListeners()
{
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
    if (Platform::Button* create = _btnCreateNewLevel.Get())
    {
        create->OnClick().RemoveListener(_createListener);
    }
    if (Platform::Button* confirm = _btnDeleteLevel.Get())
    {
        confirm->OnClick().RemoveListener(_deleteListener);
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

Platform::Task<void> CustomLevelUI_Old::OnOpen()
{
    _gameLauncher = Platform::Ref<Engine::GameLauncher>(Engine::GameLauncher::Instance());
    if (Platform::Canvas* canvas = _canvas.Get())
    {
        canvas->SetEnabled(true);
    }
    gameObject().SetActive(true);
    ITopFrameUI::Active(false);
    ShowLoading(false);
    ShowDeletePopup(false);
    _deleteTargetIndex = -1;
    AddListeners();

    const std::string folder =
        Engine::UserLevelEditor::MapUtils::MapLocalPath(CustomLevelFolder::kFolderCreatorId, std::nullopt);
    _infos = CustomLevelFolder::Read(folder, AccountUserId());
    for (std::size_t i = 0; i < _infos.size(); ++i)
    {
        CustomLevelSlot_Old* slot = nullptr;
        if (!TryGetSlotReady(slot))
        {
            slot = CreateSlot();
        }
        if (slot == nullptr)
        {
            break;
        }
        BindSlot(*slot, static_cast<int>(i));
        _slots.emplace_back(slot);
    }

    if (Platform::InputField* search = _inputFieldSearch.Get())
    {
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
    _searchType = SearchType::MapName;
    _modeType = Engine::Data::ModeType::All;
    ClearSearch();
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().RefreshUI<TopFrameUI>();
    }

    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
}

void CustomLevelUI_Old::OnClose()
{
    ITopFrameUI::Active(true);
    if (Platform::Canvas* canvas = _canvas.Get())
    {
        canvas->SetEnabled(false);
    }
    gameObject().SetActive(false);
    RemoveListeners();
    for (Platform::Ref<CustomLevelSlot_Old>& slot : _slots)
    {
        if (CustomLevelSlot_Old* row = slot.Get())
        {
            ReleaseSlot(*row);
        }
    }
    _slots.clear();
    _infos.clear();
    // A confirmation left open does not outlive the list it was asked on.
    ShowDeletePopup(false);
    _deleteTargetIndex = -1;
}

CustomLevelSlot_Old* CustomLevelUI_Old::SlotAt(std::size_t index) const
{
    return index < _slots.size() ? _slots[index].Get() : nullptr;
}

bool CustomLevelUI_Old::DeletePopupShown() const
{
    const Platform::RectTransform* popup = _popUpDeleteLevel.Get();
    return popup != nullptr && popup->gameObject().ActiveSelf();
}

bool CustomLevelUI_Old::LoadingShown() const
{
    const Platform::RectTransform* loading = _popUpLoading.Get();
    return loading != nullptr && loading->gameObject().ActiveSelf();
}

void CustomLevelUI_Old::ShowLoading(bool shown)
{
    if (Platform::RectTransform* loading = _popUpLoading.Get())
    {
        loading->gameObject().SetActive(shown);
    }
}

void CustomLevelUI_Old::ShowDeletePopup(bool shown)
{
    if (Platform::RectTransform* popup = _popUpDeleteLevel.Get())
    {
        popup->gameObject().SetActive(shown);
    }
}

CustomLevelSlot_Old* CustomLevelUI_Old::CreateSlot()
{
    const Platform::GameObject* original = _slotTemplate.Get();
    if (original == nullptr)
    {
        return nullptr;
    }
    Platform::Transform* parent =
        _contentLevelSlots.Get() != nullptr ? &_contentLevelSlots.Get()->transform() : &transform();
    Platform::GameObject& copy = Platform::Object::Instantiate(*original, parent);
    copy.SetActive(true);
    return copy.GetComponent<CustomLevelSlot_Old>();
}

bool CustomLevelUI_Old::TryGetSlotReady(CustomLevelSlot_Old*& slot)
{
    while (!_slotsReady.empty())
    {
        Platform::Ref<CustomLevelSlot_Old> ready = _slotsReady.back();
        _slotsReady.pop_back();
        if (CustomLevelSlot_Old* row = ready.Get())
        {
            row->gameObject().SetActive(true);
            slot = row;
            return true;
        }
    }
    slot = nullptr;
    return false;
}

void CustomLevelUI_Old::BindSlot(CustomLevelSlot_Old& slot, int index)
{
    slot.SetSlot(index, _infos[static_cast<std::size_t>(index)]);
    slot.SetCallback([this](int id) { OnSelectLevelPressed(id); });
    slot.SetCallbackDelete([this](int id) { OnDeleteLevelPressed(id); });
}

void CustomLevelUI_Old::ReleaseSlot(CustomLevelSlot_Old& slot)
{
    slot.gameObject().SetActive(false);
    slot.SetCallback(nullptr);
    slot.SetCallbackDelete(nullptr);
    _slotsReady.emplace_back(&slot);
}

bool CustomLevelUI_Old::IsMyMap(const CustomLevelInfo& info, std::string_view userId)
{
    return !userId.empty() && info.CreatorId == userId;
}

bool CustomLevelUI_Old::IsOfficialLevel(const CustomLevelInfo& info)
{
    return (static_cast<int>(info.FlagData) &
            static_cast<int>(Engine::UserLevelEditor::UserLevelDataFlag::Official)) != 0;
}

bool CustomLevelUI_Old::IsMatchModeType(const CustomLevelInfo& info, Engine::Data::ModeType filter)
{
    return filter == Engine::Data::ModeType::All || filter == info.ModeType;
}

bool CustomLevelUI_Old::ContainsSearchKey(const CustomLevelInfo& info, SearchType type, std::string_view text)
{
    return GameSelectFilter::ContainsText(type == SearchType::AuthorName ? info.CreatorTag : info.MapName,
                                          text);
}

void CustomLevelUI_Old::ApplyVisibility()
{
    for (std::size_t i = 0; i < _slots.size() && i < _infos.size(); ++i)
    {
        if (CustomLevelSlot_Old* row = _slots[i].Get())
        {
            const CustomLevelInfo& info = _infos[i];
            row->gameObject().SetActive(
                IsMatchModeType(info, _modeType) &&
                (_searchText.empty() || ContainsSearchKey(info, _searchType, _searchText)));
        }
    }
}

void CustomLevelUI_Old::ClearSearch()
{
    _searchText.clear();
    ApplyVisibility();
}

void CustomLevelUI_Old::UpdateSearch(const std::string& value)
{
    if (value.empty())
    {
        ClearSearch();
        return;
    }
    _searchText = value;
    ApplyVisibility();
}

void CustomLevelUI_Old::OnClearSearchClicked()
{
    if (Platform::InputField* search = _inputFieldSearch.Get())
    {
        search->SetTextWithoutNotify("");
    }
    ClearSearch();
}

void CustomLevelUI_Old::OnInputSearchChanged(const std::string& value)
{
    _searchText = value;
    UpdateSearch(value);
}

void CustomLevelUI_Old::OnDropdownSearchTypeChanged(int index)
{
    if (index == 0 || index == 1)
    {
        _searchType = static_cast<SearchType>(index);
    }
    UpdateSearch(_searchText);
}

void CustomLevelUI_Old::OnDropdownGameModeChanged(int index)
{
    _modeType = GameSelectFilter::ModeOfEntry(index, _modeType);
    UpdateSearch(_searchText);
}

void CustomLevelUI_Old::OnSelectLevelPressed(int id)
{
    if (id < 0 || static_cast<std::size_t>(id) >= _infos.size())
    {
        Core::DebugPrint::LogWarning(kLogTag, "no level at row " + std::to_string(id));
        return;
    }
    _index = id;
    const CustomLevelInfo& record = _infos[static_cast<std::size_t>(id)];
    OpenEditor(record.MapName, record.CreatorId, record.CreatorTag);
}

void CustomLevelUI_Old::OnCreateNewLevelPressed()
{
    const Platform::InputField* field = _inputFieldName.Get();
    const std::string name = field != nullptr ? field->GetText() : std::string();
    // The editor saves the level under this name: one that cannot stand as a file name is refused here,
    // before any preference is written.
    if (name.empty() || !Engine::UserLevelEditor::MapUtils::IsSafePathComponent(name))
    {
        Core::DebugPrint::LogWarning(kLogTag, "a new level needs a name that can stand as a file name");
        return;
    }
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    if (accounts == nullptr)
    {
        Core::DebugPrint::LogError(kLogTag, "no account to create a level for");
        return;
    }
    const Engine::UserData& account = accounts->UserData();
    // The editor's scene starts a new level on this flag instead of looking for the level's files.
    Platform::PlayerPrefs::SetInt(Engine::LevelSpawnableSceneBase::kCreateNewMapKey, 1);
    OpenEditor(name, account.UserId(), account.RunnerTag());
}

void CustomLevelUI_Old::OpenEditor(const std::string& mapName, const std::string& creatorId,
                                   const std::string& creatorTag)
{
    Platform::PlayerPrefs::SetString(kLevelNameKey, mapName);
    Platform::PlayerPrefs::SetString(kCreatorIdKey, creatorId);
    Platform::PlayerPrefs::SetString(kCreatorTagKey, creatorTag);
    ShowLoading(true);
    // The session launcher enters the editor room on the level it names, as the level browser's entries do.
    Engine::NetworkRoomInfo room;
    room.RoomName = kEditorRoomName;
    room.MapCreatorId = creatorId;
    room.MapName = mapName;
    _enterTask = EnterEditor(room);
}

Platform::Task<void> CustomLevelUI_Old::EnterEditor(Engine::NetworkRoomInfo room)
{
    const Platform::Ref<CustomLevelUI_Old> self(this);
    const Platform::Ref<Engine::GameLauncher> launcherRef = _gameLauncher;
    std::string failure;
    try
    {
        Engine::GameLauncher* launcher = launcherRef.Get();
        if (launcher == nullptr)
        {
            throw std::runtime_error("no session launcher to enter the editor room");
        }
        launcher->SetGameMode(Platform::Net::GameMode::Single);
        Platform::Task<void> entered = launcher->OnEnterRoom(room, Engine::SceneType::LEVEL_EDITOR);
        co_await entered;
    }
    catch (const std::exception& error)
    {
        failure = error.what();
    }
    if (failure.empty())
    {
        co_return;
    }
    // The list stays usable when the editor does not open.
    Core::DebugPrint::LogError(kLogTag, "the way into the editor failed: " + failure);
    if (CustomLevelUI_Old* screen = self.Get())
    {
        screen->ShowLoading(false);
    }
}

void CustomLevelUI_Old::OnDeleteLevelPressed(int id)
{
    if (id < 0 || static_cast<std::size_t>(id) >= _infos.size())
    {
        return;
    }
    _deleteTargetIndex = id;
    ShowDeletePopup(true);
}

void CustomLevelUI_Old::OnDeleteLevelPressed()
{
    const int target = _deleteTargetIndex;
    _deleteTargetIndex = -1;
    ShowDeletePopup(false);
    if (target < 0 || static_cast<std::size_t>(target) >= _infos.size())
    {
        return;
    }
    CustomLevelFolder::DeleteFiles(_infos[static_cast<std::size_t>(target)].FilePath);
    _infos.erase(_infos.begin() + target);
    for (auto it = _slots.begin(); it != _slots.end(); ++it)
    {
        CustomLevelSlot_Old* row = it->Get();
        if (row != nullptr && row->IsTargetSlot(target))
        {
            ReleaseSlot(*row);
            _slots.erase(it);
            break;
        }
    }
    for (std::size_t i = 0; i < _slots.size() && i < _infos.size(); ++i)
    {
        if (CustomLevelSlot_Old* row = _slots[i].Get())
        {
            BindSlot(*row, static_cast<int>(i));
        }
    }
    ApplyVisibility();
}

void CustomLevelUI_Old::OnBackPressed()
{
    if (_cancellationTokenSource != nullptr)
    {
        _cancellationTokenSource->Cancel();
    }
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().CloseUI<CustomLevelUI_Old>();
        Core::UIManager::Instance().RefreshUI<TopFrameUI>();
    }
}

} // namespace Vantrel::UI::Lobby
