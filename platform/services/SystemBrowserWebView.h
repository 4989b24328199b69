#pragma once

#include "platform/services/IWebView.h"

#include <functional>
#include <string>

namespace Vantrel::Platform::Services
{

// The desktop's web view: a desktop has no page to lay over the game, so the page is handed to the system
// browser (Application::OpenURL) when the view is shown with an address loaded, once per loaded address.
// An address the browser opener refuses (anything but an absolute http or https address) is reported to the
// message callback as "refused: <address>". Margins only matter to an embedded view and are kept.
class SystemBrowserWebView final : public IWebView
{
public:
    static constexpr const char* kRefusedPrefix = "refused: ";

    void Init(std::function<void(const std::string& message)> onMessage) override;
    void SetMargins(int left, int top, int right, int bottom) override;
    void LoadURL(const std::string& url) override;
    void SetVisibility(bool visible) override;
    bool Visible() const override { return _visible; }

private:
    void OpenPending();

    std::function<void(const std::string&)> _onMessage;
    std::string _pending;
    bool _visible = false;
};

} // namespace Vantrel::Platform::Services
