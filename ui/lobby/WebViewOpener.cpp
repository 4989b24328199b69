/*
 * Passes the interface's call on to the static WebViewUI::Open and drops the returned task, so the
 * caller does not wait.
 */
#include "ui/lobby/WebViewOpener.h"

#include "ui/lobby/WebViewUI.h"

#include <utility>

namespace Vantrel::UI
{

void WebViewOpener::Open(const std::string& address, std::function<void()> onClose)
{
    WebViewUI::Open(address, std::move(onClose)).Forget();
}

} // namespace Vantrel::UI
