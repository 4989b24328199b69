#pragma once

#include "data/tables/ModeType.h"
#include "framework/ui/IBaseUI.h"
#include "match/core/session/records/NetworkRoomInfo.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/lobby/CustomLevelInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{
class Canvas;
class GameObject;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{
class GameLauncher;
}

namespace Vantrel::UI::Lobby
{

class CustomLevelSlot_Old;

// The player's own levels kept in the local level folder of the creator id "CustomLevels", one row each,
// with a text search (level name or creator tag) and a mode filter. A row opens the level editor on its
// level, the create button on a new level named in the name field (a name that cannot stand as a file name
// is refused before anything is written); both hand the level to the editor through the player preferences
// "CustomLevelName", "CustomLevelCreatorId" and "CustomLevelCreatorTag". A row's delete button asks, and the
// confirm button deletes the level's three files and takes its row out of the list.
class CustomLevelUI_Old final : public Platform::Cloneable<CustomLevelUI_Old>, public Core::IBaseUI
{
public:
    enum class SearchType
    {
        MapName = 0,
        AuthorName = 1,
    };

    static constexpr const char* FAILED_TO_MATCH = "Failed to find a match. Please try again.";
    static constexpr const char* FAILED_HIGH_LATENCY = "Failed to join due to high latency.";
    static constexpr const char* FAILED_TO_JOIN = "Failed to join match. Please try again.";
    static constexpr const char* kLogTag = "CustomLevel";
    static constexpr const char* kDefaultSlotReference = "ui/lobby/CustomLevelSlot_Old";
    static constexpr const char* kEditorRoomName = "Editor";
    static constexpr const char* kLevelNameKey = "CustomLevelName";
    static constexpr const char* kCreatorIdKey = "CustomLevelCreatorId";
    static constexpr const char* kCreatorTagKey = "CustomLevelCreatorTag";

    CustomLevelUI_Old() = default;
    CustomLevelUI_Old(const CustomLevelUI_Old& other);

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;
    void OnClose() override;
    bool IsBackButton() const { return true; }

    void OnBackPressed();
    void OnClearSearchClicked();
    void OnInputSearchChanged(const std::string& value);
    void OnDropdownSearchTypeChanged(int index);
    void OnDropdownGameModeChanged(int index);
    void OnCreateNewLevelPressed();
    // The rows' callback: the editor opens on that row's level. An index outside the list does nothing.
    void OnSelectLevelPressed(int id);
    // A row's delete button: asks for the confirmation.
    void OnDeleteLevelPressed(int id);
    // The confirm button: deletes the asked level.
    void OnDeleteLevelPressed();

    static bool IsMyMap(const CustomLevelInfo& info, std::string_view userId);
    static bool IsEditable(const CustomLevelInfo& info, std::string_view userId)
    {
        return IsMyMap(info, userId);
    }
    static bool IsOfficialLevel(const CustomLevelInfo& info);
    static bool IsMatchModeType(const CustomLevelInfo& info, Engine::Data::ModeType filter);
    static bool ContainsSearchKey(const CustomLevelInfo& info, SearchType type, std::string_view text);

