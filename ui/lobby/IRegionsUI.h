#pragma once

#include <functional>

namespace Vantrel::UI::Lobby
{

// The server-region chooser over the game configuration's "open_regions". Opening clears the close action;
// once the player confirms a region the chooser saves it as the selected region, closes, and runs the
// action once. The chooser registers itself as the process's one instance.
class IRegionsUI
{
public:
    virtual ~IRegionsUI() = default;

    virtual void Open(std::function<void()> closeCallBack) = 0;

    static IRegionsUI* Instance() { return Slot(); }
    static void SetInstance(IRegionsUI* instance) { Slot() = instance; }

private:
    static IRegionsUI*& Slot()
    {
        static IRegionsUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI::Lobby
