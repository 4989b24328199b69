#pragma once

#include "framework/display/UILayoutGroupRebuild.h"
#include "framework/tools/ClassTypeReference.h"
#include "framework/ui/IBaseUI.h"
#include "framework/ui/UIDepthChangeEvent.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

#include <string>
#include <vector>

namespace Vantrel::UI
{

class MoneyUI;

// The bar over the lobby's screens: the settings button while the hub alone is open, the home button once
// any other screen stands on it (home closes all of them at once and hides the lobby room), and the
// currency counters. Every change of the screen stack refreshes it, except the arrival on top of the
// classes it ignores (the loading overlay and the in-game settings). It is the process's top frame while it
// lives, unless another one is registered already.
class TopFrameUI final : public Platform::Cloneable<TopFrameUI>,
                         public Core::IBaseUI,
                         public ITopFrameUI,
                         public Platform::EventListener<Engine::UIDepthChangeEvent>
{
public:
    static constexpr const char* kLogTag = "TopFrameUI";
    // The screen the settings button opens (the layout may name another).
    static constexpr const char* kSettingScreen = "Vantrel::UI::SettingUI, Vantrel";

    // The screens whose arrival on top leaves the frame as it is.
    struct IgnoreTopFrameRefreshTypes
    {
        std::vector<Tools::ClassTypeReference> _ignoreTypes = DefaultTypes();
        static std::vector<Tools::ClassTypeReference> DefaultTypes();
    };

    TopFrameUI() = default;
    TopFrameUI(const TopFrameUI& other);
    ~TopFrameUI() override;

    // The scene's registered top frame refreshed, then shown or hidden; nothing in a scene without one.
    static void Active(bool active);

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    // Refreshes, then waits one frame.
    Platform::Task<void> OnOpen() override;
    // The counters, then the settings button below two open screens, else the home button; the bar's two
    // layout groups are laid out again on the next frame (resources first).
    void Refresh() override;
    // ITopFrameUI: refreshed, then shown or hidden.
    void SetShown(bool shown) override;

    void HomeOnClick();
    void SettingOnClick();
    void BackButtonOnClick();
    void OnEvent(const Engine::UIDepthChangeEvent& event) override;

    const std::vector<Tools::ClassTypeReference>& IgnoreRefreshTypes() const { return _ignoreRefreshTypes; }
    const std::vector<Platform::Ref<MoneyUI>>& MoneyUis() const { return _moneyUis; }
    // The class the settings button opens.
    void SetSettingScreen(const Tools::ClassTypeReference& screen) { _settingScreen = screen.ClassRef(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool IsIgnored(const Core::TypeUIInfo& top) const;
    static void Show(const Platform::Ref<Platform::Button>& button, bool shown);

    Core::UILayerType _layerType{};
    Platform::Ref<Platform::Button> _settingBtn;
    VANTREL_FIELD(TopFrameUI, _settingBtn);
    Platform::Ref<Platform::Button> _homeBtn;
    VANTREL_FIELD(TopFrameUI, _homeBtn);
    Platform::Ref<Core::UILayoutGroupRebuild> _gridLayoutGroupRebuild;
    VANTREL_FIELD(TopFrameUI, _gridLayoutGroupRebuild);
    Platform::Ref<Core::UILayoutGroupRebuild> _resourceLayoutGroupRebuild;
    VANTREL_FIELD(TopFrameUI, _resourceLayoutGroupRebuild);
    std::string _settingScreen = kSettingScreen;
    VANTREL_FIELD(TopFrameUI, _settingScreen);

    std::vector<Platform::Ref<MoneyUI>> _moneyUis;
    std::vector<Tools::ClassTypeReference> _ignoreRefreshTypes;
    // The frame whose successor lays the bar out again (-1: none asked).
    int _layoutRequestFrame = -1;
    bool _wired = false;
    Platform::UIEvent<>::ListenerId _settingListener{};
    Platform::UIEvent<>::ListenerId _homeListener{};
};

} // namespace Vantrel::UI
