/*
 * Keeps the latest callback and margins but a full history of visibility requests; Post calls that
 * callback directly, on the caller's thread.
 */
#include "platform/services/RecordingWebView.h"

#include <utility>

namespace Vantrel::Platform::Services
{

void RecordingWebView::Init(std::function<void(const std::string& message)> onMessage)
{
    _onMessage = std::move(onMessage);
    ++_inits;
}

void RecordingWebView::SetMargins(int left, int top, int right, int bottom)
{
    _margins = {left, top, right, bottom};
}

void RecordingWebView::SetVisibility(bool visible)
{
    _visible = visible;
    // Added even when the value repeats, so showing twice leaves two entries.
    _shows.push_back(visible);
}

bool RecordingWebView::Post(const std::string& message) const
{
    if (!_onMessage)
    {
        return false;
    }
    _onMessage(message);
    return true;
}

} // namespace Vantrel::Platform::Services
