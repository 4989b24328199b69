#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "ui/rewards/BattlePassIndicator.h"
#include "ui/rewards/BattlePassPage.h"
#include "ui/rewards/BattlePassPageUI.h"

#include <vector>

namespace Vantrel::UI::Lobby::BattlePass
{

// The battle-pass window: the indicator at its top and one page per BattlePassPage behind a row of tab
// toggles (both lists indexed by the page), one page shown at a time. Opening it shows the progress, lets
// every page set its dots (the visible page has announced its ids already, so the dots left lit are those of
// the hidden pages) and opens every page.
class BattlePassUI final : public Platform::Cloneable<BattlePassUI>, public Core::IBaseUI
{
public:
    static constexpr const char* kLogTag = "BattlePassUI";

    BattlePassUI() = default;
    BattlePassUI(const BattlePassUI& other);

    // Hides the top frame and, under the screen transition, opens the window on the page and shows the top
    // frame again.
    static void Open(BattlePassPage page);

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;
    // The indicator, then every page that is active, in page order.
    void Refresh() override;

    // Turns the page's tab on, when it has one.
    void SetPage(BattlePassPage page);
    void ShowAlarm();
    void OnClickClose();

    BattlePassPageUI* Page(BattlePassPage page) const;
    Platform::Toggle* Tab(BattlePassPage page) const;
    BattlePassIndicator* Indicator() const { return _indicator.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Shows the page's object and hides the others'.
    void ShowOnly(std::size_t index);

    Core::UILayerType _layerType = Core::UILayerType::Center;
    VANTREL_FIELD_NAMED(BattlePassUI, _layerType, "layerType");
    Platform::Ref<BattlePassIndicator> _indicator;
    VANTREL_FIELD(BattlePassUI, _indicator);
    // Indexed by BattlePassPage.
    std::vector<Platform::Ref<Platform::Toggle>> _pageToggles;
    VANTREL_FIELD(BattlePassUI, _pageToggles);
    // Keeps one tab on at a time.
    Platform::Ref<Platform::ToggleGroup> _tabGroup;
    VANTREL_FIELD(BattlePassUI, _tabGroup);
    // Indexed by BattlePassPage.
    std::vector<Platform::Ref<BattlePassPageUI>> _pages;
    VANTREL_FIELD(BattlePassUI, _pages);
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(BattlePassUI, _btnClose);

    Platform::UIEvent<>::ListenerId _closeListener{};
    std::vector<Platform::UIEvent<bool>::ListenerId> _tabListeners;
};

} // namespace Vantrel::UI::Lobby::BattlePass
