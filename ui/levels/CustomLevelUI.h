#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventSubscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "ui/levels/CustomLevelListUI.h"
#include "ui/levels/LevelDataClearedEvent.h"
#include "ui/levels/LevelDataLoadedEvent.h"

#include <memory>
#include <string>

namespace Vantrel::UI
{

// The level browser: the user level store's records in four tabs (featured, new, official, the player's own),
// a name search against the backend, a refresh, and the button that starts a new level. Every opening
// fetches the player's own levels again (the other lists are kept from earlier openings) and hides the top
// bar while the screen is shown. Each change of the search text starts a search and gives up the one
// before; an empty text shows the current tab again. Creating levels, and the own tab, are unlocked once the
// level-creation tutorial plays or is done, and the create button stays hidden while the game
// configuration closes the map editor.
class CustomLevelUI final : public Platform::Cloneable<CustomLevelUI>, public Core::IBaseUI
{
public:
    enum class Tab
    {
        None,
        Featured,
        New,
        Official,
        MyLevels,
    };

    static constexpr const char* kLogTag = "CustomLevelUI";
    static constexpr const char* kClosedContentsKey = "outgame_closed_contents";
    static constexpr const char* kMapEditorContent = "MapEditor";

    CustomLevelUI() = default;
    CustomLevelUI(const CustomLevelUI& other);

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;
    void OnClose() override;

    void OnClickClose();
    void OnClickCreateLevel();
    void OnClickRefresh();
    void OnToggleOnFeatured(bool isOn);
    void OnToggleOnNew(bool isOn);
    void OnToggleOnOfficial(bool isOn);
    void OnToggleOnMyLevels(bool isOn);
    void OnSearchMapFieldChanged(const std::string& text);
    Platform::Task<void> SearchMapAsync(std::string input);
    void SetDataToList();
    void SetLoadingPanelOnList();
    void RefreshCreateNewLevelButton();
    void ContentOff();
    // True when the search field is empty or the name holds its text anywhere, letters compared without
    // regard to case.
    bool IsMatchingNameIgnoreCase(const std::string& mapName) const;

    // The tab's filter and sort key, as the list applies them.
    void SetTab(Tab tab);
    Tab CurrentTab() const { return _tab; }
    CustomLevelListUI* List() const { return _scroll.Get(); }
    // The search the last change of the text started, and the build the last refresh or opening started.
    const Platform::Task<void>& SearchTask() const { return _searchTask; }
    const Platform::Task<void>& BuildTask() const { return _buildTask; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Platform::Task<void> RunBuild();

    Core::UILayerType _layerType = Core::UILayerType::Center;
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(CustomLevelUI, _btnClose);
    Platform::Ref<Platform::Button> _btnCreateLevel;
    VANTREL_FIELD(CustomLevelUI, _btnCreateLevel);
    Platform::Ref<Platform::Button> _btnRefresh;
    VANTREL_FIELD(CustomLevelUI, _btnRefresh);
    Platform::Ref<Platform::InputField> _inputSearchMap;
    VANTREL_FIELD(CustomLevelUI, _inputSearchMap);
    Platform::Ref<CustomLevelListUI> _scroll;
    VANTREL_FIELD(CustomLevelUI, _scroll);
    Platform::Ref<Platform::Toggle> _toggleFeatured;
    VANTREL_FIELD(CustomLevelUI, _toggleFeatured);
    Platform::Ref<Platform::Toggle> _toggleNew;
    VANTREL_FIELD(CustomLevelUI, _toggleNew);
    Platform::Ref<Platform::Toggle> _toggleOfficial;
    VANTREL_FIELD(CustomLevelUI, _toggleOfficial);
    Platform::Ref<Platform::Toggle> _toggleMyLevels;
    VANTREL_FIELD(CustomLevelUI, _toggleMyLevels);
    Platform::Ref<Platform::RectTransform> _createMapInfo;
    VANTREL_FIELD(CustomLevelUI, _createMapInfo);
    // The tabs' group: one tab is on at a time.
    Platform::Ref<Platform::ToggleGroup> _toggleGroup;
    VANTREL_FIELD(CustomLevelUI, _toggleGroup);

    std::unique_ptr<Platform::CancellationTokenSource> _cancellationTokenSource;
    Tab _tab = Tab::None;
    Platform::Task<void> _searchTask;
    Platform::Task<void> _buildTask;
    Platform::EventSubscription<LevelDataClearedEvent> _clearedSubscription;
    Platform::EventSubscription<LevelDataLoadedEvent> _loadedSubscription;
    bool _wired = false;
    Platform::UIEvent<>::ListenerId _closeListener{};
    Platform::UIEvent<>::ListenerId _createListener{};
    Platform::UIEvent<>::ListenerId _refreshListener{};
    Platform::UIEvent<std::string>::ListenerId _searchListener{};
    Platform::UIEvent<bool>::ListenerId _featuredListener{};
    Platform::UIEvent<bool>::ListenerId _newListener{};
    Platform::UIEvent<bool>::ListenerId _officialListener{};
    Platform::UIEvent<bool>::ListenerId _myLevelsListener{};
};

} // namespace Vantrel::UI
