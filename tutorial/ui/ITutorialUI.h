#pragma once

namespace Vantrel::UI::Tutorial
{

// A tutorial screen: runs its work once its command has initialised it.
class ITutorialUI
{
public:
    virtual ~ITutorialUI() = default;
    virtual void ExecuteUI() = 0;
};

} // namespace Vantrel::UI::Tutorial
