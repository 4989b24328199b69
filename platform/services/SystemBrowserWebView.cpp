/*
 * Holds the latest address until the view is visible, then hands it to the system browser. Loading
 * and showing may come in either order.
 */
#include "platform/services/SystemBrowserWebView.h"

#include "platform/engine/Application.h"

#include <utility>

namespace Vantrel::Platform::Services
{

void SystemBrowserWebView::Init(std::function<void(const std::string& message)> onMessage)
{
    _onMessage = std::move(onMessage);
}

void SystemBrowserWebView::SetMargins(int, int, int, int) {}

void SystemBrowserWebView::LoadURL(const std::string& url)
{
    _pending = url;
    if (_visible)
    {
        OpenPending();
    }
}

void SystemBrowserWebView::SetVisibility(bool visible)
{
    _visible = visible;
    if (_visible)
    {
        OpenPending();
    }
}

void SystemBrowserWebView::OpenPending()
{
    if (_pending.empty())
    {
        return;
    }
    // Emptied before the opener and callback run, so a repeated show opens nothing and an address
    // the callback loads is kept.
    const std::string url = std::exchange(_pending, std::string());
    if (!Application::OpenURL(url) && _onMessage)
    {
        _onMessage(kRefusedPrefix + url);
    }
}

} // namespace Vantrel::Platform::Services
