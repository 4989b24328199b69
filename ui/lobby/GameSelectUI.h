#pragma once

#include "data/tables/ModeType.h"
#include "framework/ui/IBaseUI.h"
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
#include "ui/lobby/GameSelectInfo.h"
#include "ui/lobby/GameSelectOpenState.h"
#include "ui/lobby/GameSelectSearchType.h"
#include "ui/lobby/IGameSelectUI.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
class Canvas;
class GameObject;
} // namespace Vantrel::Platform

namespace Vantrel::UI::Lobby
{

class GameSelectSlot;

// The level list from which a host picks the level of its own lobby: opened to make a new lobby or, from a
// running own lobby, to change its level. Each opening lists the hostable levels of the local level folders
// (GameSelectLevelFolder), one row each, with a text search (level name or creator tag) and a mode filter.
// Choosing a row makes the lobby (the screen closes first, then the lobby event carries the new room) or
// writes the level into the running room and tells the lobby its mode. Rows are kept for the next opening.
class GameSelectUI final : public Platform::Cloneable<GameSelectUI>,
                           public Core::IBaseUI,
                           public IGameSelectUI
{
public:
    static constexpr const char* kLogTag = "GameSelect";
    static constexpr const char* kDefaultSlotReference = "ui/lobby/GameSelectSlot";
    static constexpr int kRoomNameDigits = 5;

    GameSelectUI() = default;
    GameSelectUI(const GameSelectUI& other);

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;
    void OnClose() override;
    bool IsBackButton() const { return true; }

    GameSelectOpenState LobbyOpenState() const { return _lobbyOpenState; }
    void SetLobbyOpenState(GameSelectOpenState state) override { _lobbyOpenState = state; }
    void Open() override;

    void OnBackPressed();
    void OnClearSearchClicked();
    void OnInputSearchChanged(const std::string& value);
    void OnDropdownSearchTypeChanged(int index);
    void OnDropdownGameModeChanged(int index);
    // The rows' callback: the record of that row, by the open state. An index outside the list does nothing.
    void OnSelectLevelPressed(int id);

    const std::vector<GameSelectInfo>& Infos() const { return _infos; }
    std::size_t SlotCount() const { return _slots.size(); }
    std::size_t ReadySlotCount() const { return _slotsReady.size(); }
    GameSelectSlot* SlotAt(std::size_t index) const;
    const std::string& SearchText() const { return _searchText; }
    GameSelectSearchType SearchType() const { return _searchType; }
    Engine::Data::ModeType ModeFilter() const { return _modeType; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void AddListeners();
    void RemoveListeners();
    GameSelectSlot* CreateSlot();
    bool TryGetSlotReady(GameSelectSlot*& slot);
    void ClearSearch();
    void UpdateSearch(const std::string& value);
    void ApplyVisibility();
    void MakeLobby(const GameSelectInfo& record);
    void ChangeMap(const GameSelectInfo& record);

    Core::UILayerType _layerType = Core::UILayerType::Center;
    VANTREL_FIELD_NAMED(GameSelectUI, _layerType, "layerType");
    std::string _slotReference = kDefaultSlotReference;
    VANTREL_FIELD(GameSelectUI, _slotReference);
    Platform::Ref<Platform::RectTransform> _contentLevelSlots;
    VANTREL_FIELD(GameSelectUI, _contentLevelSlots);
    Platform::Ref<Platform::Button> _btnBack;
    VANTREL_FIELD(GameSelectUI, _btnBack);
    Platform::Ref<Platform::Text> _textTitle;
    VANTREL_FIELD(GameSelectUI, _textTitle);
    Platform::Ref<Platform::InputField> _inputFieldSearch;
    VANTREL_FIELD(GameSelectUI, _inputFieldSearch);
    Platform::Ref<Platform::Button> _btnClearSearch;
    VANTREL_FIELD(GameSelectUI, _btnClearSearch);
    Platform::Ref<Platform::Dropdown> _dropdownSearchType;
    VANTREL_FIELD(GameSelectUI, _dropdownSearchType);
    Platform::Ref<Platform::Dropdown> _dropdownGameMode;
    VANTREL_FIELD(GameSelectUI, _dropdownGameMode);

    GameSelectOpenState _lobbyOpenState = GameSelectOpenState::None;
    Platform::Ref<Platform::Canvas> _canvas;
    Platform::Ref<Platform::GameObject> _slotTemplate;
    std::vector<Platform::Ref<GameSelectSlot>> _slots;
    std::vector<Platform::Ref<GameSelectSlot>> _slotsReady;
    std::vector<GameSelectInfo> _infos;
    int _index = -1;
    std::string _searchText;
    GameSelectSearchType _searchType = GameSelectSearchType::MapName;
    Engine::Data::ModeType _modeType = Engine::Data::ModeType::All;
    std::unique_ptr<Platform::CancellationTokenSource> _cancellationTokenSource;
    bool _listening = false;
    Platform::UIEvent<>::ListenerId _backListener{};
    Platform::UIEvent<>::ListenerId _clearListener{};
    Platform::UIEvent<std::string>::ListenerId _searchListener{};
    Platform::UIEvent<int>::ListenerId _searchTypeListener{};
    Platform::UIEvent<int>::ListenerId _gameModeListener{};
};

} // namespace Vantrel::UI::Lobby
