#pragma once

#include "platform/services/IWebView.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Vantrel::Platform::Services
{

// A web view that keeps what it was asked, for checking what a screen did with it; Post hands a message to
// the callback as a page would.
class RecordingWebView final : public IWebView
{
public:
    void Init(std::function<void(const std::string& message)> onMessage) override;
    void SetMargins(int left, int top, int right, int bottom) override;
    void LoadURL(const std::string& url) override { _loaded.push_back(url); }
    void SetVisibility(bool visible) override;
    bool Visible() const override { return _visible; }

    // Runs the message callback as a loaded page's message would; false without one.
    bool Post(const std::string& message) const;

    int Inits() const { return _inits; }
    // Left, top, right, bottom of the last placement.
    const std::array<int, 4>& Margins() const { return _margins; }
    const std::vector<std::string>& Loaded() const { return _loaded; }
    // Every visibility change, in order.
    const std::vector<bool>& Shows() const { return _shows; }

private:
    std::function<void(const std::string&)> _onMessage;
    int _inits = 0;
    std::array<int, 4> _margins{};
    std::vector<std::string> _loaded;
    std::vector<bool> _shows;
    bool _visible = false;
};

} // namespace Vantrel::Platform::Services
