#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/lobby/WebViewOpener.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vantrel::Platform::Services
{
class IWebView;
}

namespace Vantrel::UI
{

// The in-app web page: a cached screen over the view of the platform (the desktop's hands the page to the
// system browser), placed on its rectangle. While it is open the top frame is hidden; its close button works
// only once the enable time has passed, and the opener's callback runs once at the close. It serves the
// process's web view seam while it lives, unless another one is registered already.
class WebViewUI final : public Platform::Cloneable<WebViewUI>, public Core::IBaseUI
{
public:
    using Action = std::function<void()>;
    static constexpr const char* kLogTag = "WebViewUI";
    static constexpr const char* kMessageLog = "WebViewObj Init, Message : ";

    WebViewUI() = default;
    WebViewUI(const WebViewUI& other);

    // Opens the current scene's web view screen on the address. The task ends when the close button becomes
    // usable, or after one frame when the scene has no web view screen (the callback then never runs).
    static Platform::Task<void> Open(const std::string& url, Action onCloseCallback);

    bool IsCache() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    void OnLoad(Core::UILayerType layerType, Platform::GameObject& screenObject) override;
    // Runs the stored callback once, shows the top frame again and hides the view and the screen.
    void OnClose() override;

    // Puts the platform's view in place of the current one, initialised and placed on the rectangle.
    void SetWebView(std::shared_ptr<Platform::Services::IWebView> webView);
    float ButtonEnableTime() const { return _buttonEnableTime; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Task<void> Show(const std::string& url, Action onCloseCallback);
    static Platform::Task<void> EnableCloseButtonLater(Platform::Ref<WebViewUI> self, float seconds,
                                                       std::uint64_t opening);
    void OnClickClose();
    void PlaceView();

    Core::UILayerType _layerType = Core::UILayerType::Top;
    float _buttonEnableTime = 1.0f;
    VANTREL_FIELD(WebViewUI, _buttonEnableTime);
    Platform::Ref<Platform::RectTransform> _webViewObject;
    VANTREL_FIELD(WebViewUI, _webViewObject);
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(WebViewUI, _btnClose);

    std::shared_ptr<Platform::Services::IWebView> _webView;
    Action _onCloseCallback;
    std::uint64_t _openings = 0;
    bool _wired = false;
    Platform::UIEvent<>::ListenerId _closeListener{};
    WebViewOpener _opener;
};

} // namespace Vantrel::UI
