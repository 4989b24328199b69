#pragma once

#include <string>

namespace Vantrel::UI
{

// The title screen's loading bar, as its scene handler drives it. The title screen's component implements
// it beside the screen contract; the handler finds it on the loaded screen object.
class ITitleUI
{
public:
    virtual ~ITitleUI() = default;

    // Shows the text and the ratio on the loading bar; the bar is hidden at a ratio of 1 or more.
    virtual void SetProgress(const std::string& text, float ratio) = 0;
    virtual void Refresh() = 0;
};

} // namespace Vantrel::UI