    const std::vector<CustomLevelInfo>& Infos() const { return _infos; }
    std::size_t SlotCount() const { return _slots.size(); }
    CustomLevelSlot_Old* SlotAt(std::size_t index) const;
    int DeleteTargetIndex() const { return _deleteTargetIndex; }
    bool DeletePopupShown() const;
    bool LoadingShown() const;
    // The last way into the editor.
    const Platform::Task<void>& EnterTask() const { return _enterTask; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void AddListeners();
    void RemoveListeners();
    CustomLevelSlot_Old* CreateSlot();
    bool TryGetSlotReady(CustomLevelSlot_Old*& slot);
    void BindSlot(CustomLevelSlot_Old& slot, int index);
    void ReleaseSlot(CustomLevelSlot_Old& slot);
    void ClearSearch();
    void UpdateSearch(const std::string& value);
    void ApplyVisibility();
    void ShowLoading(bool shown);
    void ShowDeletePopup(bool shown);
    // Hands the level to the editor and enters its room.
    void OpenEditor(const std::string& mapName, const std::string& creatorId, const std::string& creatorTag);
    Platform::Task<void> EnterEditor(Engine::NetworkRoomInfo room);

    Core::UILayerType _layerType = Core::UILayerType::Center;
    VANTREL_FIELD_NAMED(CustomLevelUI_Old, _layerType, "layerType");
    std::string _slotReference = kDefaultSlotReference;
    VANTREL_FIELD(CustomLevelUI_Old, _slotReference);
    Platform::Ref<Platform::RectTransform> _contentLevelSlots;
    VANTREL_FIELD(CustomLevelUI_Old, _contentLevelSlots);
    Platform::Ref<Platform::Button> _btnBack;
    VANTREL_FIELD(CustomLevelUI_Old, _btnBack);
    Platform::Ref<Platform::Text> _textTitle;
    VANTREL_FIELD(CustomLevelUI_Old, _textTitle);
    Platform::Ref<Platform::InputField> _inputFieldSearch;
    VANTREL_FIELD(CustomLevelUI_Old, _inputFieldSearch);
    Platform::Ref<Platform::Button> _btnClearSearch;
    VANTREL_FIELD(CustomLevelUI_Old, _btnClearSearch);
    Platform::Ref<Platform::Button> _btnCreateNewLevel;
    VANTREL_FIELD(CustomLevelUI_Old, _btnCreateNewLevel);
    Platform::Ref<Platform::InputField> _inputFieldName;
    VANTREL_FIELD(CustomLevelUI_Old, _inputFieldName);
    Platform::Ref<Platform::RectTransform> _popUpDeleteLevel;
    VANTREL_FIELD(CustomLevelUI_Old, _popUpDeleteLevel);
    Platform::Ref<Platform::Button> _btnDeleteLevel;
    VANTREL_FIELD(CustomLevelUI_Old, _btnDeleteLevel);
    Platform::Ref<Platform::Dropdown> _dropdownSearchType;
    VANTREL_FIELD(CustomLevelUI_Old, _dropdownSearchType);
    Platform::Ref<Platform::Dropdown> _dropdownGameMode;
    VANTREL_FIELD(CustomLevelUI_Old, _dropdownGameMode);
    Platform::Ref<Platform::RectTransform> _popUpLoading;
    VANTREL_FIELD(CustomLevelUI_Old, _popUpLoading);

    Platform::Ref<Platform::Canvas> _canvas;
    Platform::Ref<Platform::GameObject> _slotTemplate;
    Platform::Ref<Engine::GameLauncher> _gameLauncher;
    std::vector<Platform::Ref<CustomLevelSlot_Old>> _slots;
    std::vector<Platform::Ref<CustomLevelSlot_Old>> _slotsReady;
    std::vector<CustomLevelInfo> _infos;
    int _index = -1;
    int _deleteTargetIndex = -1;
    std::string _searchText;
    SearchType _searchType = SearchType::MapName;
    Engine::Data::ModeType _modeType = Engine::Data::ModeType::All;
    std::unique_ptr<Platform::CancellationTokenSource> _cancellationTokenSource;
    Platform::Task<void> _enterTask;
    bool _listening = false;
    Platform::UIEvent<>::ListenerId _backListener{};
    Platform::UIEvent<>::ListenerId _clearListener{};
    Platform::UIEvent<>::ListenerId _createListener{};
    Platform::UIEvent<>::ListenerId _deleteListener{};
    Platform::UIEvent<std::string>::ListenerId _searchListener{};
    Platform::UIEvent<int>::ListenerId _searchTypeListener{};
    Platform::UIEvent<int>::ListenerId _gameModeListener{};
};

} // namespace Vantrel::UI::Lobby
