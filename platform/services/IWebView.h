#pragma once

#include <functional>
#include <string>

namespace Vantrel::Platform::Services
{

// A web page placed on a rectangle of the screen. It is initialised once with the callback that receives
// the page's messages, placed by its margins from the screen's edges (in whole pixels), then loads addresses
// and is shown or hidden. Implementations never throw to the caller.
class IWebView
{
public:
    virtual ~IWebView() = default;

    virtual void Init(std::function<void(const std::string& message)> onMessage) = 0;
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    virtual void LoadURL(const std::string& url) = 0;
    virtual void SetVisibility(bool visible) = 0;
    virtual bool Visible() const = 0;
};

} // namespace Vantrel::Platform::Services
