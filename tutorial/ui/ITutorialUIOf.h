#pragma once

#include "tutorial/ui/ITutorialUI.h"
#include "tutorial/ui/UIControlCommand.h"

namespace Vantrel::UI::Tutorial
{

// A tutorial screen driven by data of the interface T: it keeps its command, reads the command's data and
// reports to it when its work is done.
template <class T> class ITutorialUIOf : public ITutorialUI
{
public:
    virtual void Initialize(Engine::Tutorial::UIControlCommand<T>& command) = 0;
};

} // namespace Vantrel::UI::Tutorial
