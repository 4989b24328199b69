/*
 * Opens a web page over the lobby and guards the way out of it. The static Open finds the screen
 * through the manager and Show loads the page, hides the top frame and disables the close button,
 * which a coroutine enables after a delay. OnClose runs the callback and reverses the visibility
 * changes. The view may be supplied through SetWebView before Awake, which otherwise creates one
 * for the system browser.
 */
#include "ui/lobby/WebViewUI.h"

#include "framework/debug/DebugPrint.h"
#include "framework/ui/UIManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/services/IWebView.h"
#include "platform/services/SystemBrowserWebView.h"
#include "ui/lobby/TopFrameUI.h"

#include <utility>

namespace Vantrel::UI
{

// The view, the pending callback, the opening count and the listener id are left out; the copy
// gets its own view and listener in Awake.
WebViewUI::WebViewUI(const WebViewUI& other)
    : Cloneable(other), Core::IBaseUI(other), _layerType(other._layerType),
      _buttonEnableTime(other._buttonEnableTime), _webViewObject(other._webViewObject),
      _btnClose(other._btnClose)
{
}

Platform::Task<void> WebViewUI::Open(const std::string& url, Action onCloseCallback)
{
    WebViewUI* screen =
        Core::UIManager::HasInstance() ? Core::UIManager::Instance().OpenUI<WebViewUI>() : nullptr;
    if (screen == nullptr)
    {
        return Platform::NextFrame();
    }
    return screen->Show(url, std::move(onCloseCallback));
}

Platform::Task<void> WebViewUI::Show(const std::string& url, Action onCloseCallback)
{
    if (Platform::Button* close = _btnClose.Get())
    {
        close->SetInteractable(false);
    }
    // Replaces a callback that is still stored from an opening not yet closed.
    _onCloseCallback = std::move(onCloseCallback);
    TopFrameUI::Active(false);
    if (_webView != nullptr)
    {
        _webView->LoadURL(url);
        _webView->SetVisibility(true);
    }
    // Numbers this opening for the coroutine. With a time of 1 s, openings 1 and 2 at 0 s and 0.5
    // s end their waits at 1 s and 1.5 s; the first finds the count at 2 and does nothing, the
    // second enables the button.
    const std::uint64_t opening = ++_openings;
    return EnableCloseButtonLater(Platform::Ref<WebViewUI>(this), _buttonEnableTime, opening);
}

// Static and given a reference by value, because the screen may be destroyed during the wait; it
// is looked up again afterwards.
Platform::Task<void> WebViewUI::EnableCloseButtonLater(Platform::Ref<WebViewUI> self, float seconds,
                                                       std::uint64_t opening)
{
    Platform::Task<void> wait = Platform::Delay(seconds);
    co_await wait;
    // A later opening keeps the button disabled for its own time.
    WebViewUI* screen = self.Get();
    if (screen != nullptr && screen->_openings == opening)
    {
        if (Platform::Button* close = screen->_btnClose.Get())
        {
            close->SetInteractable(true);
        }
    }
}

void WebViewUI::OnClickClose()
{
    // Without a manager, or when the manager closes nothing, the object is hidden directly.
    if (!Core::UIManager::HasInstance() || !Core::UIManager::Instance().CloseUI<WebViewUI>())
    {
        gameObject().SetActive(false);
    }
}

void WebViewUI::OnClose()
{
    // The member is emptied before the call, so a further close, even one made from within the
    // callback, cannot run it again. The test below matters because calling an empty std::function
    // throws.
    Action callback = std::exchange(_onCloseCallback, {});
    if (callback)
    {
        callback();
    }
    TopFrameUI::Active(true);
    if (_webView != nullptr)
    {
        _webView->SetVisibility(false);
    }
    gameObject().SetActive(false);
}

void WebViewUI::SetWebView(std::shared_ptr<Platform::Services::IWebView> webView)
{
    _webView = std::move(webView);
    // Null is accepted and leaves the screen without a view, which is why Show and OnClose test
    // for it.
    if (_webView == nullptr)
    {
        return;
    }
    _webView->Init([](const std::string& message)
                   { Core::DebugPrint::Log(kLogTag, std::string(kMessageLog) + message); });
    PlaceView();
}

// Needs a view to be set, as it does not test for one; SetWebView calls it after its null check.
void WebViewUI::PlaceView()
{
    const Platform::RectTransform* rect = _webViewObject.Get();
    if (rect == nullptr)
    {
        return;
    }
    const Platform::Vector2 min = rect->OffsetMin();
    const Platform::Vector2 max = rect->OffsetMax();
    // The max offsets are negated to turn insets into positive margins: min (20, 30) and max (-40,
    // -100) give 20, 100, 40, 30. The casts drop fractions toward zero.
    _webView->SetMargins(static_cast<int>(min.x), static_cast<int>(-max.y), static_cast<int>(-max.x),
                         static_cast<int>(min.y));
}

void WebViewUI::Awake()
{
    if (Platform::Button* close = _btnClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
        _wired = true;
    }
    // A view that was set earlier is kept.
    if (_webView == nullptr)
    {
        SetWebView(std::make_shared<Platform::Services::SystemBrowserWebView>());
    }
    if (IWebViewUI::Instance() == nullptr)
    {
        IWebViewUI::SetInstance(&_opener);
    }
}

void WebViewUI::OnDestroy()
{
    if (_wired)
    {
        if (Platform::Button* close = _btnClose.Get())
        {
            close->OnClick().RemoveListener(_closeListener);
        }
        _wired = false;
    }
    // The registered pointer leads to a member of this object, so it has to be withdrawn before
    // the object goes; another screen's registration is left alone.
    if (IWebViewUI::Instance() == &_opener)
    {
        IWebViewUI::SetInstance(nullptr);
    }
}

void WebViewUI::OnLoad(Core::UILayerType layerType, Platform::GameObject& screenObject)
{
    Core::IBaseUI::OnLoad(layerType, screenObject);
    screenObject.SetActive(false);
}

} // namespace Vantrel::UI
