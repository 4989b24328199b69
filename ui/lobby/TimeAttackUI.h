#pragma once

#include "definition/common.pb.h"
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
#include "ui/lobby/TimeAttackInfo.h"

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

class TimeAttackSlot;

// The community levels of the time attack mode, from which the player starts a time-attack match. Each
// opening fetches the community list, downloads every level's metadata and picture into local storage and
// lists the levels whose metadata says TimeAttack, with a text search (level name or creator tag). A choice
// runs the time-attack matchmaking behind the loading panel: a failure shows its message, a reserved room
// locks the back key and starts a 15 s wait for the match session, which ends when the session is ready,
// on back, on close or when the matchmaking fails, and otherwise shows the join failure. The back key is
// released again after every outcome but a match being entered, and whenever the screen closes.
class TimeAttackUI final : public Platform::Cloneable<TimeAttackUI>, public Core::IBaseUI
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
    static constexpr const char* kLogTag = "TimeAttack";
    static constexpr const char* kDefaultSlotReference = "ui/lobby/TimeAttackSlot";
    static constexpr float kJoinWaitSeconds = 15.0f;

    TimeAttackUI() = default;
    TimeAttackUI(const TimeAttackUI& other);

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;
    void OnClose() override;
    bool IsBackButton() const { return true; }

    void OnBackPressed();
    void OnClearSearchClicked();
    void OnInputSearchChanged(const std::string& value);
    void OnDropdownSearchTypeChanged(int index);
    // The rows' callback; an index outside the list does nothing.
    void OnSelectLevelPressed(int id);
    // The matchmaking's reserved-room callback.
    void OnMatched();

    static bool ContainsSearchKey(const TimeAttackInfo& info, SearchType type, const std::string& text);

    const std::vector<TimeAttackInfo>& Infos() const { return _infos; }
    std::size_t SlotCount() const { return _slots.size(); }
    TimeAttackSlot* SlotAt(std::size_t index) const;
    // The opening's list task and the last choice's matchmaking and join wait.
    const Platform::Task<void>& OpenTask() const { return _openTask; }
    const Platform::Task<void>& SelectTask() const { return _selectTask; }
    const Platform::Task<void>& JoinWaitTask() const { return _joinWaitTask; }
    bool LoadingShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::Task<void> Fill();
    Platform::Task<void> DownloadChallengeMapMetas();
    Platform::Task<void> OnSelectLevelPressedTask(int id);
    Platform::Task<void> OnDedicatedTimeout(std::shared_ptr<Platform::CancellationTokenSource> source);
    void AddListeners();
    void RemoveListeners();
    TimeAttackSlot* CreateSlot();
    bool TryGetSlotReady(TimeAttackSlot*& slot);
    void ClearSearch();
    void UpdateSearch(const std::string& value);
    void ShowLoading(bool shown);
    void CancelRunning();
    static void SetEscapeLocked(bool locked);
    static bool IsSessionReady();

    Core::UILayerType _layerType = Core::UILayerType::Center;
    VANTREL_FIELD_NAMED(TimeAttackUI, _layerType, "layerType");
    std::string _slotReference = kDefaultSlotReference;
    VANTREL_FIELD(TimeAttackUI, _slotReference);
    Platform::Ref<Platform::RectTransform> _contentLevelSlots;
    VANTREL_FIELD(TimeAttackUI, _contentLevelSlots);
    Platform::Ref<Platform::Button> _btnBack;
    VANTREL_FIELD(TimeAttackUI, _btnBack);
    Platform::Ref<Platform::InputField> _inputFieldSearch;
    VANTREL_FIELD(TimeAttackUI, _inputFieldSearch);
    Platform::Ref<Platform::Button> _btnClearSearch;
    VANTREL_FIELD(TimeAttackUI, _btnClearSearch);
    Platform::Ref<Platform::Dropdown> _dropdownSearchType;
    VANTREL_FIELD(TimeAttackUI, _dropdownSearchType);
    Platform::Ref<Platform::RectTransform> _popUpLoading;
    VANTREL_FIELD(TimeAttackUI, _popUpLoading);

    std::vector<commons::MapEntry> maps;
    Platform::Ref<Platform::Canvas> _canvas;
    Platform::Ref<Platform::GameObject> _slotTemplate;
    std::vector<Platform::Ref<TimeAttackSlot>> _slots;
    std::vector<Platform::Ref<TimeAttackSlot>> _slotsReady;
    std::vector<TimeAttackInfo> _infos;
    int _index = -1;
    std::string _searchText;
    SearchType _searchType = SearchType::MapName;
    std::shared_ptr<Platform::CancellationTokenSource> _cancellationTokenSource;
    // Ends the opening's list when the screen closes.
    std::shared_ptr<Platform::CancellationTokenSource> _openSource;
    Platform::Task<void> _openTask;
    Platform::Task<void> _selectTask;
    Platform::Task<void> _joinWaitTask;
    bool _listening = false;
    Platform::UIEvent<>::ListenerId _backListener{};
    Platform::UIEvent<>::ListenerId _clearListener{};
    Platform::UIEvent<std::string>::ListenerId _searchListener{};
    Platform::UIEvent<int>::ListenerId _searchTypeListener{};
};

} // namespace Vantrel::UI::Lobby
