#pragma once

#include "platform/engine/Behaviour.h"

namespace Vantrel::UI::Lobby
{

// A page of the tasks window: shown and hidden by the window, it keeps its own red dot and rebuilds itself
// from the account.
class TaskPageUI : public Platform::Behaviour
{
public:
    // Whether the page's object is active in the hierarchy.
    bool Activate() const;
    // Shows or hides the page's object.
    void SetActivate(bool shown);

    // Shows or hides the page's own red dot.
    virtual void SetAlarmLayer() = 0;
    // Rebuilds the page from the account state.
    virtual void UpdateData() = 0;
};

} // namespace Vantrel::UI::Lobby
