#pragma once

#include "framework/ui/IBaseUI.h"
#include "framework/ui/VTScrollListUIBase.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ToggleGroup.h"
#include "ui/lobby/IRegionsUI.h"
#include "ui/lobby/RegionData.h"
#include "ui/lobby/RegionSelectEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::UI::Lobby
{

// The server-region choice over the game configuration's "open_regions", one row per comma-separated key in
// order (the list is built at the first opening and kept, the screen being cached). While shown it locks the
// back key and hides the top frame; the confirm button wakes once a row is chosen in this opening. Confirming
// saves the region (lower-cased), closes, refreshes the settings screen and runs the close action once. With
// no region listed it logs the error and closes without running the action.
class RegionsUI final : public Platform::Cloneable<RegionsUI>,
                        public Core::IBaseUI,
                        public IRegionsUI,
                        public Platform::EventListener<RegionSelectEvent>
{
public:
    static constexpr const char* kOpenRegionsKey = "open_regions";

    RegionsUI() = default;
    RegionsUI(const RegionsUI& other);

    bool IsCache() const override { return true; }
    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;

    // Opens the choice through the screen manager, then sets the action (the opening clears it).
    void Open(std::function<void()> closeCallBack) override;
    void OnRegionSelect();
    void OnEvent(const RegionSelectEvent& e) override;

    const std::function<void()>& CloseCallBack() const { return _closeCallBack; }
    void SetCloseCallBack(std::function<void()> callBack) { _closeCallBack = std::move(callBack); }
    const std::vector<std::shared_ptr<RegionData>>& RegionDataList() const { return _regionDataList; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CloseScreen();

    Core::UILayerType _layerType = Core::UILayerType::Top;
    VANTREL_FIELD_NAMED(RegionsUI, _layerType, "layerType");
    Platform::Ref<Core::UI::VTScrollListUIBase> _regionListUI;
    VANTREL_FIELD(RegionsUI, _regionListUI);
    Platform::Ref<Platform::Button> _btnSelect;
    VANTREL_FIELD(RegionsUI, _btnSelect);
    Platform::Ref<Platform::ToggleGroup> _toggleGroup;
    VANTREL_FIELD(RegionsUI, _toggleGroup);

    std::function<void()> _closeCallBack;
    std::vector<std::shared_ptr<RegionData>> _regionDataList;
    bool _listBuilt = false;
    std::string _selectedRegion;
    Platform::Ref<Platform::RectTransform> _rect;
    Platform::UIEvent<>::ListenerId _selectListener{};
};

} // namespace Vantrel::UI::Lobby
