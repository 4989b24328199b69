#pragma once

#include "match/core/ui/IWebViewUI.h"

#include <functional>
#include <string>

namespace Vantrel::UI
{

// The start-up's way to the web view screen: opens it on the address, the callback run once at its close.
class WebViewOpener final : public IWebViewUI
{
public:
    void Open(const std::string& address, std::function<void()> onClose) override;
};

} // namespace Vantrel::UI
